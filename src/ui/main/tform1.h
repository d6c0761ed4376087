#pragma once

#include "settings/settingsfile.h"
#include "textlib/textfont.h"
#include "topbuttonlayout.h"

#include <QMainWindow>
#include <QPrinter>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QComboBox;
class QFontDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QToolButton;
class QTreeWidget;

namespace zv::ui {

class ClickLabel;
class ItemList;
class HelpWindow;
class TextPane;
class TForm5;
class TAboutBox;

// The main window: menus, the top panel of horoscope buttons, the background and the three views.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window, loads its background picture and applies the settings read from
    // `settingsDirectory`. Throws when the background picture or the settings cannot be had.
    explicit TForm1(const QString &settingsDirectory = SettingsFile::defaultDirectory(), QWidget *parent = nullptr);
    ~TForm1() override;

    // Windows created after the main window that its commands use.
    void setBookmarksDialog(TForm5 *dialog) { m_bookmarks = dialog; }
    void setAboutBox(TAboutBox *aboutBox) { m_aboutBox = aboutBox; }

    // The text font of every pane, as the settings and the font command keep it.
    const TextFont &textFont() const { return m_textFont; }
    void applyTextFont(const TextFont &font);

    // The pane save and print act on, or nullptr.
    TextPane *targetPane() const;
    TextPane *currentReadingPane() const;

    // Saving, printing and the exit question, without their dialogs (the commands add those).
    void savePaneAs(TextPane *pane, const QString &chosenName) const;
    void printPane(TextPane *pane, QPrinter &printer) const;

    // The outer width the resize rule works with: the client width and the frame of the original design.
    int outerWidth() const;

    // Reading record.
    QString ZodiakSign, ChinaSign, VuduSign, KeltSign, DruidSign, MajaSign, SlavSign, ZendAvestSign;
    QString PersonName, NameFile, NameDir;
    void clearReadingRecord();

    // Catalogue state.
    struct PictureEntry {
        ClickLabel *image = nullptr;
        QString name;
        QString filePart;
    };
    QString CatalogueDir;
    std::array<PictureEntry, 12> PictureStrip;
    int MaleListLoaded = 0;
    int ShownPictureEntry = -1; // slot of the picture whose text is shown, or -1

    // Builds one entry's text in the hidden catalogue pane and swaps the panes.
    void ShowSignText(const QString &base, int kind);

    // Bookmark store: the entries read from the settings, handed to the bookmarks dialog.
    static constexpr int kBookmarkSlots = 500;
    QStringList BookmarkTable;
    int BookmarkCount = 0;

    int RedisplayPending = 0;
    int SavedNodeIndex = 0;

    // Controls, by the names of the window design.
    QMenuBar *TeThemeMenuBar1 = nullptr;
    QAction *CustomItem4 = nullptr, *CustomItem5 = nullptr, *CustomItem6 = nullptr;
    QAction *EditSelectAll1 = nullptr, *EditCopy1 = nullptr;
    QMenu *ViewMenu = nullptr;
    QAction *CustomItem11 = nullptr, *CustomItem12 = nullptr, *CustomItem23 = nullptr, *CustomItem24 = nullptr;
    QAction *CustomItem13 = nullptr, *CustomItem14 = nullptr;
    QMenu *TeThemePopupMenu1 = nullptr;

    QFrame *TeThemePanel1 = nullptr;
    QToolButton *TeThemePanel1RollUp = nullptr;
    QPushButton *dxfColorButton1 = nullptr;
    QPushButton *TeThemeSpeedButton1 = nullptr, *TeThemeSpeedButton2 = nullptr, *TeThemeSpeedButton3 = nullptr,
                *TeThemeSpeedButton4 = nullptr, *TeThemeSpeedButton5 = nullptr, *TeThemeSpeedButton6 = nullptr,
                *TeThemeSpeedButton7 = nullptr, *TeThemeSpeedButton8 = nullptr, *TeThemeSpeedButton9 = nullptr;
    QLabel *Image12 = nullptr;

    // Reading view.
    QFrame *TeThemePanel2 = nullptr;
    QGroupBox *TeThemePanel3 = nullptr;
    std::array<QLabel *, 11> TraitImages{}; // Image1 .. Image11
    std::array<QLabel *, 11> TraitLabels{}; // Label1 .. Label11
    QSplitter *TeThemeSplitter1 = nullptr;
    QTreeWidget *TeThemeSTreeView1 = nullptr;
    TextPane *ZodiakRichEdit = nullptr, *ChinaRichEdit = nullptr, *MajaRichEdit = nullptr, *DruidRichEdit = nullptr,
             *VuduRichEdit = nullptr, *SlavRichEdit = nullptr, *KeltRichEdit = nullptr, *GodanRichEdit = nullptr,
             *ZendAvestRichEdit = nullptr, *NameRichEdit = nullptr;
    TextPane *LoadRichEdit1 = nullptr;
    QComboBox *TeSwitcherComboBox1 = nullptr;

    // Catalogue view.
    QGroupBox *TeThemePanel4 = nullptr;
    QFrame *TeThemePanel5 = nullptr;
    QFrame *TeThemePanel6 = nullptr;
    QLineEdit *TeThemeEdit1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    ItemList *TeThemeListBox1 = nullptr, *TeThemeListBox2 = nullptr;
    QScrollArea *TeThemeScrollBox1 = nullptr;
    std::array<ClickLabel *, 12> StripImages{}; // Image13 .. Image24
    TextPane *RichEdit2 = nullptr, *RichEdit3 = nullptr;
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr;
    TextPane *LoadRichEdit = nullptr;

    // Frozen reading panel.
    QFrame *TeThemePanel7 = nullptr;
    QGroupBox *TeThemePanel8 = nullptr;
    std::array<QLabel *, 11> FrozenImages{}; // Image25 .. Image35
    std::array<QLabel *, 11> FrozenLabels{}; // Label12 .. Label22
    QTreeWidget *TeThemeSTreeView2 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr;

    // The twelve text panes in the order the font is handed to them.
    std::array<TextPane *, 12> textPanesInFontOrder() const;

public slots:
    void CustomItem4Click();  // Сохранить
    void CustomItem5Click();  // Печать
    void CustomItem6Click();  // Выход
    void CustomItem7Click();  // opening the "Вид" menu
    void CustomItem11Click(); // Шрифт
    void CustomItem12Click(); // Закладка
    void CustomItem13Click(); // Помощь
    void CustomItem14Click(); // О программе
    void CustomItem23Click(); // Windows XP
    void CustomItem24Click(); // Office XP

    // Catalogue view.
    void TeThemeSpeedButton5Click(); // the seven list catalogues
    void TeThemeSpeedButton1Click(); // the Zodiac and Chinese picture catalogues
    void TeThemeListBox1Click();
    void TeThemeListBox2Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void TeThemeEdit1Change(const QString &filter);
    void Image13Click();
    void Button5Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildTopPanel(QWidget *parent);
    QWidget *buildReadingView();
    QWidget *buildCatalogueView();
    QWidget *buildFrozenPanel();
    void loadBackground();
    void applyLookPosition(int position);
    void loadSettings();
    void FormCloseQuery();
    void updateCopyAction();
    void connectCatalogue();
    void openListCatalogue(QPushButton *button, const QString &indexPath);
    void openPictureCatalogue(QPushButton *button, const QString &indexPath);
    void loadIndexIntoList(ItemList *list, const QString &indexPath);
    void loadIndexIntoPictureStrip(const QString &indexPath);
    void showSelectedEntry(ItemList *list);
    // Loads an index into the hidden list and swaps the lists; returns the list filled, if any.
    ItemList *swapInLoadedList(const QString &indexPath);

    SettingsFile m_settings;
    TextFont m_textFont;
    std::unique_ptr<TopButtonLayout> m_topLayout;
    QFontDialog *FontDialog1 = nullptr;
    std::unique_ptr<QPrinter> m_printer; // made at the first print: the print system is slow to load
    TForm5 *m_bookmarks = nullptr;
    TAboutBox *m_aboutBox = nullptr;
    HelpWindow *m_help = nullptr;
    QString m_helpFile;
};

} // namespace zv::ui

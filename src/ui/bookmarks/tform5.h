#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace zv::ui {

// The bookmarks dialog. Its list is the live set of bookmarks while the program runs: filled from
// the store when the dialog is created, taken back into the settings when the program closes.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    // Fills the list from the first `count` slots of `table`, leaving empty slots out.
    TForm5(const QStringList &table, int count, QWidget *parent = nullptr);

    // The entries of the list, in list order.
    QStringList entries() const;

    // The name a bookmark entry shows: the text before its 145 blanks.
    static QString displayName(const QString &entry);

    QListWidget *TeThemeListBox1;
    QPushButton *TeThemeSpeedButton1; // Новая
    QPushButton *TeThemeSpeedButton2; // К закладке
    QPushButton *TeThemeSpeedButton3; // Удалить
    QPushButton *TeThemeSpeedButton4; // Назад

    int PresetFromBookmark = 0;

    void addEntry(const QString &entry);
};

} // namespace zv::ui

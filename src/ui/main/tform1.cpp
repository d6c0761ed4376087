#include "tform1.h"

#include "common/clicklabel.h"
#include "common/itemlist.h"
#include "common/textpane.h"
#include "help/helpwindow.h"
#include "textlib/dataroot.h"
#include "textlib/fileerror.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zv::ui {
namespace {

// The frame the original window had around its client area; the resize rule counts it.
constexpr int kFrameWidth = 6;
constexpr int kClientWidth = 794;
constexpr int kClientHeight = 600;

QFont pixelFont(const QString &family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

template <typename Widget> Widget *named(Widget *widget, const QString &name) {
    widget->setObjectName(name);
    return widget;
}

QPushButton *horoscopeButton(const QString &name, const QString &caption, QRect geometry, QWidget *parent) {
    auto *button = named(new QPushButton(caption, parent), name);
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The header of a reading: nine traits in three columns and the two sign pictures.
QGroupBox *buildHeader(const QString &name, std::array<QLabel *, 11> &images, std::array<QLabel *, 11> &labels,
                       int firstImage, int firstLabel) {
    static const char16_t *kCaptions[11] = {u"&Характер", u"&Биоэнергия", u"&Терпение", u"&Здоровье", u"&Интуиция",
                                            u"&Работа",   u"&Талант",     u"&Совесть",  u"&Ум",       u"&Знак Зодиака",
                                            u"&Символ года"};
    auto *header = named(new QGroupBox(QStringLiteral("Прозорец")), name);
    auto *grid = new QGridLayout(header);
    for (int i = 0; i < 11; ++i) {
        labels[size_t(i)] = named(new QLabel(QString::fromUtf16(kCaptions[i])),
                                  QStringLiteral("Label%1").arg(firstLabel + i));
        images[size_t(i)] = named(new QLabel, QStringLiteral("Image%1").arg(firstImage + i));
        const int column = i < 9 ? i / 3 : 3 + (i - 9);
        const int row = i < 9 ? (i % 3) * 2 : 0;
        grid->addWidget(labels[size_t(i)], row, column);
        grid->addWidget(images[size_t(i)], row + 1, column, i < 9 ? 1 : 5, 1);
        if (i >= 9) {
            images[size_t(i)]->setFixedSize(100, 100);
            images[size_t(i)]->setScaledContents(true);
        }
    }
    return header;
}

} // namespace

TForm1::TForm1(const QString &settingsDirectory, QWidget *parent) : QMainWindow(parent), m_settings(settingsDirectory) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Звездослов."));
    buildMenus();

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildTopPanel(central);
    column->addWidget(TeThemePanel1);
    auto *views = new QWidget(central);
    auto *stack = new QGridLayout(views);
    stack->setContentsMargins(0, 0, 0, 0);
    Image12 = named(new QLabel(views), QStringLiteral("Image12"));
    Image12->setScaledContents(true);
    Image12->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    stack->addWidget(Image12, 0, 0);
    // The views cover the background picture while they show.
    for (QWidget *view : {buildReadingView(), buildCatalogueView(), buildFrozenPanel()}) {
        view->setAutoFillBackground(true);
        stack->addWidget(view, 0, 0);
    }
    // A look's style sheet would otherwise leave the views see-through.
    // The catalogue's caption sits inside its frame, so no strip of the picture shows above it.
    views->setStyleSheet(QStringLiteral(
        "#TeThemePanel2, #TeThemePanel4, #TeThemePanel7 { background-color: palette(window); }"
        "QGroupBox#TeThemePanel4 { margin-top: 0px; padding-top: 1.6em; }"
        "QGroupBox#TeThemePanel4::title { subcontrol-origin: padding; subcontrol-position: top left; left: 8px; top: 2px; }"));
    column->addWidget(views, 1);
    setCentralWidget(central);

    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    setMinimumSize(750 - kFrameWidth, 550);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    m_topLayout = std::make_unique<TopButtonLayout>(std::array<QWidget *, 10>{
        dxfColorButton1, TeThemeSpeedButton5, TeThemeSpeedButton2, TeThemeSpeedButton3, TeThemeSpeedButton4,
        TeThemeSpeedButton1, TeThemeSpeedButton6, TeThemeSpeedButton8, TeThemeSpeedButton7, TeThemeSpeedButton9});

    for (TextPane *pane : textPanesInFontOrder()) {
        connect(pane, &QWidget::customContextMenuRequested, this,
                [this, pane](const QPoint &at) { TeThemePopupMenu1->popup(pane->viewport()->mapToGlobal(at)); });
    }
    connectCatalogue();
    BookmarkTable = QStringList(kBookmarkSlots, QString());
    loadBackground();
    m_helpFile = dataPath(QStringLiteral("HELP/index.html"));
    loadSettings();
}

TForm1::~TForm1() = default;

int TForm1::outerWidth() const { return width() + kFrameWidth; }

void TForm1::buildMenus() {
    TeThemeMenuBar1 = named(menuBar(), QStringLiteral("TeThemeMenuBar1"));
    QMenu *file = TeThemeMenuBar1->addMenu(QStringLiteral("Файл"));
    CustomItem4 = named(file->addAction(QStringLiteral("Сохранить"), this, &TForm1::CustomItem4Click),
                        QStringLiteral("CustomItem4"));
    CustomItem4->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F12));
    CustomItem5 = named(file->addAction(QStringLiteral("Печать"), this, &TForm1::CustomItem5Click),
                        QStringLiteral("CustomItem5"));
    file->addSeparator();
    CustomItem6 = named(file->addAction(QStringLiteral("Выход"), this, &TForm1::CustomItem6Click),
                        QStringLiteral("CustomItem6"));

    QMenu *edit = TeThemeMenuBar1->addMenu(QStringLiteral("Правка"));
    EditSelectAll1 = named(new QAction(QStringLiteral("Выделить &Все"), this), QStringLiteral("EditSelectAll1"));
    EditSelectAll1->setShortcut(QKeySequence::SelectAll);
    EditSelectAll1->setStatusTip(QStringLiteral("Selects the entire document"));
    EditSelectAll1->setToolTip(QStringLiteral("Select All"));
    connect(EditSelectAll1, &QAction::triggered, this, [] {
        if (auto *pane = qobject_cast<QTextEdit *>(QApplication::focusWidget()))
            pane->selectAll();
    });
    EditCopy1 = named(new QAction(QStringLiteral("&Копировать"), this), QStringLiteral("EditCopy1"));
    EditCopy1->setShortcut(QKeySequence::Copy);
    EditCopy1->setStatusTip(QStringLiteral("Copies the selection and puts it on the Clipboard"));
    EditCopy1->setToolTip(QStringLiteral("Copy"));
    EditCopy1->setEnabled(false);
    connect(EditCopy1, &QAction::triggered, this, [] {
        if (auto *pane = qobject_cast<QTextEdit *>(QApplication::focusWidget()))
            pane->copy();
    });
    connect(qApp, &QApplication::focusChanged, this, &TForm1::updateCopyAction);
    edit->addAction(EditSelectAll1);
    edit->addAction(EditCopy1);

    ViewMenu = named(TeThemeMenuBar1->addMenu(QStringLiteral("Вид")), QStringLiteral("ViewMenu"));
    connect(ViewMenu, &QMenu::aboutToShow, this, &TForm1::CustomItem7Click);
    CustomItem11 = named(ViewMenu->addAction(QStringLiteral("Шрифт"), this, &TForm1::CustomItem11Click),
                         QStringLiteral("CustomItem11"));
    CustomItem12 = named(ViewMenu->addAction(QStringLiteral("Закладка"), this, &TForm1::CustomItem12Click),
                         QStringLiteral("CustomItem12"));
    QMenu *looks = ViewMenu->addMenu(QStringLiteral("Окно"));
    CustomItem23 = named(looks->addAction(QStringLiteral("Windows XP"), this, &TForm1::CustomItem23Click),
                         QStringLiteral("CustomItem23"));
    CustomItem24 = named(looks->addAction(QStringLiteral("Office XP"), this, &TForm1::CustomItem24Click),
                         QStringLiteral("CustomItem24"));
    CustomItem23->setCheckable(true);
    CustomItem24->setCheckable(true);
    CustomItem23->setChecked(true);

    QMenu *about = TeThemeMenuBar1->addMenu(QStringLiteral("О программе"));
    CustomItem13 = named(about->addAction(QStringLiteral("Помощь"), this, &TForm1::CustomItem13Click),
                         QStringLiteral("CustomItem13"));
    CustomItem14 = named(about->addAction(QStringLiteral("О программе"), this, &TForm1::CustomItem14Click),
                         QStringLiteral("CustomItem14"));

    // The context menu of every text pane; its entries draw no automatic accelerators.
    TeThemePopupMenu1 = named(new QMenu(this), QStringLiteral("TeThemePopupMenu1"));
    TeThemePopupMenu1->addAction(EditSelectAll1);
    TeThemePopupMenu1->addAction(EditCopy1);
    TeThemePopupMenu1->addAction(QStringLiteral("Шрифт"), this, &TForm1::CustomItem11Click);
    TeThemePopupMenu1->addAction(QStringLiteral("Закладка"), this, &TForm1::CustomItem12Click);
    TeThemePopupMenu1->addSeparator();
    TeThemePopupMenu1->addAction(QStringLiteral("Выход"), this, &TForm1::CustomItem6Click);
}

void TForm1::buildTopPanel(QWidget *parent) {
    TeThemePanel1 = named(new QFrame(parent), QStringLiteral("TeThemePanel1"));
    TeThemePanel1->setFrameShape(QFrame::StyledPanel);
    TeThemePanel1->setFixedHeight(115);
    auto *caption = named(new QLabel(QStringLiteral("Гороскопы"), TeThemePanel1), QStringLiteral("TeThemePanel1Caption"));
    caption->setFont(pixelFont(QStringLiteral("Monotype Corsiva"), 21));
    caption->setGeometry(8, 0, 300, 24);
    // The roll-up button folds the panel to its caption and unfolds it again.
    TeThemePanel1RollUp = named(new QToolButton(TeThemePanel1), QStringLiteral("TeThemePanel1RollUp"));
    TeThemePanel1RollUp->setArrowType(Qt::UpArrow);
    TeThemePanel1RollUp->setAutoRaise(true);
    TeThemePanel1RollUp->setGeometry(kClientWidth - 28, 2, 22, 20);
    TeThemePanel1RollUp->setToolTip(QStringLiteral("Свернуть панель"));
    connect(TeThemePanel1RollUp, &QToolButton::clicked, this, [this] {
        const bool rolled = TeThemePanel1->height() < 115;
        TeThemePanel1->setFixedHeight(rolled ? 115 : 24);
        TeThemePanel1RollUp->setArrowType(rolled ? Qt::UpArrow : Qt::DownArrow);
        TeThemePanel1RollUp->setToolTip(rolled ? QStringLiteral("Свернуть панель") : QStringLiteral("Развернуть панель"));
    });

    dxfColorButton1 = horoscopeButton(QStringLiteral("dxfColorButton1"), QStringLiteral("Прозорец"),
                                      QRect(16, 25, 120, 88), TeThemePanel1);
    dxfColorButton1->setFont(pixelFont(QStringLiteral("Verdana"), 20));
    dxfColorButton1->setStyleSheet(QStringLiteral("QPushButton#dxfColorButton1 { background-color: rgb(91,198,255); "
                                                  "border: 1px solid rgb(40,120,180); border-radius: 4px; }"));
    // The nine horoscope buttons as the window design places them: two rows, 37 px high.
    struct ButtonPlace {
        QPushButton *TForm1::*member;
        const char *name;
        const char16_t *caption;
        QRect geometry;
    };
    const ButtonPlace places[] = {
        {&TForm1::TeThemeSpeedButton5, "TeThemeSpeedButton5", u"Гороскоп &Зенд-Авесты", QRect(156, 28, 173, 37)},
        {&TForm1::TeThemeSpeedButton2, "TeThemeSpeedButton2", u"&Китайский гороскоп", QRect(332, 28, 157, 37)},
        {&TForm1::TeThemeSpeedButton3, "TeThemeSpeedButton3", u"Гороскоп &Друидов", QRect(492, 28, 141, 37)},
        {&TForm1::TeThemeSpeedButton4, "TeThemeSpeedButton4", u"&Кельтский гороскоп", QRect(636, 28, 149, 37)},
        {&TForm1::TeThemeSpeedButton1, "TeThemeSpeedButton1", u"Гороскоп  &Зодиака", QRect(156, 68, 149, 37)},
        {&TForm1::TeThemeSpeedButton6, "TeThemeSpeedButton6", u"Гороскоп &Майя", QRect(308, 68, 117, 37)},
        {&TForm1::TeThemeSpeedButton8, "TeThemeSpeedButton8", u"Гороскоп  &Вуду ", QRect(428, 68, 125, 37)},
        {&TForm1::TeThemeSpeedButton7, "TeThemeSpeedButton7", u"Гороскоп &Славян", QRect(556, 68, 129, 37)},
        {&TForm1::TeThemeSpeedButton9, "TeThemeSpeedButton9", u"Тайна &Имени", QRect(688, 68, 97, 37)},
    };
    for (const ButtonPlace &place : places) {
        this->*place.member = horoscopeButton(QString::fromLatin1(place.name), QString::fromUtf16(place.caption),
                                              place.geometry, TeThemePanel1);
    }
}

QWidget *TForm1::buildReadingView() {
    TeThemePanel2 = named(new QFrame, QStringLiteral("TeThemePanel2"));
    auto *layout = new QVBoxLayout(TeThemePanel2);
    layout->setContentsMargins(2, 2, 2, 2);
    TeThemePanel3 = buildHeader(QStringLiteral("TeThemePanel3"), TraitImages, TraitLabels, 1, 1);
    layout->addWidget(TeThemePanel3);

    TeThemeSplitter1 = named(new QSplitter(Qt::Horizontal), QStringLiteral("TeThemeSplitter1"));
    TeThemeSTreeView1 = named(new QTreeWidget, QStringLiteral("TeThemeSTreeView1"));
    TeThemeSTreeView1->setHeaderHidden(true);
    TeThemeSTreeView1->setIndentation(19);
    TeThemeSTreeView1->setMinimumWidth(160);
    TeThemeSTreeView1->setMaximumWidth(250);
    TeThemeSTreeView1->setFont(pixelFont(QStringLiteral("Verdana"), 16));
    TeThemeSTreeView1->setCursor(Qt::PointingHandCursor);
    TeThemeSTreeView1->setStyleSheet(QStringLiteral("QTreeWidget { background: rgb(255,251,247); }"));
    TeThemeSplitter1->addWidget(TeThemeSTreeView1);
    auto *panes = new QWidget;
    auto *paneStack = new QGridLayout(panes);
    paneStack->setContentsMargins(0, 0, 0, 0);
    const auto pane = [&](TextPane *&member, const char *name) {
        member = new TextPane(QString::fromLatin1(name));
        member->hide();
        paneStack->addWidget(member, 0, 0);
    };
    pane(ZodiakRichEdit, "ZodiakRichEdit");
    pane(ChinaRichEdit, "ChinaRichEdit");
    pane(MajaRichEdit, "MajaRichEdit");
    pane(DruidRichEdit, "DruidRichEdit");
    pane(VuduRichEdit, "VuduRichEdit");
    pane(SlavRichEdit, "SlavRichEdit");
    pane(KeltRichEdit, "KeltRichEdit");
    pane(GodanRichEdit, "GodanRichEdit");
    pane(ZendAvestRichEdit, "ZendAvestRichEdit");
    pane(NameRichEdit, "NameRichEdit");
    TeThemeSplitter1->addWidget(panes);
    TeThemeSplitter1->setSizes({163, 600});
    layout->addWidget(TeThemeSplitter1, 1);

    LoadRichEdit1 = new TextPane(QStringLiteral("LoadRichEdit1"), TeThemePanel2);
    LoadRichEdit1->hide();
    TeSwitcherComboBox1 = named(new QComboBox(TeThemePanel2), QStringLiteral("TeSwitcherComboBox1"));
    TeSwitcherComboBox1->hide();
    TeThemePanel2->hide();
    return TeThemePanel2;
}

QWidget *TForm1::buildCatalogueView() {
    TeThemePanel4 = named(new QGroupBox, QStringLiteral("TeThemePanel4"));
    auto *row = new QHBoxLayout(TeThemePanel4);
    row->setContentsMargins(4, 4, 4, 4);

    TeThemePanel5 = named(new QFrame, QStringLiteral("TeThemePanel5"));
    TeThemePanel5->setFixedWidth(197);
    auto *listColumn = new QVBoxLayout(TeThemePanel5);
    listColumn->setContentsMargins(0, 0, 0, 0);
    TeThemePanel6 = named(new QFrame, QStringLiteral("TeThemePanel6"));
    TeThemePanel6->setFixedHeight(87);
    auto *filterColumn = new QVBoxLayout(TeThemePanel6);
    TeThemeEdit1 = named(new QLineEdit, QStringLiteral("TeThemeEdit1"));
    TeThemeEdit1->setPlaceholderText(QStringLiteral("Поиск по имени"));
    RadioButton1 = named(new QRadioButton(QStringLiteral("Мужские имена")), QStringLiteral("RadioButton1"));
    RadioButton2 = named(new QRadioButton(QStringLiteral("Женские имена")), QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    filterColumn->addWidget(TeThemeEdit1);
    filterColumn->addWidget(RadioButton1);
    filterColumn->addWidget(RadioButton2);
    listColumn->addWidget(TeThemePanel6);
    const auto list = [&](ItemList *&member, const char *name) {
        member = new ItemList(QString::fromLatin1(name));
        member->setFont(pixelFont(QStringLiteral("Verdana"), 16));
        member->setCursor(Qt::PointingHandCursor);
        member->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        member->setTextElideMode(Qt::ElideNone);
        listColumn->addWidget(member, 1);
    };
    list(TeThemeListBox1, "TeThemeListBox1");
    list(TeThemeListBox2, "TeThemeListBox2");
    TeThemeListBox2->hide();
    row->addWidget(TeThemePanel5);

    TeThemeScrollBox1 = named(new QScrollArea, QStringLiteral("TeThemeScrollBox1"));
    TeThemeScrollBox1->setFixedWidth(120);
    TeThemeScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *strip = new QWidget;
    strip->setMinimumSize(100, 1300);
    for (int i = 0; i < 12; ++i) {
        auto *picture = new ClickLabel(QStringLiteral("Image%1").arg(13 + i), strip);
        picture->setGeometry(0, 8 + i * 108, 100, 100);
        picture->setScaledContents(true);
        picture->setCursor(Qt::PointingHandCursor);
        StripImages[size_t(i)] = picture;
    }
    TeThemeScrollBox1->setWidget(strip);
    TeThemeScrollBox1->hide();
    row->addWidget(TeThemeScrollBox1);

    RichEdit2 = new TextPane(QStringLiteral("RichEdit2"));
    RichEdit3 = new TextPane(QStringLiteral("RichEdit3"));
    RichEdit3->hide();
    row->addWidget(RichEdit2, 1);
    row->addWidget(RichEdit3, 1);

    Memo1 = named(new QPlainTextEdit(TeThemePanel4), QStringLiteral("Memo1"));
    Memo2 = named(new QPlainTextEdit(TeThemePanel4), QStringLiteral("Memo2"));
    LoadRichEdit = new TextPane(QStringLiteral("LoadRichEdit"), TeThemePanel4);
    Memo1->hide();
    Memo2->hide();
    LoadRichEdit->hide();
    TeThemePanel4->hide();
    return TeThemePanel4;
}

QWidget *TForm1::buildFrozenPanel() {
    TeThemePanel7 = named(new QFrame, QStringLiteral("TeThemePanel7"));
    auto *layout = new QVBoxLayout(TeThemePanel7);
    TeThemePanel8 = buildHeader(QStringLiteral("TeThemePanel8"), FrozenImages, FrozenLabels, 25, 12);
    layout->addWidget(TeThemePanel8);
    TeThemeSTreeView2 = named(new QTreeWidget, QStringLiteral("TeThemeSTreeView2"));
    TeThemeSTreeView2->setHeaderHidden(true);
    TeThemeSTreeView2->setMaximumWidth(250);
    layout->addWidget(TeThemeSTreeView2, 1, Qt::AlignLeft);
    const auto hiddenButton = [&](QPushButton *&member, const char *name) {
        member = named(new QPushButton(TeThemePanel7), QString::fromLatin1(name));
        member->hide();
    };
    hiddenButton(Button2, "Button2");
    hiddenButton(Button3, "Button3");
    hiddenButton(Button4, "Button4");
    hiddenButton(Button5, "Button5");
    TeThemePanel7->hide();
    return TeThemePanel7;
}

void TForm1::loadBackground() {
    const QString path = dataPath(QStringLiteral("image.jpg"));
    QPixmap background;
    if (!background.load(path))
        throw FileError::cannotOpen(path);
    Image12->setPixmap(background);
}

std::array<TextPane *, 12> TForm1::textPanesInFontOrder() const {
    return {RichEdit3,     RichEdit2,    ZodiakRichEdit, DruidRichEdit, ChinaRichEdit, KeltRichEdit,
            GodanRichEdit, MajaRichEdit, NameRichEdit,   SlavRichEdit,  VuduRichEdit,  ZendAvestRichEdit};
}

void TForm1::clearReadingRecord() {
    for (QString *member : {&ZodiakSign, &ChinaSign, &VuduSign, &KeltSign, &DruidSign, &MajaSign, &SlavSign,
                            &ZendAvestSign, &PersonName, &NameFile, &NameDir})
        member->clear();
}

void TForm1::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    TeThemePanel1RollUp->move(width() - 28, 2);
    m_topLayout->apply(outerWidth());
}

void TForm1::updateCopyAction() {
    auto *pane = qobject_cast<QTextEdit *>(QApplication::focusWidget());
    EditCopy1->setEnabled(pane && pane->textCursor().hasSelection());
    if (pane)
        connect(pane, &QTextEdit::copyAvailable, EditCopy1, &QAction::setEnabled, Qt::UniqueConnection);
}

} // namespace zv::ui

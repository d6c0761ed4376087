// The catalogue view: browsing every sign of a system and the name encyclopedia.
#include "tform1.h"

#include "common/clicklabel.h"
#include "common/itemlist.h"
#include "common/textpane.h"
#include "textlib/catalogue.h"
#include "textlib/dataroot.h"
#include "textlib/families.h"
#include "textlib/fileerror.h"
#include "textlib/indexfile.h"
#include "textlib/textfile.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace zv::ui {
namespace {

const QString kMaleIndex = QStringLiteral("DataNM/pskNM.find");
const QString kFemaleIndex = QStringLiteral("DataNW/pskNW.find");

bool shown(const QWidget *widget) { return !widget->isHidden(); }

// Of two controls that take turns, the hidden one to fill and the other; none when both show.
template <typename Widget> std::pair<Widget *, Widget *> fillAndOther(Widget *first, Widget *second) {
    if (!shown(first))
        return {first, second};
    if (!shown(second))
        return {second, first};
    return {nullptr, nullptr};
}

} // namespace

void TForm1::connectCatalogue() {
    const std::pair<QPushButton *, const char16_t *> listButtons[] = {
        {TeThemeSpeedButton5, u"Зенд-Авесты/Зенд-Авесты.find"},
        {TeThemeSpeedButton3, u"Друиды/Друиды.find"},
        {TeThemeSpeedButton4, u"Кельты/Кельты.find"},
        {TeThemeSpeedButton6, u"Майя/Майя.find"},
        {TeThemeSpeedButton7, u"Древние славяне/Древние славяне.find"},
        {TeThemeSpeedButton8, u"Вуду/Вуду.find"},
        {TeThemeSpeedButton9, u"DataNM/pskNM.find"},
    };
    for (const auto &[button, index] : listButtons)
        button->setProperty("indexPath", QString::fromUtf16(index));
    TeThemeSpeedButton1->setProperty("indexPath", QStringLiteral("Зодиак/Зодиак.find"));
    TeThemeSpeedButton2->setProperty("indexPath", QStringLiteral("Китайский/Китайский.find"));
    for (const auto &[button, index] : listButtons)
        connect(button, &QPushButton::clicked, this, &TForm1::TeThemeSpeedButton5Click);
    connect(TeThemeSpeedButton1, &QPushButton::clicked, this, &TForm1::TeThemeSpeedButton1Click);
    connect(TeThemeSpeedButton2, &QPushButton::clicked, this, &TForm1::TeThemeSpeedButton1Click);

    connect(TeThemeListBox1, &ItemList::itemChosen, this, &TForm1::TeThemeListBox1Click);
    connect(TeThemeListBox2, &ItemList::itemChosen, this, &TForm1::TeThemeListBox2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::TeThemeListBox1Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::TeThemeListBox2Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2Click();
    });
    connect(TeThemeEdit1, &QLineEdit::textChanged, this, &TForm1::TeThemeEdit1Change);
    for (size_t i = 0; i < StripImages.size(); ++i) {
        PictureStrip[i].image = StripImages[i];
        connect(StripImages[i], &ClickLabel::clicked, this, &TForm1::Image13Click);
    }
}

void TForm1::ShowSignText(const QString &base, int kind) {
    Q_UNUSED(kind); // the kind follows from CatalogueDir, which the formatter reads
    const auto [target, other] = fillAndOther(RichEdit2, RichEdit3);
    if (!target)
        return;
    target->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    formatCatalogueText(*target->document(), CatalogueDir, base, m_textFont);
    target->moveCursor(QTextCursor::Start);
    target->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    target->show();
    other->hide();
}

void TForm1::loadIndexIntoList(ItemList *list, const QString &indexPath) {
    // The whole index is read before the list is touched, so a missing index leaves it as it was.
    list->setItems(loadCatalogueItems(indexPath));
}

ItemList *TForm1::swapInLoadedList(const QString &indexPath) {
    const auto [fill, other] = fillAndOther(TeThemeListBox1, TeThemeListBox2);
    if (!fill)
        return nullptr;
    loadIndexIntoList(fill, indexPath);
    other->hide();
    fill->show();
    return fill;
}

void TForm1::TeThemeSpeedButton5Click() {
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    openListCatalogue(button, button->property("indexPath").toString());
}

void TForm1::openListCatalogue(QPushButton *button, const QString &indexPath) {
    TeThemeScrollBox1->verticalScrollBar()->setValue(0);
    clearReadingRecord();
    RichEdit2->clear();
    RichEdit3->clear();
    TeThemePanel5->show();
    TeThemeScrollBox1->hide();
    TeThemePanel2->hide();
    TeThemePanel4->show();
    RadioButton1->hide();
    RadioButton2->hide();
    const bool names = button == TeThemeSpeedButton9;
    if (names) {
        RadioButton1->show();
        RadioButton2->show();
        RadioButton1->setChecked(true); // runs RadioButton1Click when it was not ticked
    }
    CatalogueDir = catalogueDirOf(indexPath);
    TeThemePanel4->setTitle(button->text().remove(QLatin1Char('&')));

    if (ItemList *fill = swapInLoadedList(indexPath)) {
        fill->setCurrentRow(0);
        showSelectedEntry(fill);
    }
    if (names)
        MaleListLoaded = 1;
}

void TForm1::showSelectedEntry(ItemList *list) {
    // With nothing selected (an empty index, or a list just loaded by a radio button) there is
    // nothing to show, and the pane keeps its text.
    const int row = list->selectedRow();
    if (row < 0)
        return;
    ShowSignText(fileBaseOfItem(list->itemText(row)), horoscopeKindOfDir(CatalogueDir));
}

void TForm1::TeThemeListBox1Click() { showSelectedEntry(TeThemeListBox1); }

void TForm1::TeThemeListBox2Click() { showSelectedEntry(TeThemeListBox2); }

void TForm1::RadioButton1Click() {
    if (MaleListLoaded == 1)
        return;
    swapInLoadedList(kMaleIndex);
    CatalogueDir = catalogueDirOf(kMaleIndex);
    MaleListLoaded = 1;
}

void TForm1::RadioButton2Click() {
    if (MaleListLoaded == 0)
        return;
    swapInLoadedList(kFemaleIndex);
    CatalogueDir = catalogueDirOf(kFemaleIndex);
    MaleListLoaded = 0;
}

void TForm1::TeThemeEdit1Change(const QString &filter) {
    ItemList *list = shown(TeThemeListBox1) ? TeThemeListBox1 : TeThemeListBox2;
    if (list->count() == 0)
        return;
    const QString wanted = filter.toLower();
    int match = 0;
    if (!wanted.isEmpty()) {
        for (int row = 0; row < list->count(); ++row) {
            const QString item = list->itemText(row).toLower();
            const qsizetype compared = std::min(item.size(), wanted.size());
            if (QStringView(item).left(compared) == QStringView(wanted).left(compared)) {
                match = row;
                break;
            }
        }
    }
    list->setCurrentRow(match);
}

void TForm1::TeThemeSpeedButton1Click() {
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    openPictureCatalogue(button, button->property("indexPath").toString());
}

void TForm1::openPictureCatalogue(QPushButton *button, const QString &indexPath) {
    TeThemeScrollBox1->verticalScrollBar()->setValue(0);
    TeThemeScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clearReadingRecord();
    RichEdit2->clear();
    RichEdit3->clear();
    ShownPictureEntry = -1;
    TeThemePanel5->hide();
    TeThemeScrollBox1->show();
    TeThemePanel2->hide();
    TeThemePanel4->show();
    RadioButton1->hide();
    RadioButton2->hide();
    CatalogueDir = catalogueDirOf(indexPath);
    TeThemePanel4->setTitle(button->text().remove(QLatin1Char('&')));

    loadIndexIntoPictureStrip(indexPath);

    const QString prompt = CatalogueDir == QStringLiteral("Зодиак/")
                               ? QStringLiteral("Выберите нужный знак Зодиака")
                               : QStringLiteral("Выберите нужный знак Китайского гороскопа");
    RichEdit2->setPlainText(prompt);
    RichEdit3->setPlainText(prompt);
    m_topLayout->apply(outerWidth());
    TeThemeScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TForm1::loadIndexIntoPictureStrip(const QString &indexPath) {
    const QStringList lines = readIndexLines(dataPath(indexPath));
    // The strip has twelve places; further lines of an index are not shown.
    const qsizetype used = std::min<qsizetype>(lines.size(), qsizetype(PictureStrip.size()));
    for (qsizetype i = 0; i < used; ++i) {
        const IndexEntry entry = splitIndexLine(lines[i]);
        PictureStrip[size_t(i)].name = entry.name;
        PictureStrip[size_t(i)].filePart = entry.filePart;
    }
    int top = 8;
    for (qsizetype i = 0; i < used; ++i) {
        PictureEntry &slot = PictureStrip[size_t(i)];
        slot.image->move(0, top);
        top += slot.image->height() + 8;
        const QString path = dataPath(QStringLiteral("image/") + CatalogueDir + slot.name + QStringLiteral(".jpg"));
        QPixmap picture;
        if (!picture.load(path))
            throw FileError::cannotOpen(path);
        slot.image->setPixmap(picture);
        slot.image->setToolTip(slot.name);
    }
}

void TForm1::Image13Click() {
    auto *clicked = qobject_cast<ClickLabel *>(sender());
    if (!clicked)
        return;
    int slot = -1;
    for (size_t i = 0; i < PictureStrip.size(); ++i) {
        if (PictureStrip[i].image->toolTip() == clicked->toolTip()) {
            slot = int(i);
            break;
        }
    }
    const QString filePart = slot >= 0 ? PictureStrip[size_t(slot)].filePart : QString();
    if (ShownPictureEntry >= 0 && PictureStrip[size_t(ShownPictureEntry)].filePart == filePart)
        return;
    ShownPictureEntry = slot;
    ShowSignText(fileBaseOfFilePart(filePart), horoscopeKindOfDir(CatalogueDir));
}

void TForm1::Button5Click() {
    if (ShownPictureEntry < 0)
        return;
    ShowSignText(fileBaseOfFilePart(PictureStrip[size_t(ShownPictureEntry)].filePart),
                 horoscopeKindOfDir(CatalogueDir));
}

} // namespace zv::ui

#include "catalogueview.h"

#include "core/statictext.h"
#include "core/textlib/catalogue.h"
#include "core/textlib/dataroot.h"
#include "core/textlib/families.h"
#include "core/textlib/indexfile.h"
#include "core/textlib/namekey.h"
#include "picturestrip.h"
#include "ui/common/commandguard.h"
#include "ui/common/itemlist.h"
#include "ui/common/textpane.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv::ui {
namespace {

QFont verdana16() {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(16);
    return font;
}

// Of two controls that take turns, the hidden one to fill and the other; none when both show.
template <typename Widget> std::pair<Widget *, Widget *> fillAndOther(Widget *first, Widget *second) {
    if (first->isHidden())
        return {first, second};
    if (second->isHidden())
        return {second, first};
    return {nullptr, nullptr};
}

QString captionOf(System system) { return withoutAccelerator(staticText(systemInfo(system).catalogueCaption)); }

} // namespace

CatalogueView::CatalogueView(QWidget *parent)
    : QGroupBox(parent), m_listPanel(new QFrame), m_filter(new QLineEdit),
      m_noMatch(new QLabel(QStringLiteral("нет такого имени"))),
      m_maleNames(new QRadioButton(QStringLiteral("Мужские имена"))),
      m_femaleNames(new QRadioButton(QStringLiteral("Женские имена"))),
      m_list1(new ItemList(QStringLiteral("catalogueList1"))), m_list2(new ItemList(QStringLiteral("catalogueList2"))),
      m_strip(new PictureStrip), m_text1(new TextPane(QStringLiteral("catalogueText1"))),
      m_text2(new TextPane(QStringLiteral("catalogueText2"))) {
    setObjectName(QStringLiteral("catalogueView"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);

    m_listPanel->setObjectName(QStringLiteral("catalogueListPanel"));
    m_listPanel->setFixedWidth(197);
    auto *listColumn = new QVBoxLayout(m_listPanel);
    listColumn->setContentsMargins(0, 0, 0, 0);
    m_filter->setObjectName(QStringLiteral("nameFilter"));
    m_filter->setPlaceholderText(QStringLiteral("Поиск по имени"));
    m_filter->setAccessibleName(QStringLiteral("Поиск по имени"));
    m_maleNames->setObjectName(QStringLiteral("maleNames"));
    m_femaleNames->setObjectName(QStringLiteral("femaleNames"));
    m_maleNames->setChecked(true);
    m_noMatch->setObjectName(QStringLiteral("nameFilterMessage"));
    m_noMatch->setAccessibleName(QStringLiteral("нет такого имени"));
    m_noMatch->hide();
    listColumn->addWidget(m_filter);
    listColumn->addWidget(m_noMatch);
    listColumn->addWidget(m_maleNames);
    listColumn->addWidget(m_femaleNames);
    for (ItemList *list : {m_list1, m_list2}) {
        list->setFont(verdana16());
        list->setCursor(Qt::PointingHandCursor);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideNone);
        list->setAccessibleName(QStringLiteral("Список знаков"));
        listColumn->addWidget(list, 1);
        connect(list, &ItemList::itemChosen, this, [this, list] { runGuarded([&] { showListEntry(list); }); });
    }
    m_list2->hide();
    row->addWidget(m_listPanel);

    m_strip->hide();
    row->addWidget(m_strip);
    connect(m_strip, &PictureStrip::pictureChosen, this, [this](int slot) { runGuarded([&] { showPicture(slot); }); });

    m_text2->hide();
    m_text1->setAccessibleName(QStringLiteral("Текст знака"));
    m_text2->setAccessibleName(QStringLiteral("Текст знака"));
    row->addWidget(m_text1, 1);
    row->addWidget(m_text2, 1);

    connect(m_maleNames, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            runGuarded([&] { switchNames(System::MaleNames); });
    });
    connect(m_femaleNames, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            runGuarded([&] { switchNames(System::FemaleNames); });
    });
    connect(m_filter, &QLineEdit::textChanged, this, &CatalogueView::filterNames);
    connect(m_filter, &QLineEdit::returnPressed, this, [this] { runGuarded([&] { showFilteredEntry(); }); });
}

void CatalogueView::clearPanes() {
    m_text1->clear();
    m_text2->clear();
    emit shownTextChanged();
}

void CatalogueView::open(System system) {
    if (systemInfo(system).hasPictures())
        openPictures(system);
    else
        openList(system);
}

bool CatalogueView::openName(System names, const QString &name) {
    openList(System::MaleNames);
    if (names == System::FemaleNames) {
        const QSignalBlocker blocker(m_femaleNames);
        m_femaleNames->setChecked(true);
        switchNames(System::FemaleNames);
    }
    ItemList *list = shownList();
    for (int row = 0; list && row < list->count(); ++row) {
        if (sameName(itemName(list->itemText(row)), name)) {
            list->setCurrentRow(row);
            list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);
            showListEntry(list);
            return true;
        }
    }
    return false;
}

void CatalogueView::openList(System system) {
    const bool names = system == System::MaleNames || system == System::FemaleNames;
    if (names)
        system = System::MaleNames;
    const SystemInfo &info = systemInfo(system);
    clearPanes();
    m_listPanel->show();
    m_noMatch->hide(); // the new list opens on its first item, whatever the filter holds
    m_strip->hide();
    m_maleNames->setVisible(names);
    m_femaleNames->setVisible(names);
    if (names) {
        // The encyclopedia always opens on the male names; ticking the button loads nothing by itself here.
        const QSignalBlocker blocker(m_maleNames);
        m_maleNames->setChecked(true);
        m_names = System::MaleNames;
    }
    m_dir = staticText(info.dir);
    setTitle(captionOf(system));
    if (ItemList *filled = loadIntoHiddenList(staticText(info.indexFile))) {
        filled->setCurrentRow(0);
        showListEntry(filled);
    }
}

ItemList *CatalogueView::loadIntoHiddenList(const QString &indexPath) {
    const auto [fill, other] = fillAndOther(m_list1, m_list2);
    if (!fill)
        return nullptr;
    // The whole index is read before the list is touched, so a missing index leaves it as it was.
    const ListItems items = loadCatalogueItems(indexPath);
    // A list that holds these items already is used as it is: loading them again would lay every
    // item out anew. The list in view stays in view.
    if (other->holds(items))
        return other;
    if (!fill->holds(items))
        fill->setItems(items);
    other->hide();
    fill->show();
    return fill;
}

void CatalogueView::showListEntry(ItemList *list) {
    // With nothing selected (an empty index, or a list just loaded by a name button) there is nothing to
    // show, and the pane keeps its text.
    const int row = list->selectedRow();
    if (row < 0)
        return;
    showSignText(fileBaseOfItem(list->itemText(row)));
}

void CatalogueView::showSignText(const QString &base) {
    const auto [target, other] = fillAndOther(m_text1, m_text2);
    if (!target)
        return;
    formatCatalogueText(*target->document(), m_dir, base, m_font);
    target->moveCursor(QTextCursor::Start);
    target->show();
    other->hide();
    emit shownTextChanged();
}

void CatalogueView::switchNames(System names) {
    if (m_names == names)
        return;
    const QString indexPath = staticText(systemInfo(names).indexFile);
    loadIntoHiddenList(indexPath);
    m_noMatch->hide();
    m_dir = catalogueDirOf(indexPath);
    m_names = names;
}

void CatalogueView::filterNames(const QString &filter) {
    ItemList *list = shownList();
    if (!list || list->count() == 0)
        return;
    // е and ё find each other. A filter that begins no item says so and leaves the list as it was;
    // an empty one goes back to the first item.
    const int match = filter.isEmpty() ? 0 : list->findNamePrefix(filter);
    m_noMatch->setVisible(match < 0);
    if (match >= 0)
        list->setCurrentRow(match);
}

void CatalogueView::showFilteredEntry() {
    ItemList *list = shownList();
    if (list && m_noMatch->isHidden())
        showListEntry(list);
}

void CatalogueView::openPictures(System system) {
    const SystemInfo &info = systemInfo(system);
    clearPanes();
    m_shownPicture = -1;
    m_listPanel->hide();
    m_strip->show();
    m_maleNames->hide();
    m_femaleNames->hide();
    m_dir = staticText(info.dir);
    setTitle(captionOf(system));

    QList<IndexEntry> entries;
    for (const QString &line : readIndexLines(dataPath(staticText(info.indexFile))))
        entries << splitIndexLine(line);
    m_strip->setEntries(entries, staticText(info.pictureDir));

    const QString prompt = system == System::Zodiac ? QStringLiteral("Выберите нужный знак Зодиака")
                                                    : QStringLiteral("Выберите нужный знак Китайского гороскопа");
    m_text1->setPlainText(prompt);
    m_text2->setPlainText(prompt);
    emit shownTextChanged();
}

void CatalogueView::showPicture(int slot) {
    if (slot < 0 || slot >= m_strip->usedSlots())
        return;
    const QString filePart = m_strip->entry(slot).filePart;
    if (m_shownPicture >= 0 && m_strip->entry(m_shownPicture).filePart == filePart)
        return;
    m_shownPicture = slot;
    showSignText(fileBaseOfFilePart(filePart));
}

void CatalogueView::reshowEntry() {
    if (isHidden())
        return;
    if (!m_listPanel->isHidden()) {
        if (ItemList *list = shownList())
            showListEntry(list);
    }
    if (!m_strip->isHidden() && m_shownPicture >= 0)
        showSignText(fileBaseOfFilePart(m_strip->entry(m_shownPicture).filePart));
}

TextPane *CatalogueView::shownPane() const {
    TextPane *pane = nullptr;
    if (!m_text1->isHidden())
        pane = m_text1;
    if (!m_text2->isHidden())
        pane = m_text2;
    return pane;
}

ItemList *CatalogueView::shownList() const {
    if (m_listPanel->isHidden())
        return nullptr;
    return m_list1->isHidden() ? m_list2 : m_list1;
}

} // namespace zv::ui

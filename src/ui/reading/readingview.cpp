#include "readingview.h"

#include "core/document/wholereading.h"
#include "core/statictext.h"
#include "core/systems/systems.h"
#include "state/readingtreemodel.h"
#include "traitheader.h"
#include "ui/common/textpane.h"
#include "workingpanel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeView>
#include <QVBoxLayout>

namespace zv::ui {
namespace {

constexpr size_t kNamePaneSlot = 8;
constexpr size_t kFortunePaneSlot = 9;

size_t slotOfSystem(System system) {
    const auto systems = horoscopeSystems();
    for (size_t i = 0; i < systems.size(); ++i) {
        if (systems[i].system == system)
            return i;
    }
    return kNamePaneSlot; // the two name directories
}

size_t slotOfPart(const ReadingPart &part) {
    switch (part.role) {
    case PartRole::NameArticle: return kNamePaneSlot;
    case PartRole::NameFortune: return kFortunePaneSlot;
    case PartRole::Horoscope: break;
    }
    return part.system ? slotOfSystem(*part.system) : kFortunePaneSlot;
}

QString captionOfSlot(size_t slot) {
    if (slot == kFortunePaneSlot)
        return fortuneRootText();
    if (slot == kNamePaneSlot)
        return staticText(systemInfo(System::MaleNames).rootText);
    return staticText(horoscopeSystems()[slot].rootText);
}

bool isPaneSwitchKey(const QKeyEvent &key) { return key.key() == Qt::Key_F6 && key.modifiers() == Qt::NoModifier; }

} // namespace

ReadingView::ReadingView(state::ReadingTreeModel *tree, QWidget *parent)
    : QWidget(parent), m_header(new TraitHeader(QStringLiteral("readingHeader"), true)),
      m_splitter(new QSplitter(Qt::Horizontal)), m_tree(new QTreeView), m_model(tree) {
    setObjectName(QStringLiteral("readingView"));
    m_partOfSlot.fill(-1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_header);

    m_tree->setObjectName(QStringLiteral("readingTree"));
    m_tree->setAccessibleName(QStringLiteral("Разделы прозорца"));
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(19);
    m_tree->setMinimumWidth(160);
    m_tree->setUniformRowHeights(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Twelve rows read «Брак с …»: cut in the middle, so their ends still tell them apart.
    m_tree->setTextElideMode(Qt::ElideMiddle);
    m_tree->setModel(m_model);
    m_tree->expandAll();
    QFont treeFont(QStringLiteral("Verdana"));
    treeFont.setPixelSize(16);
    m_tree->setFont(treeFont);
    m_tree->setCursor(Qt::PointingHandCursor);
    m_tree->installEventFilter(this);
    m_splitter->setObjectName(QStringLiteral("readingSplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_tree);

    auto *paneArea = new QWidget;
    auto *stack = new QGridLayout(paneArea);
    stack->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < kPanes; ++i) {
        auto *pane = new TextPane(QStringLiteral("readingPane%1").arg(i + 1));
        pane->setAccessibleName(captionOfSlot(i));
        pane->hide();
        pane->installEventFilter(this);
        stack->addWidget(pane, 0, 0);
        m_panes[i] = pane;
        // Owned here and kept for every reading: a text edit deletes only the documents it made
        // itself when it is given another, so a blank made per reading would stay behind.
        m_blanks[i] = new QTextDocument(this);
    }
    m_splitter->addWidget(paneArea);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({260, 520});
    layout->addWidget(m_splitter, 1);

    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { currentNodeChanged(current); });
    connect(m_tree, &QTreeView::clicked, this, &ReadingView::nodeActivated);
    connect(m_tree, &QTreeView::activated, this, &ReadingView::nodeActivated);
    connect(m_model, &QAbstractItemModel::modelReset, m_tree, &QTreeView::expandAll);
    connect(m_header, &TraitHeader::workingRequested, this, &ReadingView::showWorking);
}

void ReadingView::present(const Reading &reading) {
    clearReading();
    m_shownReading = reading; // documents and pictures are shared, not copied
    for (int i = 0; i < TraitHeader::kTraits; ++i)
        m_header->setTrait(i, QPixmap::fromImage(reading.stars[size_t(i)].image), reading.traits[size_t(i)].hint);
    // Each picture is shown or hidden once: every change of either lays the header out again.
    bool shown[2] = {false, false};
    for (const SignPicture &picture : reading.signPictures) {
        const auto which = picture.system == System::China ? TraitHeader::YearPicture : TraitHeader::ZodiacPicture;
        m_header->setSignPicture(which, QPixmap::fromImage(picture.image), picture.hint);
        shown[which] = true;
    }
    m_header->setSignPictureShown(TraitHeader::ZodiacPicture, shown[TraitHeader::ZodiacPicture]);
    m_header->setSignPictureShown(TraitHeader::YearPicture, shown[TraitHeader::YearPicture]);
    QStringList signs;
    for (const SystemInfo &info : horoscopeSystems()) {
        if (const QString sign = reading.record.sign(info.system); !sign.isEmpty())
            signs << QStringLiteral("%1 — %2").arg(staticText(info.rootText), sign);
    }
    if (reading.record.nameDay) {
        if (const QString nameDay = reading.record.nameDay->headerText(); !nameDay.isEmpty())
            signs << nameDay;
    }
    // Where the traditions part for this date, a short note under the signs says so.
    if (!reading.notes.empty())
        signs << QString();
    for (const ReadingNote &note : reading.notes)
        signs << note.text;
    m_header->setPerson(wholeReadingTitle(reading), signs.join(QLatin1Char('\n')));
    setPartDocuments(reading);
    if (reading.visiblePart >= 0) {
        showOnly(paneOfPart(reading.parts[size_t(reading.visiblePart)]));
        emit shownPaneChanged();
    }
}

void ReadingView::presentRebuilt(const Reading &rebuilt, int selectedNode) {
    const TextPane *before = m_shownPane;
    setPartDocuments(rebuilt);
    m_shownPane = nullptr;
    selectNodeAt(selectedNode);
    const QModelIndex node = m_tree->currentIndex();
    const PaneChoice choice = showPaneOfNode(node);
    if (!choice.pane)
        return;
    if (choice.pane != before) {
        QTextCursor cursor(choice.pane->document());
        cursor.setPosition(std::min(10, choice.pane->document()->characterCount() - 1), QTextCursor::KeepAnchor);
        choice.pane->setTextCursor(cursor);
    }
    if (node.parent().isValid())
        goToSection(node, choice.pane);
}

void ReadingView::setPartDocuments(const Reading &reading) {
    m_partOfSlot.fill(-1);
    for (size_t i = 0; i < reading.parts.size(); ++i) {
        const ReadingPart &part = reading.parts[i];
        const size_t slot = slotOfPart(part);
        TextPane *pane = m_panes[slot];
        m_partOfSlot[slot] = int(i);
        if (m_documents[slot] && pane->document() == m_documents[slot].get())
            pane->setDocument(m_blanks[slot]); // lets go of the old document before it goes
        m_documents[slot] = part.document;
        if (!pane->isHidden())
            giveDocument(slot);
    }
}

TextPane *ReadingView::paneOfPart(const ReadingPart &part) const { return m_panes[slotOfPart(part)]; }

std::array<TextPane *, ReadingView::kPanes> ReadingView::panesInFontOrder() const {
    const auto pane = [this](System system) { return m_panes[slotOfSystem(system)]; };
    return {pane(System::Zodiac),      pane(System::Druid),    pane(System::China),     pane(System::Kelt),
            m_panes[kFortunePaneSlot], pane(System::Maja),     pane(System::MaleNames), pane(System::Slav),
            pane(System::Vudu),        pane(System::ZendAvest)};
}

TextPane *ReadingView::currentPane() const {
    for (TextPane *pane : m_panes) {
        if (!pane->isHidden())
            return pane;
    }
    return m_panes[slotOfSystem(System::Zodiac)];
}

void ReadingView::showWorking() {
    auto *panel = new WorkingPanel(this);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->showWorking(m_shownReading ? workingOf(*m_shownReading) : ReadingWorking());
}

void ReadingView::clearReading() {
    m_shownReading.reset();
    for (size_t i = 0; i < m_panes.size(); ++i) {
        m_panes[i]->setDocument(m_blanks[i]);
        m_documents[i].reset();
        m_panes[i]->hide();
    }
    m_partOfSlot.fill(-1);
    m_shownPane = nullptr;
    emit shownPaneChanged();
}

size_t ReadingView::slotOf(const TextPane *pane) const {
    return size_t(std::find(m_panes.begin(), m_panes.end(), pane) - m_panes.begin());
}

void ReadingView::giveDocument(size_t slot) {
    QTextDocument *document = m_documents[slot] ? m_documents[slot].get() : m_blanks[slot];
    TextPane *pane = m_panes[slot];
    if (pane->document() == document)
        return;
    // Every pane fills the same place, which a hidden pane may not have followed.
    pane->setDocumentAtWidth(document, pane->parentWidget()->width());
    pane->moveCursor(QTextCursor::Start);
}

void ReadingView::showOnly(TextPane *pane) {
    for (size_t slot = 0; slot < m_panes.size(); ++slot) {
        if (m_panes[slot] == pane)
            giveDocument(slot);
        m_panes[slot]->setVisible(m_panes[slot] == pane);
    }
}

void ReadingView::selectFirstNode() {
    m_shownPane = nullptr;
    if (m_model->nodeCount() > 0)
        m_tree->setCurrentIndex(m_model->indexOfNode(0));
}

int ReadingView::selectedNodeIndex() const {
    return std::max(0, state::ReadingTreeModel::nodeOf(m_tree->currentIndex()));
}

void ReadingView::selectNodeAt(int index) {
    const QModelIndex node = m_model->indexOfNode(index);
    if (node.isValid())
        m_tree->setCurrentIndex(node);
}

std::optional<ReadingView::ShownSection> ReadingView::shownSection() const {
    const std::optional<state::ReadingTreeModel::SectionSpan> span = m_model->sectionSpan(
        state::ReadingTreeModel::nodeOf(m_tree->currentIndex()));
    if (!span)
        return std::nullopt;
    const auto slot = std::find(m_partOfSlot.begin(), m_partOfSlot.end(), span->part);
    if (slot == m_partOfSlot.end())
        return std::nullopt;
    TextPane *pane = m_panes[size_t(slot - m_partOfSlot.begin())];
    if (pane != m_shownPane || pane->document()->isEmpty())
        return std::nullopt;
    return ShownSection{pane, span->from, span->to};
}

int ReadingView::nodeCount() const { return m_model->nodeCount(); }

ReadingView::PaneChoice ReadingView::showPaneOfNode(const QModelIndex &node) {
    const int part = node.data(state::ReadingTreeModel::PartRole).toInt();
    const auto slot = std::find(m_partOfSlot.begin(), m_partOfSlot.end(), part);
    if (!node.isValid() || part < 0 || slot == m_partOfSlot.end())
        return {};
    TextPane *pane = m_panes[size_t(slot - m_partOfSlot.begin())];
    if (pane == m_shownPane)
        return {pane, false};
    showOnly(pane);
    m_shownPane = pane;
    emit shownPaneChanged();
    return {pane, true};
}

void ReadingView::currentNodeChanged(const QModelIndex &node) {
    if (isHidden() || !node.isValid())
        return;
    // The focus stays in the tree, so the arrow keys go on walking it; each section shows as it is reached.
    const PaneChoice choice = showPaneOfNode(node);
    if (!choice.pane)
        return;
    if (node.parent().isValid())
        goToSection(node, choice.pane);
    else
        choice.pane->moveCursor(QTextCursor::Start);
}

void ReadingView::nodeActivated(const QModelIndex &node) {
    const PaneChoice choice = showPaneOfNode(node);
    if (!choice.pane)
        return;
    if (node.parent().isValid())
        goToSection(node, choice.pane);
    choice.pane->setFocus(Qt::OtherFocusReason);
}

void ReadingView::goToSection(const QModelIndex &node, TextPane *pane) {
    QTextDocument *document = pane->document();
    int position = node.data(state::ReadingTreeModel::PositionRole).toInt();
    // A heading's position is that of the blank line before it; go to the heading itself.
    if (position > 0 && document->characterAt(position) == QChar::ParagraphSeparator)
        ++position;
    position = std::clamp(position, 0, std::max(0, document->characterCount() - 1));
    // To the end first, so the heading comes to rest at the top of the pane.
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    pane->setTextCursor(cursor);
    pane->ensureCursorVisible();
    // The heading line selected, which shows where the section starts.
    const QTextBlock block = document->findBlock(position);
    const int lineEnd = block.position() + block.length() - 1;
    cursor.setPosition(position);
    cursor.setPosition(std::max(position, lineEnd), QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);
    pane->ensureCursorVisible();
}

bool ReadingView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (watched == m_tree && isPaneSwitchKey(key)) {
        if (m_shownPane)
            m_shownPane->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    const bool inPane = std::find(m_panes.begin(), m_panes.end(), watched) != m_panes.end();
    if (inPane && (isPaneSwitchKey(key) || (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier))) {
        m_tree->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zv::ui

#include "pairview.h"

#include "ui/common/textpane.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zv::ui {
namespace {

constexpr int kPageRole = Qt::UserRole;        // the page a node shows
constexpr int kPassageRole = Qt::UserRole + 1; // the passage of a passage node, -1 for a root

bool isPaneSwitchKey(const QKeyEvent &key) { return key.key() == Qt::Key_F6 && key.modifiers() == Qt::NoModifier; }

QString personLine(const PairReading &reading, int person) {
    QStringList signs;
    for (const SystemPairing &pairing : reading.systems)
        signs << pairing.signs[size_t(person)].toHtmlEscaped();
    return QStringLiteral("<b>%1</b> — %2<br><span style=\"font-size: small\">%3</span>")
        .arg(reading.personLabel(person).toHtmlEscaped(),
             birthDateInWords(reading.request.persons[size_t(person)].birthDate).toHtmlEscaped(),
             signs.join(QStringLiteral(" · ")));
}

// "Знак Зодиака: Козерог и Телец", a line for each system: which sign of the header is which.
QString signsBySystem(const PairReading &reading) {
    QStringList lines;
    for (const SystemPairing &pairing : reading.systems)
        lines << QStringLiteral("%1: %2 и %3").arg(rootTextOf(pairing.system), pairing.signs[0], pairing.signs[1]);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

PairView::PairView(QWidget *parent)
    : QWidget(parent), m_header(new QLabel), m_splitter(new QSplitter(Qt::Horizontal)), m_tree(new QTreeWidget),
      m_pane(new TextPane(QStringLiteral("pairPane"))), m_blank(new QTextDocument(this)) {
    setObjectName(QStringLiteral("pairView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);

    m_header->setObjectName(QStringLiteral("pairHeader"));
    m_header->setTextFormat(Qt::RichText);
    m_header->setWordWrap(true);
    m_header->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_header->setMargin(6);
    m_header->setAutoFillBackground(true);
    layout->addWidget(m_header);

    m_tree->setObjectName(QStringLiteral("pairTree"));
    m_tree->setAccessibleName(QStringLiteral("Разделы совместимости"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setIndentation(19);
    m_tree->setMinimumWidth(160);
    m_tree->setTextElideMode(Qt::ElideMiddle);
    QFont treeFont(QStringLiteral("Verdana"));
    treeFont.setPixelSize(14);
    m_tree->setFont(treeFont);
    m_tree->installEventFilter(this);

    m_pane->setAccessibleName(QStringLiteral("Совместимость"));
    m_pane->setDocument(m_blank);
    m_pane->installEventFilter(this);

    m_splitter->setObjectName(QStringLiteral("pairSplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_pane);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({300, 520});
    layout->addWidget(m_splitter, 1);

    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { showNode(current, false); });
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *node) { showNode(node, true); });
}

PairView::~PairView() {
    // The pages go with the view; the pane lets go of the one it shows first.
    m_pane->setDocument(m_blank);
}

void PairView::present(const PairReading &reading, const TextFont &font) {
    m_reading = reading;
    m_header->setText(personLine(reading, 0) + QStringLiteral("<br>") + personLine(reading, 1));
    m_header->setToolTip(signsBySystem(reading));
    m_tree->clear();
    for (int page = 0; page < int(reading.systems.size()); ++page) {
        const SystemPairing &pairing = reading.systems[size_t(page)];
        auto *root = new QTreeWidgetItem(m_tree, {rootTextOf(pairing.system)});
        root->setData(0, kPageRole, page);
        root->setData(0, kPassageRole, -1);
        root->setToolTip(0, pairing.verdict);
        for (int passage = 0; passage < int(pairing.passages.size()); ++passage) {
            // Whose text and its heading: the signs are in the header, and the tree stays narrow.
            const PairPassage &shown = pairing.passages[size_t(passage)];
            auto *node = new QTreeWidgetItem(
                root, {QStringLiteral("%1: %2").arg(passageOwner(reading, shown), shown.heading)});
            node->setData(0, kPageRole, page);
            node->setData(0, kPassageRole, passage);
            node->setToolTip(0, passageTitle(reading, shown));
        }
    }
    auto *square = new QTreeWidgetItem(m_tree, {QStringLiteral("Квадрат Пифагора")});
    square->setData(0, kPageRole, int(reading.systems.size()));
    square->setData(0, kPassageRole, -1);
    m_tree->expandAll();
    m_shownPage = -1;
    buildPages(font);
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
}

void PairView::setTextFont(const TextFont &font) {
    if (!m_reading)
        return;
    buildPages(font);
    showNode(m_tree->currentItem(), false);
}

void PairView::buildPages(const TextFont &font) {
    m_pane->setDocument(m_blank);
    m_shownPage = -1;
    m_pages.clear();
    for (int system = 0; system < int(m_reading->systems.size()); ++system)
        m_pages.push_back(buildSystemPage(*m_reading, system, font));
    m_pages.push_back(buildSquarePage(*m_reading, font));
}

void PairView::showPage(int page) {
    if (page == m_shownPage || page < 0 || page >= int(m_pages.size()))
        return;
    m_pane->setDocumentAtWidth(m_pages[size_t(page)].document.get(), m_pane->width());
    m_pane->moveCursor(QTextCursor::Start);
    m_shownPage = page;
    emit shownPaneChanged();
}

void PairView::showNode(QTreeWidgetItem *node, bool focusPane) {
    if (!node)
        return;
    const int page = node->data(0, kPageRole).toInt();
    const int passage = node->data(0, kPassageRole).toInt();
    showPage(page);
    if (m_shownPage != page)
        return;
    const std::vector<int> &positions = m_pages[size_t(page)].passagePositions;
    QTextDocument *document = m_pane->document();
    if (passage >= 0 && passage < int(positions.size())) {
        // To the end first, so the passage's heading comes to rest at the top of the pane, selected.
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        m_pane->setTextCursor(cursor);
        m_pane->ensureCursorVisible();
        const QTextBlock block = document->findBlock(positions[size_t(passage)]);
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        m_pane->setTextCursor(cursor);
        m_pane->ensureCursorVisible();
    } else {
        m_pane->moveCursor(QTextCursor::Start);
    }
    if (focusPane)
        m_pane->setFocus(Qt::OtherFocusReason);
}

bool PairView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (watched == m_tree && isPaneSwitchKey(key)) {
        m_pane->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (watched == m_pane &&
        (isPaneSwitchKey(key) || (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier))) {
        m_tree->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zv::ui

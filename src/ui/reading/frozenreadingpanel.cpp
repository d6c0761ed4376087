#include "frozenreadingpanel.h"

#include "readingview.h"
#include "traitheader.h"

#include <QHBoxLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zv::ui {

FrozenReadingPanel::FrozenReadingPanel(QWidget *parent)
    : QWidget(parent), m_header(new TraitHeader(QStringLiteral("frozenHeader"), false)), m_tree(new QTreeWidget) {
    setObjectName(QStringLiteral("frozenReadingPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_header);
    auto *row = new QHBoxLayout;
    m_tree->setObjectName(QStringLiteral("frozenTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(19);
    m_tree->setMinimumWidth(160);
    m_tree->setMaximumWidth(250);
    m_tree->setEnabled(false);
    row->addWidget(m_tree);
    row->addStretch(1);
    layout->addLayout(row, 1);
}

void FrozenReadingPanel::freeze(const ReadingView &view) {
    m_header->copyFrom(*view.header());
    m_tree->clear();
    QTreeWidget *source = view.tree();
    m_tree->setFont(source->font());
    m_tree->resize(source->width(), m_tree->height());
    for (int i = 0; i < source->topLevelItemCount(); ++i)
        m_tree->addTopLevelItem(source->topLevelItem(i)->clone());
    m_tree->expandAll();
}

} // namespace zv::ui

#include "itemlist.h"

#include "itemnamedelegate.h"

#include "core/textlib/indexfile.h"
#include "core/textlib/namekey.h"

#include <QStringListModel>

namespace zv::ui {
namespace {

// Items carry their file part out of view, behind their padding: the list shows and a screen reader
// speaks the name alone, which also spares laying out and eliding the padding of every row painted.
class ItemModel final : public QStringListModel {
public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex &index, int role) const override {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return itemName(QStringListModel::data(index, Qt::EditRole).toString());
        return QStringListModel::data(index, role);
    }
};

} // namespace

ItemList::ItemList(const QString &objectName, QWidget *parent) : QListView(parent), m_model(new ItemModel(this)) {
    setObjectName(objectName);
    setModel(m_model);
    setItemDelegate(new ItemNameDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListView::clicked, this, &ItemList::itemChosen);
    connect(this, &QListView::activated, this, &ItemList::itemChosen);
}

void ItemList::setItems(const QStringList &items) {
    m_model->setStringList(items);
    clearSelection();
    setCurrentIndex(QModelIndex());
}

bool ItemList::holds(const QStringList &items) const { return m_model->stringList() == items; }

int ItemList::count() const { return m_model->rowCount(); }

QString ItemList::itemText(int row) const { return m_model->data(m_model->index(row), Qt::EditRole).toString(); }

int ItemList::selectedRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void ItemList::setCurrentRow(int row) {
    const QModelIndex index = m_model->index(row);
    setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

int ItemList::findNamePrefix(const QString &prefix) const { return zv::findNamePrefix(m_model->stringList(), prefix); }

QRect ItemList::rowRect(int row) const { return visualRect(m_model->index(row)); }

int ItemList::findPrefix(const QString &prefix) const {
    const QStringList &items = m_model->stringList();
    for (qsizetype row = 0; row < items.size(); ++row) {
        if (items[row].startsWith(prefix))
            return int(row);
    }
    return -1;
}

} // namespace zv::ui

#include "itemlist.h"

#include "itemnamedelegate.h"

#include "core/textlib/indexfile.h"
#include "core/textlib/namekey.h"

#include <QAbstractListModel>

namespace zv::ui {

// Items carry their file part out of view, behind their padding: the list shows and a screen reader
// speaks the name alone, which also spares laying out and eliding the padding of every row painted.
// An item's whole text is written only when asked for.
class ItemModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const ListItems &items() const { return m_items; }
    void setItems(const ListItems &items) {
        beginResetModel();
        m_items = items;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_items.size());
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= m_items.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_items.name(index.row()).toString();
        if (role == Qt::EditRole)
            return m_items.text(index.row());
        return {};
    }

private:
    ListItems m_items;
};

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

void ItemList::setItems(const ListItems &items) {
    m_model->setItems(items);
    clearSelection();
    setCurrentIndex(QModelIndex());
}

bool ItemList::holds(const ListItems &items) const { return m_model->items() == items; }

int ItemList::count() const { return m_model->rowCount(); }

QString ItemList::itemText(int row) const { return m_model->items().text(row); }

int ItemList::selectedRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void ItemList::setCurrentRow(int row) {
    const QModelIndex index = m_model->index(row);
    setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

int ItemList::findNamePrefix(const QString &prefix) const { return m_model->items().findPrefix(prefix, true); }

QRect ItemList::rowRect(int row) const { return visualRect(m_model->index(row)); }

int ItemList::findPrefix(const QString &prefix) const { return m_model->items().findPrefix(prefix, false); }

} // namespace zv::ui

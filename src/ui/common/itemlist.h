#pragma once

#include "core/textlib/listitems.h"

#include <QListView>
#include <QStringList>

namespace zv::ui {

class ItemModel;

// A list of catalogue items over one model: ten thousand names load in one step, with no item object
// or item text per name.
class ItemList : public QListView {
    Q_OBJECT
public:
    explicit ItemList(const QString &objectName, QWidget *parent = nullptr);

    // Replaces every item; nothing is selected afterwards.
    void setItems(const ListItems &items);
    // Whether the list shows exactly these items.
    bool holds(const ListItems &items) const;
    int count() const;
    QString itemText(int row) const;

    // The selected row, or -1.
    int selectedRow() const;
    void setCurrentRow(int row);
    QRect rowRect(int row) const;

    // The first row whose text starts with `prefix`, or -1.
    int findPrefix(const QString &prefix) const;
    // The same, compared as names: case ignored, е and ё taken for one another.
    int findNamePrefix(const QString &prefix) const;

signals:
    // A click, a double click or Enter on an item.
    void itemChosen();

private:
    ItemModel *m_model;
};

} // namespace zv::ui

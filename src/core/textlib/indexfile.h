#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace zv {

class ListItems;

// One line of an index (".find"): the name before the first "=", and the rest from that "=" on.
struct IndexEntry {
    QString name;
    QString filePart; // begins with "=", or is empty when the line has none
};

// How many blanks keep an item's file part out of view in a list.
constexpr int kItemPadding = 70;

IndexEntry splitIndexLine(const QString &line);

// A catalogue list item: name, 70 blanks, file part (with its "=").
QString listItemText(const IndexEntry &entry);
// The reading dialog's item: name, 70 blanks, the file part with every "=" left out.
QString dialogItemText(const QString &line);

// The lines of an index file of the data tree (Windows-1251); FileError if it cannot be read.
QStringList readIndexLines(const QString &path);

// Catalogue items in list order: sorted by the user's locale without regard to case, an item equal
// to an earlier one but for case left out.
QStringList sortedListItems(const QStringList &indexLines);
// The same items straight from the bytes of an index file (Windows-1251), without a list of its lines
// and without writing the text of any item.
ListItems listItemsOfIndex(QByteArrayView bytes);

// The base name of an item's file: after its last "=", up to the first "." after that.
QString fileBaseOfItem(const QString &item);
// The base name of a file part: up to its first ".", every "=" left out.
QString fileBaseOfFilePart(const QString &filePart);
// The name an item shows: the text before its padding.
QString itemName(const QString &item);

} // namespace zv

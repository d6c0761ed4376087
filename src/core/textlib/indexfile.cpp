#include "indexfile.h"

#include "textfile.h"

#include <QCollator>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace zv {

IndexEntry splitIndexLine(const QString &line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {line, QString()};
    return {line.left(eq), line.mid(eq)};
}

QString listItemText(const IndexEntry &entry) {
    return entry.name + QString(kItemPadding, QLatin1Char(' ')) + entry.filePart;
}

QString dialogItemText(const QString &line) {
    const IndexEntry entry = splitIndexLine(line);
    return entry.name + QString(kItemPadding, QLatin1Char(' ')) + QString(entry.filePart).remove(QLatin1Char('='));
}

QStringList readIndexLines(const QString &path) { return readCp1251Lines(path); }

QStringList sortedListItems(const QStringList &indexLines) {
    QStringList items;
    items.reserve(indexLines.size());
    QSet<QString> seen;
    seen.reserve(indexLines.size());
    for (const QString &line : indexLines) {
        QString item = listItemText(splitIndexLine(line));
        if (seen.contains(item.toCaseFolded()))
            continue;
        seen.insert(item.toCaseFolded());
        items << item;
    }

    // Sort keys once per item: comparing keys is far cheaper than collating strings pairwise.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(items.size()));
    for (const QString &item : items)
        keys.push_back(collator.sortKey(item));
    std::vector<qsizetype> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    QStringList sorted;
    sorted.reserve(items.size());
    for (qsizetype i : order)
        sorted << items[i];
    return sorted;
}

QString fileBaseOfItem(const QString &item) {
    const qsizetype start = item.lastIndexOf(QLatin1Char('=')) + 1; // 0 when there is none
    const qsizetype dot = item.indexOf(QLatin1Char('.'), start);
    return item.mid(start, dot < 0 ? -1 : dot - start);
}

QString fileBaseOfFilePart(const QString &filePart) {
    const qsizetype dot = filePart.indexOf(QLatin1Char('.'));
    return filePart.left(dot < 0 ? filePart.size() : dot).remove(QLatin1Char('='));
}

QString itemName(const QString &item) {
    const qsizetype padding = item.indexOf(QString(kItemPadding, QLatin1Char(' ')));
    return padding < 0 ? item : item.left(padding);
}

} // namespace zv

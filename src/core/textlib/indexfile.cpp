#include "indexfile.h"

#include "textfile.h"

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

namespace {

// Case folding, char by char: QString::toCaseFolded is many times slower on Cyrillic text.
QString foldCase(const QString &text) {
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'А' && u <= u'Я'))
            *out++ = QChar(char16_t(u + 32));
        else if (u == u'Ё')
            *out++ = QChar(u'ё');
        else if (u < 0x80 || (u >= u'а' && u <= u'я'))
            *out++ = c;
        else
            *out++ = QChar(char16_t(QChar::toCaseFolded(char32_t(u))));
    }
    return folded;
}

// The order of a Russian list, case ignored: letters by the alphabet with ё right after е, the
// difference between е and ё counting only when the letters are otherwise equal. Cheap enough
// to sort ten thousand names in a few milliseconds, where the platform's collator takes many more.
// `folded` is already case-folded.
QString listOrderKey(const QString &folded) {
    QString key(folded.size() * 2 + 1, QChar(0));
    QChar *primary = key.data();
    QChar *secondary = primary + folded.size() + 1;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const bool yo = folded[i] == QChar(u'ё');
        primary[i] = yo ? QChar(u'е') : folded[i];
        secondary[i] = QChar(yo ? 2 : 1);
    }
    return key;
}

} // namespace

QStringList sortedListItems(const QStringList &indexLines) {
    QStringList items;
    std::vector<QString> keys;
    items.reserve(indexLines.size());
    keys.reserve(size_t(indexLines.size()));
    QSet<QString> seen;
    seen.reserve(indexLines.size());
    for (const QString &line : indexLines) {
        const IndexEntry entry = splitIndexLine(line);
        // Items differ exactly when their names or file parts do, and order as the pair does: the
        // padding between them is the same in every item, so one separator below any letter stands in.
        const QString folded = foldCase(entry.name) + QChar(0) + foldCase(entry.filePart);
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        items << listItemText(entry);
        keys.push_back(listOrderKey(folded));
    }
    std::vector<qsizetype> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[size_t(a)] < keys[size_t(b)]; });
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

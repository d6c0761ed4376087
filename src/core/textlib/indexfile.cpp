#include "indexfile.h"

#include "core/fileio/cp1251.h"
#include "listitems.h"
#include "namekey.h"
#include "textfile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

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

// A line's name and file part (from its first "=" on), as splitIndexLine has them, without copies.
struct IndexEntryView {
    QStringView name;
    QStringView filePart;
};

IndexEntryView viewOfIndexLine(QStringView line) {
    const qsizetype eq = line.indexOf(QChar(u'='));
    return eq < 0 ? IndexEntryView{line, QStringView()} : IndexEntryView{line.left(eq), line.mid(eq)};
}

// The order of a Russian list, case ignored: letters by the alphabet with ё right after е, the
// difference between е and ё counting only when the letters are otherwise equal. Each item has a
// key, read here character by character and never written out: the folded text with ё read as е,
// then one mark per character (2 for ё, 1 for any other) that settles the ties. The folded text is
// the name, a 0 (below any letter), the file part and a closing 0: items differ exactly when their
// names or file parts do, and order as the pair does, since the padding between them is the same in
// every item. Equal keys mean equal folded texts, so keys also find the items equal but for case.
class ListOrderKey {
public:
    explicit ListOrderKey(const IndexEntryView &entry)
        : m_name(entry.name), m_filePart(entry.filePart), m_letters(entry.name.size() + entry.filePart.size() + 2) {}

    qsizetype size() const { return 2 * m_letters - 1; }

    char16_t operator[](qsizetype i) const {
        if (i < m_letters) {
            const char16_t c = characterAt(i);
            return c == 0 ? 0 : nameKeyChar(c);
        }
        const qsizetype at = i - m_letters; // the mark of character `at`; a separator's is 1
        return foldCase(characterAt(at)) == u'ё' ? 2 : 1;
    }

private:
    // The name, a 0, the file part and a 0.
    char16_t characterAt(qsizetype i) const {
        if (i < m_name.size())
            return m_name[i].unicode();
        i -= m_name.size() + 1;
        return i >= 0 && i < m_filePart.size() ? m_filePart[i].unicode() : 0;
    }

    QStringView m_name;
    QStringView m_filePart;
    qsizetype m_letters;
};

// Negative, zero or positive as `a` comes before, with or after `b` in list order. Neighbours in a
// list mostly differ in their first letters, so this reads a few characters where writing whole keys
// would read every one.
int compareListOrder(const IndexEntryView &a, const IndexEntryView &b) {
    // The names' common length is where the keys are the names' letters; most comparisons end there.
    const qsizetype names = std::min(a.name.size(), b.name.size());
    for (qsizetype i = 0; i < names; ++i) {
        const char16_t x = nameKeyChar(a.name[i].unicode());
        const char16_t y = nameKeyChar(b.name[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    const ListOrderKey keyA(a);
    const ListOrderKey keyB(b);
    const qsizetype common = std::min(keyA.size(), keyB.size());
    for (qsizetype i = names; i < common; ++i) {
        const char16_t x = keyA[i];
        const char16_t y = keyB[i];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return keyA.size() < keyB.size() ? -1 : keyA.size() > keyB.size() ? 1 : 0;
}

// The first four characters of a key in one number, compared as the keys would be: it settles most
// comparisons of a sort without reading the keys.
uint64_t prefixOfKey(const IndexEntryView &entry) {
    const ListOrderKey key(entry);
    uint64_t prefix = 0;
    for (qsizetype i = 0; i < 4; ++i)
        prefix = (prefix << 16) | (i < key.size() ? key[i] : 0u);
    return prefix;
}

// The rows of an index written in list order, as the generator writes every index: one pass that
// compares each line with the one before. Nothing when a line is out of order.
std::optional<std::vector<size_t>> rowsInOrder(const std::vector<IndexEntryView> &entries) {
    std::vector<size_t> rows;
    rows.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            const int order = compareListOrder(entries[i - 1], entries[i]);
            if (order > 0)
                return std::nullopt;
            if (order == 0)
                continue; // equal but for case to the item just kept
        }
        rows.push_back(i);
    }
    return rows;
}

// The rows of the index in list order, a row equal but for case to an earlier one left out.
std::vector<size_t> rowsInListOrder(const std::vector<IndexEntryView> &entries) {
    if (std::optional<std::vector<size_t>> rows = rowsInOrder(entries))
        return std::move(*rows);
    // A stable sort, so that of items equal but for case the one earlier in the index comes first.
    struct Line {
        uint64_t prefix;
        size_t index;
    };
    std::vector<Line> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = {prefixOfKey(entries[i]), i};
    std::stable_sort(order.begin(), order.end(), [&](const Line &a, const Line &b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : compareListOrder(entries[a.index], entries[b.index]) < 0;
    });
    std::vector<size_t> rows;
    rows.reserve(entries.size());
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && order[i].prefix == order[i - 1].prefix &&
            compareListOrder(entries[order[i].index], entries[order[i - 1].index]) == 0)
            continue; // equal but for case to the item just kept
        rows.push_back(order[i].index);
    }
    return rows;
}

// The items of `entries`, views into `text`, in list order.
ListItems listItemsOf(QString text, const std::vector<IndexEntryView> &entries) {
    const char16_t *const base = QStringView(text).utf16();
    const auto spanOf = [base](QStringView part) {
        return part.isEmpty() ? ListItems::Span{} : ListItems::Span{part.utf16() - base, part.size()};
    };
    std::vector<ListItems::Item> items;
    for (const size_t row : rowsInListOrder(entries))
        items.push_back({spanOf(entries[row].name), spanOf(entries[row].filePart)});
    return ListItems(std::move(text), std::move(items));
}

// The lines of decoded index text as decodeCp1251Lines splits them (CR LF or LF; a final line break
// adds no empty line), as views into the text, each split at its first "=" in the same pass.
std::vector<IndexEntryView> entriesOfText(QStringView text) {
    std::vector<IndexEntryView> entries;
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    const char16_t *line = begin;
    while (true) {
        const char16_t *c = std::find(line, end, u'\n');
        const char16_t *eq = std::find(line, c, u'=');
        if (eq == c)
            eq = nullptr;
        if (c == end && line == end && line != begin)
            break; // the text ended with a line break
        const char16_t *lineEnd = c != end && c != line && c[-1] == u'\r' ? c - 1 : c;
        const QStringView name(line, (eq ? eq : lineEnd) - line);
        const QStringView filePart = eq ? QStringView(eq, lineEnd - eq) : QStringView();
        entries.push_back({name, filePart});
        if (c == end)
            break;
        line = c + 1;
    }
    return entries;
}

} // namespace

QStringList sortedListItems(const QStringList &indexLines) {
    const QString text = indexLines.join(QString());
    std::vector<IndexEntryView> entries;
    entries.reserve(size_t(indexLines.size()));
    qsizetype start = 0;
    for (const QString &line : indexLines) {
        entries.push_back(viewOfIndexLine(QStringView(text).mid(start, line.size())));
        start += line.size();
    }
    return listItemsOf(text, entries).texts();
}

ListItems listItemsOfIndex(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return {};
    QString text = decodeCp1251(bytes);
    const std::vector<IndexEntryView> entries = entriesOfText(text);
    return listItemsOf(std::move(text), entries);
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

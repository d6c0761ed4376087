#include "indexfile.h"

#include "textfile.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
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

// Case folding of one character: QString::toCaseFolded is many times slower on Cyrillic text.
inline char16_t foldCase(char16_t u) {
    if ((u >= u'A' && u <= u'Z') || (u >= u'А' && u <= u'Я'))
        return char16_t(u + 32);
    if (u == u'Ё')
        return u'ё';
    if (u < 0x80 || (u >= u'а' && u <= u'я'))
        return u;
    return char16_t(QChar::toCaseFolded(char32_t(u)));
}

// The list order keys of a whole index in one buffer, with no allocation per line. The order of a
// Russian list, case ignored: letters by the alphabet with ё right after е, the difference between е
// and ё counting only when the letters are otherwise equal. So a key is the folded text with ё read
// as е, a 0, then one mark per character (2 for ё, 1 for any other) that settles the ties. The folded
// text is the name, a 0 (below any letter) and the file part: items differ exactly when their names
// or file parts do, and order as the pair does, since the padding between them is the same in every
// item. Equal keys mean equal folded texts, so keys also find the items equal but for case.
// Writes the key of one line at `out`, which has room for listOrderKeyLength of it.
size_t listOrderKeyLength(QStringView name, QStringView filePart) {
    return 2 * size_t(name.size() + filePart.size()) + 3;
}

void writeListOrderKey(char16_t *out, QStringView name, QStringView filePart) {
    char16_t *letter = out;
    char16_t *mark = out + size_t(name.size() + filePart.size()) + 2;
    const auto append = [&](QStringView part) {
        for (QChar c : part) {
            const char16_t folded = foldCase(c.unicode());
            *letter++ = folded == u'ё' ? u'е' : folded;
            *mark++ = folded == u'ё' ? 2 : 1;
        }
    };
    append(name);
    *letter++ = 0;
    *mark++ = 1;
    append(filePart);
    *letter = 0;
}

class ListOrderKeys {
public:
    explicit ListOrderKeys(const QStringList &indexLines) {
        size_t characters = 0;
        for (const QString &line : indexLines)
            characters += size_t(line.size());
        m_text.resize(characters * 2 + size_t(indexLines.size()) * 3);
        m_ends.reserve(size_t(indexLines.size()));
    }

    void add(QStringView name, QStringView filePart) {
        const size_t start = m_ends.empty() ? 0 : m_ends.back();
        writeListOrderKey(m_text.data() + start, name, filePart);
        m_ends.push_back(start + listOrderKeyLength(name, filePart));
    }

    std::u16string_view operator[](size_t line) const {
        const size_t start = line == 0 ? 0 : m_ends[line - 1];
        return std::u16string_view(m_text.data() + start, m_ends[line] - start);
    }
    size_t size() const { return m_ends.size(); }

private:
    std::vector<char16_t> m_text;
    std::vector<size_t> m_ends;
};

// A line's name and file part (from its first "=" on), as splitIndexLine has them, without copies.
struct IndexEntryView {
    QStringView name;
    QStringView filePart;
};

IndexEntryView viewOfIndexLine(const QString &line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    const QStringView view(line);
    return eq < 0 ? IndexEntryView{view, QStringView()} : IndexEntryView{view.left(eq), view.mid(eq)};
}

// listItemText written once into a string of its final size.
QString listItemOf(const IndexEntryView &entry) {
    QString item(entry.name.size() + kItemPadding + entry.filePart.size(), Qt::Uninitialized);
    QChar *out = std::copy(entry.name.begin(), entry.name.end(), item.data());
    out = std::fill_n(out, kItemPadding, QLatin1Char(' '));
    std::copy(entry.filePart.begin(), entry.filePart.end(), out);
    return item;
}

} // namespace

namespace {

// The items of an index written in list order, as the generator writes every index: one pass that
// keeps only the key of the line before. Nothing when a line is out of order.
std::optional<QStringList> itemsOfIndexInOrder(const QStringList &indexLines) {
    QStringList items;
    items.reserve(indexLines.size());
    std::u16string before;
    std::u16string key;
    for (const QString &line : indexLines) {
        const IndexEntryView entry = viewOfIndexLine(line);
        key.resize(listOrderKeyLength(entry.name, entry.filePart));
        writeListOrderKey(key.data(), entry.name, entry.filePart);
        if (!items.isEmpty() && key < before)
            return std::nullopt;
        if (items.isEmpty() || key != before) // else equal but for case to the item just kept
            items << listItemOf(entry);
        before.swap(key);
    }
    return items;
}

} // namespace

QStringList sortedListItems(const QStringList &indexLines) {
    if (std::optional<QStringList> items = itemsOfIndexInOrder(indexLines))
        return std::move(*items);
    // A stable sort, so that of items equal but for case the one earlier in the index comes first.
    ListOrderKeys keys(indexLines);
    for (const QString &line : indexLines) {
        const IndexEntryView entry = viewOfIndexLine(line);
        keys.add(entry.name, entry.filePart);
    }
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    QStringList items;
    items.reserve(indexLines.size());
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && keys[order[i]] == keys[order[i - 1]])
            continue; // equal but for case to the item just kept
        items << listItemOf(viewOfIndexLine(indexLines[qsizetype(order[i])]));
    }
    return items;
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

#include "listitems.h"

#include "indexfile.h"
#include "namekey.h"

#include <cstring>

namespace zv {

ListItems::ListItems(QString text, std::vector<Item> items)
    : m_data(std::make_shared<const Data>(Data{std::move(text), std::move(items)})) {}

ListItems ListItems::fromTexts(const QStringList &itemTexts) {
    const QString padding(kItemPadding, QLatin1Char(' '));
    QString text;
    std::vector<Item> items;
    items.reserve(size_t(itemTexts.size()));
    for (const QString &itemText : itemTexts) {
        const qsizetype paddingAt = itemText.indexOf(padding);
        const QStringView name = paddingAt < 0 ? QStringView(itemText) : QStringView(itemText).left(paddingAt);
        const QStringView filePart = paddingAt < 0 ? QStringView()
                                                   : QStringView(itemText).mid(paddingAt + kItemPadding);
        Item item;
        item.name = {text.size(), name.size()};
        text += name;
        item.filePart = {text.size(), filePart.size()};
        text += filePart;
        items.push_back(item);
    }
    return ListItems(std::move(text), std::move(items));
}

QString ListItems::text(qsizetype row) const {
    static const QString padding(kItemPadding, QLatin1Char(' '));
    const QStringView itemName = name(row);
    const QStringView itemFilePart = filePart(row);
    QString text(itemName.size() + kItemPadding + itemFilePart.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const QStringView part : {itemName, QStringView(padding), itemFilePart}) {
        if (part.isEmpty())
            continue; // an empty view may have no characters to point to at all
        std::memcpy(out, part.utf16(), size_t(part.size()) * sizeof(char16_t));
        out += part.size();
    }
    return text;
}

QStringList ListItems::texts() const {
    QStringList texts;
    texts.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        texts << text(row);
    return texts;
}

int ListItems::findPrefix(QStringView prefix, bool asNames) const {
    const auto startsWith = [asNames, prefix](QStringView text) {
        return asNames ? nameStartsWith(text, prefix) : text.startsWith(prefix);
    };
    for (qsizetype row = 0; row < size(); ++row) {
        // A prefix no longer than the name is decided by the name; a longer one reaches into the padding.
        const QStringView itemName = name(row);
        if (prefix.size() <= itemName.size() ? startsWith(itemName) : startsWith(text(row)))
            return int(row);
    }
    return -1;
}

bool operator==(const ListItems &a, const ListItems &b) {
    if (a.m_data == b.m_data)
        return true;
    if (a.size() != b.size())
        return false;
    for (qsizetype row = 0; row < a.size(); ++row) {
        if (a.name(row) != b.name(row) || a.filePart(row) != b.filePart(row))
            return false;
    }
    return true;
}

} // namespace zv

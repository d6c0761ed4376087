#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

namespace zv {

// A catalogue's items in list order. An item's text is its name, the padding and its file part (with
// its "="); the list keeps only the index text and where each name and file part lie in it, and
// writes an item's text when it is asked for. Copies share the items.
class ListItems {
public:
    // Where a name or a file part lies in the kept text.
    struct Span {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    struct Item {
        Span name;
        Span filePart;
    };

    ListItems() = default;
    // Items over `text`, in the order given.
    ListItems(QString text, std::vector<Item> items);
    // Item texts as a list holds them, in the order given, each split at its padding.
    static ListItems fromTexts(const QStringList &itemTexts);

    qsizetype size() const { return m_data ? qsizetype(m_data->items.size()) : 0; }
    bool isEmpty() const { return size() == 0; }

    QStringView name(qsizetype row) const { return view(m_data->items[size_t(row)].name); }
    QStringView filePart(qsizetype row) const { return view(m_data->items[size_t(row)].filePart); }
    // The item's text: name, padding, file part.
    QString text(qsizetype row) const;
    QStringList texts() const;

    // The first row whose text begins with `prefix` (compared as names when `asNames`), or -1.
    int findPrefix(QStringView prefix, bool asNames) const;

    friend bool operator==(const ListItems &a, const ListItems &b);
    friend bool operator!=(const ListItems &a, const ListItems &b) { return !(a == b); }

private:
    struct Data {
        QString text;
        std::vector<Item> items;
    };
    QStringView view(Span span) const { return QStringView(m_data->text).mid(span.start, span.length); }

    std::shared_ptr<const Data> m_data;
};

} // namespace zv

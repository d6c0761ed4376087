#pragma once

#include "families.h"

#include <QString>
#include <QStringList>
#include <array>

namespace zv {

// Catalogue texts are formatted one at a time under their title; reading texts also record their
// sections. The two forms differ in a few details of heading recognition.
enum class TextForm { Catalogue, Reading };

// The headings a text is checked against: slot 0 the title, slots 1..count-1 the headings of its kind.
class HeadingList {
public:
    static constexpr int kSlots = 100;
    static constexpr int kMaxHeadingFileLines = kSlots - 1;

    void clear();
    int count() const { return m_count; }
    const QString &slot(int index) const { return m_slots[size_t(index)]; }
    QString &slot(int index) { return m_slots[size_t(index)]; }
    void setCount(int count) { m_count = count; }

    // Marks a slot as used: it never matches again.
    void markUsed(int index) { m_slots[size_t(index)] = usedMark(); }
    static QString usedMark() { return QStringLiteral("*#*"); }

    // The slot's key (slotKey), made again only when the slot has changed since: every line of a text
    // is matched against every slot.
    const QString &slotKeyAt(int index) const;

private:
    std::array<QString, kSlots> m_slots;
    int m_count = 0;
    mutable std::array<QString, kSlots> m_keys;
    mutable std::array<QString, kSlots> m_keySources; // the slot each key was made from
};

// Fills the list for one text and returns its count. Kinds Zodiac and Chinese read their headings
// from `dir` + `headingFileName` under the data root (FileError when it is missing); lines of that
// file beyond the 99th are ignored.
int buildHeadingList(HeadingList &list, const QStringList &textLines, int kind, const QString &dir,
                     const QString &headingFileName, TextForm form);

// The fixed headings of a kind (none for the kinds that read a file), with "+ title" slots built.
QStringList fixedHeadings(int kind, const QString &title, TextForm form);

// The letters that decide whether a line is a heading: no blanks, digits or punctuation, lower case.
QString lineKey(const QString &line);
// The same for a heading slot, which keeps its line feeds and "#".
QString slotKey(const QString &heading);

struct HeadingMatch {
    int slot = -1;            // the matched slot, or -1 for body text
    QString lineBreakVariant; // the line with each "#" turned into a line feed; empty if not built
};

// Matches a line against slots 0..lastSlot; a matched slot is marked used.
HeadingMatch matchHeading(const QString &line, HeadingList &list, int lastSlot, TextForm form);

} // namespace zv

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>

#include <optional>
#include <unordered_map>
#include <vector>

namespace zv {

// A Windows settings file (ini format), read and written by one set of rules, those of the
// platform's settings-file functions: 8-bit bytes, lines ending in CR LF, LF or a lone CR,
// "[Section]" lines, "Key=Value" lines split at the first "=", blanks around names and values
// dropped, lines starting with ";" or "#" ignored, names compared without regard to ASCII case, no
// quoting and no escaping. Every other byte, NUL included, is part of the line it is in. A key given
// twice reads its first value; sections of the same name count as one.
//
// Writing keeps every line it does not write to byte for byte: an existing key's line is rewritten
// in place (and left alone when it already holds the value), a new key goes after the last
// non-blank line of the first section of its name, a new section goes at the end of the file. New
// lines end in CR LF. Reading, each write and bytes() take time in step with the file's size.
class IniFile {
public:
    explicit IniFile(const QByteArray &bytes = {});

    // The value's bytes, or nothing when the key is not in the file.
    std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;
    // Line breaks inside the value are written as blanks: a value is one line.
    void setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    QByteArray bytes() const;

    // Every key the file defines, once, in file order, spelled as on the line its value is read from.
    struct KeyName {
        QByteArray section;
        QByteArray key;
    };
    QList<KeyName> keys() const;

private:
    enum class LineEnd : unsigned char { None, CrLf, Lf, Cr };
    // A line read from the file, as a piece of m_original until it is rewritten.
    struct Line {
        qsizetype begin = 0;
        qsizetype length = 0;
        LineEnd end = LineEnd::CrLf;
        qsizetype rewritten = -1; // index in m_texts once the line holds new text
    };
    // A line of the file: one read from it (inserted < 0) or one written after such a line.
    struct Place {
        qsizetype line = 0;
        qsizetype inserted = -1;
    };
    // A key by the number of its section's name and its own name, case folded when compared. The
    // name is a view into m_original or into a QByteArray of m_texts, which never change.
    struct KeyRef {
        qsizetype section;
        QByteArrayView name;
    };
    struct KeyRefHash {
        size_t operator()(const KeyRef &ref) const noexcept;
    };
    struct KeyRefEqual {
        bool operator()(const KeyRef &a, const KeyRef &b) const noexcept;
    };

    QByteArrayView textAt(Place place) const;
    bool isFirstLine(Place place) const { return place.line == 0 && place.inserted < 0; }
    qsizetype sectionNumber(QByteArrayView name, bool create);
    Place insertAfter(qsizetype line, QByteArray text);
    qsizetype appendLine(QByteArray text);
    QByteArrayView keep(QByteArray text); // stores text in m_texts, gives a view that stays valid

    QByteArray m_original;
    std::vector<Line> m_lines;
    QList<QByteArray> m_texts;                          // rewritten and new lines; never changed once stored
    QHash<qsizetype, QList<qsizetype>> m_insertedAfter; // new lines (indexes in m_texts), each ending in CR LF
    QHash<QByteArray, qsizetype> m_sectionNumbers;      // by folded name
    std::vector<qsizetype> m_newKeysAfter;              // by section number: the line a new key follows
    std::unordered_map<KeyRef, Place, KeyRefHash, KeyRefEqual> m_keys;
};

} // namespace zv

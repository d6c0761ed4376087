#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>

#include <optional>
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

    // Every key the file defines, once, spelled as on the line its value is read from.
    struct KeyName {
        QByteArray section;
        QByteArray key;
    };
    QList<KeyName> keys() const;

private:
    enum class LineEnd : unsigned char { None, CrLf, Lf, Cr };
    struct Line {
        QByteArray text; // without its line break
        LineEnd end = LineEnd::CrLf;
    };
    // A line of the file: one read from it (inserted < 0) or one written after such a line.
    struct Place {
        qsizetype line = 0;
        qsizetype inserted = -1;
    };
    struct KeyEntry {
        Place place;
        KeyName name;
    };

    const QByteArray &textAt(Place place) const;
    QByteArray &textAt(Place place);
    Place insertAfter(qsizetype line, const QByteArray &text);
    qsizetype appendLine(const QByteArray &text);

    std::vector<Line> m_lines;
    QHash<qsizetype, QList<QByteArray>> m_insertedAfter; // new lines, each ending in CR LF
    QHash<QByteArray, KeyEntry> m_keys;                  // by folded "section\nkey"
    QHash<QByteArray, qsizetype> m_newKeysAfter;          // by folded section: where a new key goes
    QList<QByteArray> m_keyOrder;                         // folded "section\nkey" in file order
};

} // namespace zv

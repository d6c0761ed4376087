#pragma once

#include <QByteArray>
#include <QList>

#include <memory>
#include <optional>

namespace zv {

// Reading a Windows settings file (ini format) as the platform's settings-file functions read it:
// 8-bit bytes, "[Section]" lines, "Key=Value" lines split at the first "=", blanks around keys
// and values dropped, lines starting with ";" or "#" ignored, names compared without regard to
// ASCII case, no quoting and no escaping. A key given twice reads its first value; sections of the
// same name count as one.
class IniReader {
public:
    explicit IniReader(const QByteArray &bytes);
    ~IniReader();
    IniReader(const IniReader &) = delete;
    IniReader &operator=(const IniReader &) = delete;

    // The value's bytes, or nothing when the key is not in the file.
    std::optional<QByteArray> value(const char *section, const char *key) const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> m_parsed;
};

// Writing into a settings file the way the platform's settings-file functions do, keeping every
// line that is not written to byte for byte: an existing key's line is rewritten in place (and
// left alone when it already holds the value), a new key goes after the last non-blank line of
// its section, a new section goes at the end of the file. New lines end in CR LF.
// Lines are classified by the same rules as IniReader, so a value written here reads back there.
class IniDocument {
public:
    explicit IniDocument(const QByteArray &bytes = {});

    // Line breaks inside the value are written as blanks: a value is one line.
    void setValue(const QByteArray &section, const QByteArray &key, const QByteArray &value);
    QByteArray bytes() const;

private:
    struct Line {
        QByteArray text; // without its line break
        QByteArray end;  // "\r\n", "\n" or, for a last line without a break, empty
    };
    enum class Kind { Other, Blank, Section, Key };
    struct Classified {
        Kind kind = Kind::Other;
        QByteArray name;  // section or key name, blanks dropped
        QByteArray value; // of a key line, blanks dropped
    };

    Classified classify(qsizetype index) const;
    void insertLine(qsizetype index, const QByteArray &text);

    QList<Line> m_lines;
};

} // namespace zv

#include "inifile.h"

#include <algorithm>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
// Bytes in, bytes out: no character conversion (and no need for its support library). The
// packaged header keeps the template definitions behind SI_IMPLEMENTATION; they are compiled here,
// so that nothing needs linking.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#pragma GCC diagnostic pop

namespace zv {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray trimmedBlanks(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toByteArray();
}

bool sameName(const QByteArray &a, const QByteArray &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kUtf8Signature = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace

// ---------------------------------------------------------------------------------------------

struct IniReader::Parsed {
    CSimpleIniA ini;
};

IniReader::IniReader(const QByteArray &bytes) : m_parsed(std::make_unique<Parsed>()) {
    CSimpleIniA &ini = m_parsed->ini;
    ini.SetUnicode(false);
    ini.SetMultiKey(true); // every occurrence is kept, so that the first one can be read
    ini.SetMultiLine(false);
    ini.SetQuotes(false);
    ini.SetAllowKeyOnly(false);
    ini.LoadData(bytes.constData(), size_t(bytes.size()));
}

IniReader::~IniReader() = default;

std::optional<QByteArray> IniReader::value(const char *section, const char *key) const {
    CSimpleIniA::TNamesDepend values;
    if (!m_parsed->ini.GetAllValues(section, key, values) || values.empty())
        return std::nullopt;
    const auto first = std::min_element(values.begin(), values.end(),
                                        [](const CSimpleIniA::Entry &a, const CSimpleIniA::Entry &b) {
                                            return a.nOrder < b.nOrder;
                                        });
    return QByteArray(first->pItem);
}

// ---------------------------------------------------------------------------------------------

IniDocument::IniDocument(const QByteArray &bytes) {
    // Lines end at CR LF, LF or a lone CR, as the reader sees them.
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (start < size) {
        qsizetype pos = start;
        while (pos < size && bytes[pos] != '\n' && bytes[pos] != '\r')
            ++pos;
        Line line{bytes.sliced(start, pos - start), {}};
        if (pos < size) {
            const qsizetype breakLength = (bytes[pos] == '\r' && pos + 1 < size && bytes[pos + 1] == '\n') ? 2 : 1;
            line.end = bytes.sliced(pos, breakLength);
            pos += breakLength;
        }
        m_lines.append(line);
        start = pos;
    }
}

IniDocument::Classified IniDocument::classify(qsizetype index) const {
    QByteArrayView text = m_lines[index].text;
    if (index == 0 && text.startsWith(kUtf8Signature))
        text = text.sliced(kUtf8Signature.size());
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);

    Classified result;
    if (text.isEmpty()) {
        result.kind = Kind::Blank;
    } else if (text.front() == ';' || text.front() == '#') {
        result.kind = Kind::Other;
    } else if (text.front() == '[') {
        const qsizetype close = text.indexOf(']');
        if (close >= 0) {
            result.kind = Kind::Section;
            result.name = trimmedBlanks(text.sliced(1, close - 1));
        }
    } else if (const qsizetype equals = text.indexOf('='); equals > 0) {
        result.kind = Kind::Key;
        result.name = trimmedBlanks(text.first(equals));
        result.value = trimmedBlanks(text.sliced(equals + 1));
    }
    return result;
}

void IniDocument::insertLine(qsizetype index, const QByteArray &text) {
    // The line before gets a break if it had none (the last line of a file without a final break).
    if (index > 0 && m_lines[index - 1].end.isEmpty())
        m_lines[index - 1].end = kCrLf;
    m_lines.insert(index, Line{text, kCrLf});
}

void IniDocument::setValue(const QByteArray &section, const QByteArray &key, const QByteArray &value) {
    QByteArray oneLine = value;
    oneLine.replace('\r', ' ').replace('\n', ' ');
    const QByteArray newText = key + '=' + oneLine;

    // Windows finds the first line of the key in a section of that name; a new key goes into the
    // first section of that name, after its last non-blank line.
    qsizetype firstSectionInsertAt = -1;
    bool inSection = false;
    bool inFirstSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Classified line = classify(i);
        if (line.kind == Kind::Section) {
            inFirstSection = false;
            inSection = sameName(line.name, section);
            if (inSection && firstSectionInsertAt < 0) {
                inFirstSection = true;
                firstSectionInsertAt = i + 1;
            }
            continue;
        }
        if (inFirstSection && line.kind != Kind::Blank)
            firstSectionInsertAt = i + 1;
        if (inSection && line.kind == Kind::Key && sameName(line.name, key)) {
            // A line already holding the value stays as it is, blanks and spelling included.
            if (line.value != trimmedBlanks(oneLine))
                m_lines[i].text = newText;
            return;
        }
    }

    if (firstSectionInsertAt >= 0) {
        insertLine(firstSectionInsertAt, newText);
        return;
    }
    insertLine(m_lines.size(), '[' + section + ']');
    insertLine(m_lines.size(), newText);
}

QByteArray IniDocument::bytes() const {
    QByteArray result;
    for (const Line &line : m_lines) {
        result += line.text;
        result += line.end;
    }
    return result;
}

} // namespace zv

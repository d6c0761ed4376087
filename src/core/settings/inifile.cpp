#include "inifile.h"

namespace zv {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimmedBlanks(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Names compare without regard to ASCII case (only ASCII: the bytes of a code page say nothing
// about case by themselves).
QByteArray folded(QByteArrayView name) {
    QByteArray result = name.toByteArray();
    for (char &c : result) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return result;
}

QByteArray keyId(QByteArrayView section, QByteArrayView key) {
    // No name holds a line break, so "\n" cannot join two different pairs into one id.
    return folded(trimmedBlanks(section)) + '\n' + folded(trimmedBlanks(key));
}

const QByteArray kUtf8Signature = QByteArrayLiteral("\xEF\xBB\xBF");

enum class Kind { Other, Blank, Section, Key };

struct Classified {
    Kind kind = Kind::Other;
    QByteArrayView name;  // section or key name, blanks dropped
    QByteArrayView value; // of a key line, blanks dropped
};

Classified classify(QByteArrayView text, bool firstLine) {
    if (firstLine && text.startsWith(kUtf8Signature))
        text = text.sliced(kUtf8Signature.size());
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);

    Classified result;
    if (text.isEmpty()) {
        result.kind = Kind::Blank;
    } else if (text.front() == ';' || text.front() == '#') {
        result.kind = Kind::Other;
    } else if (text.front() == '[') {
        if (const qsizetype close = text.indexOf(']'); close >= 0) {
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

QByteArrayView lineEndBytes(int end) {
    static const QByteArrayView ends[] = {"", "\r\n", "\n", "\r"};
    return ends[end];
}

} // namespace

IniFile::IniFile(const QByteArray &bytes) {
    QByteArray sectionId; // folded name of the section the lines are in
    QByteArray sectionName;
    bool inSection = false;
    bool inFirstOfName = false;
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype pos = start;
        while (pos < size && bytes[pos] != '\n' && bytes[pos] != '\r')
            ++pos;
        Line line{bytes.sliced(start, pos - start), LineEnd::None};
        if (pos < size) {
            if (bytes[pos] == '\r' && pos + 1 < size && bytes[pos + 1] == '\n') {
                line.end = LineEnd::CrLf;
                pos += 2;
            } else {
                line.end = bytes[pos] == '\n' ? LineEnd::Lf : LineEnd::Cr;
                pos += 1;
            }
        }
        start = pos;
        const qsizetype index = qsizetype(m_lines.size());
        m_lines.push_back(std::move(line));

        const Classified c = classify(m_lines.back().text, index == 0);
        if (c.kind == Kind::Section) {
            sectionId = folded(c.name);
            sectionName = c.name.toByteArray();
            inSection = true;
            // A new key goes into the first section of its name, after its last non-blank line.
            inFirstOfName = !m_newKeysAfter.contains(sectionId);
            if (inFirstOfName)
                m_newKeysAfter.insert(sectionId, index);
            continue;
        }
        if (inFirstOfName && c.kind != Kind::Blank)
            m_newKeysAfter[sectionId] = index;
        // Keys before the first section belong to none and are never read.
        if (inSection && c.kind == Kind::Key) {
            const QByteArray id = sectionId + '\n' + folded(c.name);
            if (!m_keys.contains(id)) {
                m_keys.insert(id, KeyEntry{Place{index, -1}, KeyName{sectionName, c.name.toByteArray()}});
                m_keyOrder.append(id);
            }
        }
    }
}

const QByteArray &IniFile::textAt(Place place) const {
    if (place.inserted < 0)
        return m_lines[size_t(place.line)].text;
    const auto it = m_insertedAfter.constFind(place.line);
    return (*it)[place.inserted];
}

QByteArray &IniFile::textAt(Place place) {
    if (place.inserted < 0)
        return m_lines[size_t(place.line)].text;
    return m_insertedAfter[place.line][place.inserted];
}

IniFile::Place IniFile::insertAfter(qsizetype line, const QByteArray &text) {
    // The last line of a file without a final break gets one before anything follows it.
    Line &before = m_lines[size_t(line)];
    if (before.end == LineEnd::None)
        before.end = LineEnd::CrLf;
    QList<QByteArray> &inserted = m_insertedAfter[line];
    inserted.append(text);
    return Place{line, inserted.size() - 1};
}

qsizetype IniFile::appendLine(const QByteArray &text) {
    if (!m_lines.empty() && m_lines.back().end == LineEnd::None)
        m_lines.back().end = LineEnd::CrLf;
    m_lines.push_back(Line{text, LineEnd::CrLf});
    return qsizetype(m_lines.size()) - 1;
}

std::optional<QByteArray> IniFile::value(QByteArrayView section, QByteArrayView key) const {
    const auto it = m_keys.constFind(keyId(section, key));
    if (it == m_keys.constEnd())
        return std::nullopt;
    const Place place = it->place;
    return classify(textAt(place), place.line == 0 && place.inserted < 0).value.toByteArray();
}

void IniFile::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    QByteArray oneLine = value.toByteArray();
    oneLine.replace('\r', ' ').replace('\n', ' ');
    const QByteArray newText = key.toByteArray() + '=' + oneLine;

    const QByteArray id = keyId(section, key);
    if (const auto it = m_keys.constFind(id); it != m_keys.constEnd()) {
        const Place place = it->place;
        // A line already holding the value stays as it is, blanks and spelling included.
        const Classified line = classify(textAt(place), place.line == 0 && place.inserted < 0);
        if (line.value != trimmedBlanks(oneLine))
            textAt(place) = newText;
        return;
    }

    const QByteArray sectionId = folded(trimmedBlanks(section));
    auto after = m_newKeysAfter.constFind(sectionId);
    if (after == m_newKeysAfter.constEnd())
        after = m_newKeysAfter.insert(sectionId, appendLine('[' + section.toByteArray() + ']'));
    const Place place = insertAfter(*after, newText);
    m_keys.insert(id, KeyEntry{place, KeyName{section.toByteArray(), key.toByteArray()}});
    m_keyOrder.append(id);
}

QByteArray IniFile::bytes() const {
    QByteArray result;
    qsizetype size = 0;
    for (const Line &line : m_lines)
        size += line.text.size() + 2;
    for (const QList<QByteArray> &lines : m_insertedAfter) {
        for (const QByteArray &text : lines)
            size += text.size() + 2;
    }
    result.reserve(size);
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        const Line &line = m_lines[size_t(i)];
        result += line.text;
        result += lineEndBytes(int(line.end));
        if (const auto it = m_insertedAfter.constFind(i); it != m_insertedAfter.constEnd()) {
            for (const QByteArray &text : *it) {
                result += text;
                result += "\r\n";
            }
        }
    }
    return result;
}

QList<IniFile::KeyName> IniFile::keys() const {
    QList<KeyName> names;
    names.reserve(m_keyOrder.size());
    for (const QByteArray &id : m_keyOrder)
        names.append(m_keys.value(id).name);
    return names;
}

} // namespace zv

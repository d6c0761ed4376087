#include "inifile.h"

#include <algorithm>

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
char foldedChar(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

QByteArray folded(QByteArrayView name) {
    QByteArray result = name.toByteArray();
    for (char &c : result)
        c = foldedChar(c);
    return result;
}

const QByteArrayView kUtf8Signature("\xEF\xBB\xBF");
const QByteArrayView kCrLf("\r\n");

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

} // namespace

size_t IniFile::KeyRefHash::operator()(const KeyRef &ref) const noexcept {
    size_t hash = std::hash<qsizetype>()(ref.section);
    for (const char c : ref.name)
        hash = hash * 31 + static_cast<unsigned char>(foldedChar(c));
    return hash;
}

bool IniFile::KeyRefEqual::operator()(const KeyRef &a, const KeyRef &b) const noexcept {
    if (a.section != b.section || a.name.size() != b.name.size())
        return false;
    for (qsizetype i = 0; i < a.name.size(); ++i) {
        if (foldedChar(a.name[i]) != foldedChar(b.name[i]))
            return false;
    }
    return true;
}

IniFile::IniFile(const QByteArray &bytes) : m_original(bytes) {
    const char *data = m_original.constData();
    const qsizetype size = m_original.size();
    qsizetype section = -1; // number of the section the lines are in
    bool inFirstOfName = false;
    // Room for every line and key at once: growing the key table rehashes every key each time.
    const auto lineCount = size_t(std::count(data, data + size, '\n')) + 1;
    m_lines.reserve(lineCount);
    m_keys.reserve(lineCount);
    qsizetype start = 0;
    while (start < size) {
        qsizetype pos = start;
        while (pos < size && data[pos] != '\n' && data[pos] != '\r')
            ++pos;
        Line line{start, pos - start, LineEnd::None, -1};
        if (pos < size) {
            if (data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n') {
                line.end = LineEnd::CrLf;
                pos += 2;
            } else {
                line.end = data[pos] == '\n' ? LineEnd::Lf : LineEnd::Cr;
                pos += 1;
            }
        }
        start = pos;
        const qsizetype index = qsizetype(m_lines.size());
        m_lines.push_back(line);

        const Classified c = classify(QByteArrayView(data + line.begin, line.length), index == 0);
        if (c.kind == Kind::Section) {
            const qsizetype known = qsizetype(m_newKeysAfter.size());
            section = sectionNumber(c.name, true);
            // A new key goes into the first section of its name, after its last non-blank line.
            inFirstOfName = section == known;
            if (inFirstOfName)
                m_newKeysAfter[size_t(section)] = index;
            continue;
        }
        if (inFirstOfName && c.kind != Kind::Blank)
            m_newKeysAfter[size_t(section)] = index;
        // Keys before the first section belong to none and are never read; a key given twice is
        // read where it is first given.
        if (section >= 0 && c.kind == Kind::Key)
            m_keys.try_emplace(KeyRef{section, c.name}, Place{index, -1});
    }
}

qsizetype IniFile::sectionNumber(QByteArrayView name, bool create) {
    const QByteArray id = folded(name);
    if (const auto it = m_sectionNumbers.constFind(id); it != m_sectionNumbers.constEnd())
        return *it;
    if (!create)
        return -1;
    const qsizetype number = qsizetype(m_newKeysAfter.size());
    m_sectionNumbers.insert(id, number);
    m_newKeysAfter.push_back(-1);
    return number;
}

QByteArrayView IniFile::textAt(Place place) const {
    if (place.inserted >= 0)
        return m_texts[m_insertedAfter.value(place.line)[place.inserted]];
    const Line &line = m_lines[size_t(place.line)];
    if (line.rewritten >= 0)
        return m_texts[line.rewritten];
    return QByteArrayView(m_original.constData() + line.begin, line.length);
}

QByteArrayView IniFile::keep(QByteArray text) {
    m_texts.append(std::move(text));
    return m_texts.last();
}

IniFile::Place IniFile::insertAfter(qsizetype line, QByteArray text) {
    // The last line of a file without a final break gets one before anything follows it.
    Line &before = m_lines[size_t(line)];
    if (before.end == LineEnd::None)
        before.end = LineEnd::CrLf;
    keep(std::move(text));
    QList<qsizetype> &inserted = m_insertedAfter[line];
    inserted.append(m_texts.size() - 1);
    return Place{line, inserted.size() - 1};
}

qsizetype IniFile::appendLine(QByteArray text) {
    if (!m_lines.empty() && m_lines.back().end == LineEnd::None)
        m_lines.back().end = LineEnd::CrLf;
    keep(std::move(text));
    m_lines.push_back(Line{0, 0, LineEnd::CrLf, m_texts.size() - 1});
    return qsizetype(m_lines.size()) - 1;
}

std::optional<QByteArray> IniFile::value(QByteArrayView section, QByteArrayView key) const {
    const auto number = m_sectionNumbers.constFind(folded(trimmedBlanks(section)));
    if (number == m_sectionNumbers.constEnd())
        return std::nullopt;
    const auto it = m_keys.find(KeyRef{*number, trimmedBlanks(key)});
    if (it == m_keys.end())
        return std::nullopt;
    return classify(textAt(it->second), isFirstLine(it->second)).value.toByteArray();
}

void IniFile::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    QByteArray oneLine = value.toByteArray();
    oneLine.replace('\r', ' ').replace('\n', ' ');
    QByteArray newText = key.toByteArray() + '=' + oneLine;

    const qsizetype number = sectionNumber(trimmedBlanks(section), true);
    if (const auto it = m_keys.find(KeyRef{number, trimmedBlanks(key)}); it != m_keys.end()) {
        const Place place = it->second;
        // A line already holding the value stays as it is, blanks and spelling included.
        if (classify(textAt(place), isFirstLine(place)).value == trimmedBlanks(oneLine))
            return;
        // The map's view of the key name may point into the old text: point it at the new one.
        const QByteArrayView kept = keep(std::move(newText));
        if (place.inserted >= 0)
            m_insertedAfter[place.line][place.inserted] = m_texts.size() - 1;
        else
            m_lines[size_t(place.line)].rewritten = m_texts.size() - 1;
        m_keys.erase(it);
        m_keys.emplace(KeyRef{number, classify(kept, isFirstLine(place)).name}, place);
        return;
    }

    if (m_newKeysAfter[size_t(number)] < 0)
        m_newKeysAfter[size_t(number)] = appendLine('[' + section.toByteArray() + ']');
    const Place place = insertAfter(m_newKeysAfter[size_t(number)], std::move(newText));
    m_keys.emplace(KeyRef{number, classify(textAt(place), false).name}, place);
}

QByteArray IniFile::bytes() const {
    static const QByteArrayView ends[] = {"", "\r\n", "\n", "\r"};
    qsizetype size = m_original.size();
    for (const QByteArray &text : m_texts)
        size += text.size() + 2;
    QByteArray result;
    result.reserve(size);
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        result += textAt(Place{i, -1});
        result += ends[int(m_lines[size_t(i)].end)];
        if (const auto it = m_insertedAfter.constFind(i); it != m_insertedAfter.constEnd()) {
            for (const qsizetype text : *it) {
                result += m_texts[text];
                result += kCrLf;
            }
        }
    }
    return result;
}

QList<IniFile::KeyName> IniFile::keys() const {
    QList<KeyName> names;
    QByteArray sectionName;
    qsizetype section = -1;
    const auto visit = [&](Place place) {
        const Classified c = classify(textAt(place), isFirstLine(place));
        if (c.kind == Kind::Section) {
            sectionName = c.name.toByteArray();
            section = m_sectionNumbers.value(folded(c.name), -1);
        } else if (c.kind == Kind::Key && section >= 0) {
            const auto it = m_keys.find(KeyRef{section, c.name});
            if (it != m_keys.end() && it->second.line == place.line && it->second.inserted == place.inserted)
                names.append(KeyName{sectionName, c.name.toByteArray()});
        }
    };
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        visit(Place{i, -1});
        const QList<qsizetype> inserted = m_insertedAfter.value(i);
        for (qsizetype k = 0; k < inserted.size(); ++k)
            visit(Place{i, k});
    }
    return names;
}

} // namespace zv

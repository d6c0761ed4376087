#pragma once

#include <QString>
#include <QStringView>

namespace zv {

// Case folding of one character, quick for Russian and Latin letters (QChar::toCaseFolded is many
// times slower on Cyrillic text).
inline char16_t foldCase(char16_t u) {
    if ((u >= u'A' && u <= u'Z') || (u >= u'А' && u <= u'Я'))
        return char16_t(u + 32);
    if (u == u'Ё')
        return u'ё';
    if (u < 0x80 || (u >= u'а' && u <= u'я'))
        return u;
    return char16_t(QChar::toCaseFolded(char32_t(u)));
}

// One character as names are compared: case folded, ё read as е. People type «Федор» for «Фёдор» and
// lists spell names both ways, so every name filter and look-up compares these.
inline char16_t nameKeyChar(char16_t u) {
    const char16_t folded = foldCase(u);
    return folded == u'ё' ? u'е' : folded;
}

// A name in that comparison: «Фёдор», «ФЕДОР» and «федор» have one key. Only for finding: the name
// number is always computed from the name as its list spells it.
QString nameKey(QStringView name);

// Whether `text` begins with `prefix`, compared as names.
bool nameStartsWith(QStringView text, QStringView prefix);
// Whether two names are the same, compared as names.
bool sameName(QStringView a, QStringView b);

} // namespace zv

#pragma once

#include <QString>

namespace zv {

// The number of a name, 1..9: the letter values of the name (folded to lower case) summed and
// reduced modulo 9, a remainder of 0 giving 9. ё, й, ъ and every non-Cyrillic character count 0.
int computeNameNumber(const QString &name);

// The value of one character of a name: а..я by the letter table, every other character 0.
int nameLetterValue(QChar c);

} // namespace zv

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zv {

// Windows-1251, the code page of every data and settings file, in one place (a table made once by
// the platform's converter, QStringDecoder "windows-1251"). Decoding is lossless:
// each byte becomes one character (the unassigned 0x98 too), so that decoding and encoding again
// gives back the very bytes that were read.
QString decodeCp1251(QByteArrayView bytes);

// A character without a Windows-1251 byte is written as "?" (a surrogate pair as one "?").
QByteArray encodeCp1251(QStringView text);

// The Windows-1251 byte of a character; 0 when the code page lacks it (and for U+0000).
unsigned char cp1251ByteOf(char16_t c);

} // namespace zv

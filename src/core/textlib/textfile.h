#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zv {

// The largest data file the program reads; anything bigger is refused with a clear error.
constexpr qint64 kMaxDataFileBytes = 32 * 1024 * 1024;

// The bytes of a data file, or FileError: "Cannot open file <path>" for a file that is missing,
// unreadable or not a regular file (a FIFO or a device is refused, never waited for), or a size
// error for one larger than kMaxDataFileBytes (no more than that is read).
QByteArray readDataFile(const QString &path);

// Lines of a plain Windows-1251 file (CR LF or LF; a final line break adds no empty line).
QStringList decodeCp1251Lines(const QByteArray &bytes);
QStringList readCp1251Lines(const QString &path);

// The plain-text lines of a sign or name text: rich text, or plain Windows-1251 text.
QStringList readTextLines(const QString &path);

// Writes Windows-1251 lines ending in CR LF; a character the code page lacks becomes "?".
QByteArray encodeCp1251Lines(const QStringList &lines);

} // namespace zv

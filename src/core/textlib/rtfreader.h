#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace zv {

// Turns a rich-text document into its plain-text lines, one line per paragraph (\par, \sect, \page);
// \line stays inside the line as '\n', \tab as '\t'. Non-text destinations (font and colour tables,
// pictures, headers, footnotes, field instructions, {\*...} groups) are skipped; \'hh bytes are decoded
// in the code page of the current font or of the document (Windows-1251 when none is given).
// Input that does not start with "{\rtf" is plain Windows-1251 text split at CR LF or LF (a final line
// break does not make an extra empty line). Malformed input is read as far as it makes sense.
QStringList readRtfLines(QByteArrayView bytes);

} // namespace zv

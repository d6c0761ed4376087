#pragma once

#include <QByteArray>

class QTextDocument;

namespace zv {

// Writes a formatted document as RTF: one RTF paragraph per text block (with its alignment, and a page
// break before it and its outline level where the block has them), each run of text with its font,
// size, bold, italic, underline, strike-out and colour. Text outside ASCII goes out as Windows-1251
// \'hh or as \uN; the result is 7-bit ASCII and the same document always gives the same bytes.
// An empty last block (the document's trailing empty paragraph) writes nothing.
QByteArray writeRtf(const QTextDocument &document);

} // namespace zv

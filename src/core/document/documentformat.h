#pragma once

#include <QString>
#include <optional>

namespace zv {

// The file formats a whole reading is saved in.
enum class DocumentFormat { Pdf, Html, Rtf };

// The format a file name asks for by its extension (.pdf, .html or .htm, .rtf; any letter case),
// or nothing for any other name.
std::optional<DocumentFormat> documentFormatOfPath(const QString &path);

// The extension written for a format, without the dot: "pdf", "html", "rtf".
QString extensionOf(DocumentFormat format);

} // namespace zv

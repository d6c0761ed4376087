#include "documentformat.h"

#include <QFileInfo>

namespace zv {

std::optional<DocumentFormat> documentFormatOfPath(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return DocumentFormat::Pdf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return DocumentFormat::Html;
    if (suffix == QLatin1String("rtf"))
        return DocumentFormat::Rtf;
    return std::nullopt;
}

QString extensionOf(DocumentFormat format) {
    switch (format) {
    case DocumentFormat::Pdf: return QStringLiteral("pdf");
    case DocumentFormat::Html: return QStringLiteral("html");
    case DocumentFormat::Rtf: return QStringLiteral("rtf");
    }
    return {};
}

} // namespace zv

#pragma once

#include "listitems.h"
#include "textfont.h"

#include <QString>
#include <QStringList>

class QTextDocument;

namespace zv {

// The items of a family's list, read from its index under the data root (FileError if unreadable).
ListItems loadCatalogueItems(const QString &indexPath);

// Builds the catalogue form of one entry into `document`: the text of `dir` + `base` + ".rtf" formatted
// under its heading list, with the date line as its second line. FileError when a file is missing;
// the document is only touched once the text itself was read.
void formatCatalogueText(QTextDocument &document, const QString &dir, const QString &base, const TextFont &font);

} // namespace zv

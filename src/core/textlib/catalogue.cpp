#include "catalogue.h"

#include "dataroot.h"
#include "families.h"
#include "formatter.h"
#include "headinglist.h"
#include "indexfile.h"
#include "textfile.h"

#include <QTextDocument>

namespace zv {

QStringList loadCatalogueItems(const QString &indexPath) {
    return sortedListItems(readIndexLines(dataPath(indexPath)));
}

void formatCatalogueText(QTextDocument &document, const QString &dir, const QString &base, const TextFont &font) {
    const QStringList lines = readTextLines(dataPath(dir + base + QStringLiteral(".rtf")));
    const int kind = horoscopeKindOfDir(dir);
    const QString dateLine = signDateLine(base, kind);
    document.clear();
    HeadingList headings;
    const int count = buildHeadingList(headings, lines, kind, dir, base + QStringLiteral(".pln"), TextForm::Catalogue);
    renderSignText(document, lines, headings, count - 1, font);
    insertDateLine(document, dateLine, font);
}

} // namespace zv

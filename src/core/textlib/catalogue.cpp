#include "catalogue.h"

#include "dataroot.h"
#include "families.h"
#include "formatter.h"
#include "headinglist.h"
#include "indexfile.h"
#include "textfile.h"

#include <QHash>
#include <QTextDocument>

namespace zv {

ListItems loadCatalogueItems(const QString &indexPath) {
    // The index is read at every opening, since it may have changed; it is put into list order again
    // only when its bytes did. The last order of each index opened is kept for that.
    struct Ordered {
        QByteArray bytes;
        ListItems items;
    };
    static QHash<QString, Ordered> lastOrder;
    const QString path = dataPath(indexPath);
    QByteArray bytes = readDataFile(path);
    Ordered &last = lastOrder[path];
    if (last.bytes != bytes || last.bytes.isNull()) {
        last.items = listItemsOfIndex(bytes);
        last.bytes = std::move(bytes);
        last.bytes.squeeze(); // a file is read in large chunks; only its bytes are kept
    }
    return last.items;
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

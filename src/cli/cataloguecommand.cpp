#include "cliio.h"
#include "command.h"
#include "jsonwriter.h"
#include "outputjson.h"

#include "core/statictext.h"
#include "core/textlib/catalogue.h"
#include "core/textlib/dataroot.h"
#include "core/textlib/families.h"
#include "core/textlib/fileerror.h"
#include "core/textlib/formatter.h"
#include "core/textlib/indexfile.h"
#include "core/textlib/namekey.h"

#include <QTextDocument>

namespace zv::cli {
namespace {

const SystemInfo *familyOrReport(const QString &name) {
    const SystemInfo *family = findSystemByDir(name);
    if (!family)
        printError(QStringLiteral("нет такого семейства текстов %1").arg(quotedItem(name)));
    return family;
}

QString documentJson(const QTextDocument &document, int kind, const QString &dateLine) {
    return JsonObject()
        .add(QStringLiteral("kind"), kind)
        .add(QStringLiteral("dateLine"), dateLine)
        .addRaw(QStringLiteral("paragraphs"), paragraphsJson(document))
        .toString();
}

// The base name of the entry the user named: its name as the list shows it (е and ё taken for one
// another when no name is spelt exactly so), or its file's base name.
QString findEntryBase(const ListItems &items, const QString &entry) {
    for (qsizetype row = 0; row < items.size(); ++row) {
        if (items.name(row) == entry)
            return fileBaseOfItem(items.text(row));
    }
    for (qsizetype row = 0; row < items.size(); ++row) {
        if (sameName(items.name(row), entry))
            return fileBaseOfItem(items.text(row));
    }
    for (qsizetype row = 0; row < items.size(); ++row) {
        if (fileBaseOfItem(items.text(row)) == entry)
            return entry;
    }
    return {};
}

} // namespace

int runCatalogue(const CommandArgs &args) {
    if (args.items.size() != 1) {
        printError(QStringLiteral("catalogue ждёт одно семейство текстов; см. zvezdoslov-cli help catalogue"));
        return ExitBadInput;
    }
    if (!useDataTree(args))
        return ExitFileError;
    const SystemInfo *family = familyOrReport(args.items.first());
    if (!family)
        return ExitBadInput;
    try {
        const ListItems items = loadCatalogueItems(staticText(family->indexFile));
        if (args.json) {
            QStringList entries;
            for (qsizetype row = 0; row < items.size(); ++row) {
                const QString item = items.text(row);
                entries << JsonObject()
                               .add(QStringLiteral("name"), items.name(row).toString())
                               .add(QStringLiteral("item"), item)
                               .add(QStringLiteral("file"), fileBaseOfItem(item))
                               .toString();
            }
            printLine(JsonObject()
                          .add(QStringLiteral("dir"), staticText(family->dir))
                          .addRaw(QStringLiteral("items"), jsonArray(entries))
                          .toString());
        } else {
            QStringList names;
            for (qsizetype row = 0; row < items.size(); ++row)
                names << items.name(row).toString();
            if (!names.isEmpty())
                printLine(names.join(QLatin1Char('\n')));
        }
    } catch (const FileError &error) {
        printError(error.message());
        return ExitFileError;
    }
    return ExitOk;
}

int runText(const CommandArgs &args) {
    if (args.items.size() != 2) {
        printError(QStringLiteral("text ждёт семейство текстов и запись; см. zvezdoslov-cli help text"));
        return ExitBadInput;
    }
    if (!useDataTree(args))
        return ExitFileError;
    const SystemInfo *family = familyOrReport(args.items[0]);
    if (!family)
        return ExitBadInput;
    const QString &entry = args.items[1];
    try {
        const QString base = findEntryBase(loadCatalogueItems(staticText(family->indexFile)), entry);
        if (base.isEmpty()) {
            printError(
                QStringLiteral("в семействе %1 нет записи %2").arg(quotedItem(args.items[0]), quotedItem(entry)));
            return ExitBadInput;
        }
        const QString dir = staticText(family->dir);
        const TextFont font = TextFont::initial();
        QTextDocument document;
        formatCatalogueText(document, dir, base, font);
        if (args.json)
            printLine(documentJson(document, family->kind, signDateLine(base, family->kind)));
        else
            printLine(document.toPlainText());
    } catch (const FileError &error) {
        printError(error.message());
        return ExitFileError;
    }
    return ExitOk;
}

} // namespace zv::cli

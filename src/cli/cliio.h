#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace zv::cli {

// Exit statuses of the companion.
enum ExitStatus { ExitOk = 0, ExitFileError = 1, ExitBadInput = 2 };

void printLine(const QString &line);      // one whole line to standard output
void printError(const QString &message);  // "zvezdoslov-cli: <message>" to standard error

// Command-line items with each lone "-" replaced by the non-blank lines of standard input.
QStringList expandItems(const QStringList &items);

// The dates a reading accepts: 1900-01-01 to 2007-12-01.
QDate earliestDate();
QDate latestDate();

// Parses YYYY-MM-DD within the accepted range; otherwise reports the item and gives nothing.
std::optional<QDate> parseDateItem(const QString &item);

} // namespace zv::cli

#include "cliio.h"

#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>

namespace zv::cli {

void printLine(const QString &line) {
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void printError(const QString &message) {
    std::fflush(stdout);
    const QByteArray bytes = (QStringLiteral("zvezdoslov-cli: ") + message + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QStringList expandItems(const QStringList &items) {
    QStringList expanded;
    for (const QString &item : items) {
        if (item != QLatin1String("-")) {
            expanded << item;
            continue;
        }
        QTextStream in(stdin);
        in.setEncoding(QStringConverter::Utf8);
        QString line;
        while (in.readLineInto(&line)) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty())
                expanded << trimmed;
        }
    }
    return expanded;
}

QDate earliestDate() { return QDate(1900, 1, 1); }
QDate latestDate() { return QDate(2007, 12, 1); }

std::optional<QDate> parseDateItem(const QString &item) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(item);
    const QDate date = match.hasMatch()
                           ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                           : QDate();
    if (!date.isValid()) {
        printError(QStringLiteral("неверная дата «%1»: нужна дата вида ГГГГ-ММ-ДД").arg(item));
        return std::nullopt;
    }
    if (date < earliestDate() || date > latestDate()) {
        printError(QStringLiteral("дата «%1» вне допустимого диапазона %2 — %3")
                       .arg(item, earliestDate().toString(Qt::ISODate), latestDate().toString(Qt::ISODate)));
        return std::nullopt;
    }
    return date;
}

} // namespace zv::cli

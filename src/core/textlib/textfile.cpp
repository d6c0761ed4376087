#include "textfile.h"

#include "fileerror.h"
#include "rtfreader.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace zv {

QByteArray readDataFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::cannotOpen(path);
    if (file.size() > kMaxDataFileBytes) {
        throw FileError(QStringLiteral("File too large: %1 (%2 bytes, at most %3 are read)")
                            .arg(path)
                            .arg(file.size())
                            .arg(kMaxDataFileBytes));
    }
    return file.readAll();
}

QStringList decodeCp1251Lines(const QByteArray &bytes) {
    QStringDecoder decoder("windows-1251");
    QString text = decoder.decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty() && bytes.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

QStringList readCp1251Lines(const QString &path) { return decodeCp1251Lines(readDataFile(path)); }

QStringList readTextLines(const QString &path) { return readRtfLines(readDataFile(path)); }

QByteArray encodeCp1251Lines(const QStringList &lines) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace zv

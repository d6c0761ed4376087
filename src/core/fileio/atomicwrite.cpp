#include "atomicwrite.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace zv {

bool writeFileAtomically(const QString &path, QByteArrayView bytes, QString *reason) {
    QSaveFile file(path);
    // Unbuffered: a buffered short write (file size limit, full disk) can pass unnoticed and
    // still be committed.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(bytes.data(), bytes.size()) == bytes.size() && file.commit();
    if (!written && reason)
        *reason = file.errorString();
    return written;
}

void removeLeftoverTempFiles(const QString &path) {
    const QFileInfo target(path);
    // The temporary name QSaveFile gives: the file's own name, a dot and six random characters.
    const QRegularExpression leftover(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(target.fileName())));
    const QDir dir = target.absoluteDir();
    const QStringList candidates = dir.entryList({target.fileName() + QStringLiteral(".??????")},
                                                 QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : candidates) {
        const QFileInfo info(dir.filePath(name));
        if (leftover.match(name).hasMatch() && info.isFile() && !info.isSymLink())
            QFile::remove(info.filePath());
    }
}

} // namespace zv

#include "dataroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zv {
namespace {

QString g_override;

QString withSlash(QString dir) {
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// A directory holds the data tree when its Zodiac index is there.
bool holdsDataTree(const QString &dir) { return QFileInfo::exists(dir + QStringLiteral("Зодиак/Зодиак.find")); }

QString defaultRoot() {
    const QString programDir = withSlash(QCoreApplication::applicationDirPath());
    if (holdsDataTree(programDir))
        return programDir;
    const QString installed = withSlash(QDir::cleanPath(programDir + QStringLiteral("../share/zvezdoslov")));
    if (holdsDataTree(installed))
        return installed;
    return programDir;
}

} // namespace

QString dataRoot() {
    if (!g_override.isEmpty())
        return g_override;
    static const QString root = defaultRoot();
    return root;
}

void setDataRoot(const QString &directory) {
    g_override = directory.isEmpty() ? QString() : withSlash(QDir(directory).absolutePath());
}

QString dataPath(const QString &relative) {
    return dataRoot() + QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace zv

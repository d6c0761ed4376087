#include "readingrecord.h"

namespace zv {
namespace {

const QString kMaleDir = QStringLiteral("DataNM\\");
const QString kFemaleDir = QStringLiteral("DataNW\\");

} // namespace

QString ReadingRecord::sign(System system) const {
    switch (system) {
    case System::Zodiac: return zodiakSign;
    case System::China: return chinaSign;
    case System::Maja: return majaSign;
    case System::ZendAvest: return zendAvestSign;
    case System::Druid: return druidSign;
    case System::Vudu: return vuduSign;
    case System::Slav: return slavSign;
    case System::Kelt: return keltSign;
    case System::MaleNames:
    case System::FemaleNames: break;
    }
    return {};
}

void ReadingRecord::setSign(System system, const QString &sign) {
    switch (system) {
    case System::Zodiac: zodiakSign = sign; break;
    case System::China: chinaSign = sign; break;
    case System::Maja: majaSign = sign; break;
    case System::ZendAvest: zendAvestSign = sign; break;
    case System::Druid: druidSign = sign; break;
    case System::Vudu: vuduSign = sign; break;
    case System::Slav: slavSign = sign; break;
    case System::Kelt: keltSign = sign; break;
    case System::MaleNames:
    case System::FemaleNames: break;
    }
}

QString storedNameDir(NameSex sex) {
    switch (sex) {
    case NameSex::Male: return kMaleDir;
    case NameSex::Female: return kFemaleDir;
    case NameSex::None: break;
    }
    return {};
}

std::optional<NameSex> sexOfStoredNameDir(const QString &storedDir) {
    if (storedDir == kMaleDir)
        return NameSex::Male;
    if (storedDir == kFemaleDir)
        return NameSex::Female;
    if (storedDir.isEmpty())
        return NameSex::None;
    return std::nullopt;
}

std::optional<System> nameSystemOf(NameSex sex) {
    switch (sex) {
    case NameSex::Male: return System::MaleNames;
    case NameSex::Female: return System::FemaleNames;
    case NameSex::None: break;
    }
    return std::nullopt;
}

QString nameDirPath(const QString &storedDir) { return QString(storedDir).replace(QLatin1Char('\\'), QLatin1Char('/')); }

bool isPlainFileName(const QString &fileName) {
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) ||
        fileName.contains(QChar(0)))
        return false;
    if (fileName.contains(QLatin1String("..")))
        return false;
    // The base name is what comes before the first "."; "", ".", ".rtf" have none.
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot != 0 && !fileName.isEmpty();
}

} // namespace zv

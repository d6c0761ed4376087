#include "readingrecord.h"

namespace zv {
namespace {

const QString kMaleDir = QStringLiteral("DataNM\\");
const QString kFemaleDir = QStringLiteral("DataNW\\");

const std::pair<System, QString ReadingRecord::*> kSignMembers[] = {
    {System::Zodiac, &ReadingRecord::zodiakSign}, {System::China, &ReadingRecord::chinaSign},
    {System::Maja, &ReadingRecord::majaSign},     {System::ZendAvest, &ReadingRecord::zendAvestSign},
    {System::Druid, &ReadingRecord::druidSign},   {System::Vudu, &ReadingRecord::vuduSign},
    {System::Slav, &ReadingRecord::slavSign},     {System::Kelt, &ReadingRecord::keltSign},
};

// The member that holds a system's sign; none for the name directories.
QString ReadingRecord::*signMember(System system) {
    for (const auto &[owner, member] : kSignMembers) {
        if (owner == system)
            return member;
    }
    return nullptr;
}

} // namespace

QString ReadingRecord::sign(System system) const {
    QString ReadingRecord::*member = signMember(system);
    return member ? this->*member : QString();
}

void ReadingRecord::setSign(System system, const QString &sign) {
    if (QString ReadingRecord::*member = signMember(system))
        this->*member = sign;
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

QString nameDirPath(const QString &storedDir) {
    return QString(storedDir).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool isPlainFileName(const QString &fileName) {
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) || fileName.contains(QChar(0)))
        return false;
    if (fileName.contains(QLatin1String("..")))
        return false;
    // The base name is what comes before the first "."; "", ".", ".rtf" have none.
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot != 0 && !fileName.isEmpty();
}

} // namespace zv

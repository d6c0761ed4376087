#include "families.h"

#include "statictext.h"

namespace zv {
namespace {

constexpr TextFamily kFamilies[] = {
    {u"Зодиак/", u"Зодиак/Зодиак.find", KindZodiak, true},
    {u"Китайский/", u"Китайский/Китайский.find", KindChina, true},
    {u"Майя/", u"Майя/Майя.find", KindMaja, false},
    {u"Вуду/", u"Вуду/Вуду.find", KindVudu, false},
    {u"Друиды/", u"Друиды/Друиды.find", KindDruid, false},
    {u"Древние славяне/", u"Древние славяне/Древние славяне.find", KindSlav, false},
    {u"Кельты/", u"Кельты/Кельты.find", KindTitleOnly, false},
    {u"Зенд-Авесты/", u"Зенд-Авесты/Зенд-Авесты.find", KindZendAvest, false},
    {u"DataNM/", u"DataNM/pskNM.find", KindNames, false},
    {u"DataNW/", u"DataNW/pskNW.find", KindNames, false},
};

QString normalisedDir(QString dir) {
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

} // namespace

std::span<const TextFamily> textFamilies() { return kFamilies; }

const TextFamily *findFamily(const QString &dir) {
    const QString wanted = normalisedDir(dir);
    for (const TextFamily &family : kFamilies) {
        if (staticText(family.dir) == wanted)
            return &family;
    }
    return nullptr;
}

QString catalogueDirOf(const QString &indexPath) {
    qsizetype end = 0;
    while (end < indexPath.size() && indexPath[end] != QLatin1Char('/') && indexPath[end] != QLatin1Char('\\'))
        ++end;
    return indexPath.left(end) + QLatin1Char('/');
}

HoroscopeKind horoscopeKindOfDir(const QString &catalogueDir) {
    const TextFamily *family = findFamily(catalogueDir);
    return family ? family->kind : KindTitleOnly;
}

QString fortuneDir() { return QStringLiteral("Число Имени/"); }

} // namespace zv

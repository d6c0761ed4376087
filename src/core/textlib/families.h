#pragma once

#include <QString>
#include <span>

namespace zv {

// Which heading list a text uses.
enum HoroscopeKind {
    KindTitleOnly = 0, // Celtic flowers, name fortunes
    KindNames = 1,
    KindZodiak = 2,
    KindChina = 3,
    KindDruid = 4,
    KindVudu = 5,
    KindZendAvest = 6,
    KindSlav = 7,
    KindMaja = 8,
};

// One text family of the data tree: its directory (with "/"), its index and its heading kind.
struct TextFamily {
    const char16_t *dir;
    const char16_t *indexFile; // path of the index, relative to the data root
    HoroscopeKind kind;
    bool pictures; // browsed as a strip of pictures rather than a list
};

std::span<const TextFamily> textFamilies();

// The family whose directory is `dir` ("Зодиак", "Зодиак/" or "Зодиак\"), or nullptr.
const TextFamily *findFamily(const QString &dir);

// The directory of the family of an index path: the characters before its first separator, then "/".
QString catalogueDirOf(const QString &indexPath);

// The heading kind of a catalogue directory; a directory of no family gives KindTitleOnly.
HoroscopeKind horoscopeKindOfDir(const QString &catalogueDir);

// Directory of the name fortunes "1.rtf" .. "9.rtf".
QString fortuneDir();

} // namespace zv

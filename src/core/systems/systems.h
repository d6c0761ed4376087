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

// The eight horoscope systems, in the order a reading builds them, and the two halves of the name
// encyclopedia.
enum class System { Zodiac, China, Maja, ZendAvest, Druid, Vudu, Slav, Kelt, MaleNames, FemaleNames };

constexpr int kHoroscopeSystemCount = 8;

// What a reading covers: 0 everything, 1..8 one horoscope system, 9 the name only.
constexpr int kScopeAll = 0;
constexpr int kScopeName = 9;

// Everything the program knows of one system or name directory. Paths are relative to the data root.
struct SystemInfo {
    System system;
    const char16_t *dir;              // "Зодиак/"
    const char16_t *indexFile;        // "Зодиак/Зодиак.find"
    HoroscopeKind kind;               // its heading list
    int scope;                        // the reading scope that covers it alone
    int levelMode;                    // how its headings are levelled in the reading tree
    const char16_t *rootText;         // its root in the reading tree
    const char16_t *progressCaption;  // shown while a reading loads its text
    const char16_t *pictureDir;       // "image/Зодиак/" for the systems with sign pictures, else empty
    const char16_t *catalogueCaption; // the caption of the button that opens its catalogue
    const char16_t *recordKey;        // its member of the reading record ("ZodiakSign"), empty for names

    bool hasPictures() const { return pictureDir[0] != u'\0'; }
    // The Zodiac and Chinese texts list their headings in a file named after the sign.
    bool readsHeadingFile() const { return kind == KindZodiak || kind == KindChina; }
};

// All ten rows, the horoscope systems first in reading order.
std::span<const SystemInfo> systems();
// The eight horoscope systems in reading order.
std::span<const SystemInfo> horoscopeSystems();
const SystemInfo &systemInfo(System system);

// The row whose directory is `dir` ("Зодиак", "Зодиак/" or "Зодиак\"), or nullptr.
const SystemInfo *findSystemByDir(const QString &dir);

// Whether a reading of `scope` includes the horoscope system `system`.
bool scopeIncludes(int scope, System system);

// The root of the name fortune in a reading tree, and the directory of the fortunes "1.rtf" .. "9.rtf".
QString fortuneRootText();
QString fortuneDir();

// Shorthands for the rows' texts as QStrings.
QString dirOf(System system);
QString rootTextOf(System system);

} // namespace zv

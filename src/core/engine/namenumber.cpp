#include "namenumber.h"

#include <array>

namespace zv {
namespace {

// Values of а..я in alphabetical order (ё is outside this range and counts 0).
constexpr std::array<int, 32> kLetterValues{
    1, 2, 6, 3, 4, 5, 2, 7, // а б в г д е ж з
    1, 0, 2, 2, 4, 5, 7, 8, // и й к л м н о п
    2, 3, 4, 6, 8, 5, 3, 7, // р с т у ф х ц ч
    2, 9, 0, 1, 1, 6, 2, 7, // ш щ ъ ы ь э ю я
};

} // namespace

int nameLetterValue(QChar c) {
    const char16_t lower = c.toLower().unicode();
    if (lower < u'а' || lower > u'я')
        return 0;
    return kLetterValues[size_t(lower - u'а')];
}

int computeNameNumber(const QString &name) {
    int sum = 0;
    for (QChar c : name)
        sum += nameLetterValue(c);
    const int r = sum % 9;
    return r == 0 ? 9 : r;
}

} // namespace zv

#pragma once

#include <QString>
#include <array>

namespace zv {

// The digit text of a birth date: day, month, year and the four working numbers, written
// one after the other without leading zeros.
QString buildSquareDigits(int day, int month, int year);

// The rating of one trait: how often its digit occurs and the picture and phrase that count
// earns. `caption` carries the label's accelerator "&".
struct TraitRating {
    int digit = 0;
    QString caption;
    int count = 0;
    int picture = 0;
    QString hint;
};

// Rates the nine traits of a digit text, in digit order. The character 0 counts for no trait.
std::array<TraitRating, 9> rateSquare(const QString &digits);

// The star picture of a rating, relative to the data root: "image/звезда3.bmp".
QString starPicturePath(int picture);

} // namespace zv

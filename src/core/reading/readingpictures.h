#pragma once

#include "reading.h"

namespace zv {

// The picture of a sign of a system with pictures: "image/Зодиак/Овен.jpg", its hint the sign.
SignPicture loadSignPicture(System system, const QString &sign);

// The star picture of each trait's rating, each file read once.
std::array<StarPicture, 9> loadStarPictures(const std::array<TraitRating, 9> &traits);

} // namespace zv

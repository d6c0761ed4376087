#pragma once

#include <QString>

namespace zv {
struct ReadingWorking;
}

namespace zv::cli {

// The working of a reading as one JSON object: the square (numbers, digits, 3×3 grid, sum lines), the name
// number (letters and their values, sum, number, lines; null without a name step) and every sign's rule.
QString workingJson(const ReadingWorking &working);

} // namespace zv::cli

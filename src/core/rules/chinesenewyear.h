#pragma once

#include <QDate>

namespace zv {

// The day the Chinese year that starts in `gregorianYear` begins (its first month's first day), in
// China's time (UTC+8), by ICU's Chinese calendar, for the years of the birth-date range and one
// either side (1899 to 2101). The dates are computed when the program is built; an invalid date for
// any other year.
QDate chineseNewYear(int gregorianYear);

// The Gregorian year whose Chinese year holds `date`: the date's year, or the one before it for a
// date before that year's Chinese New Year.
int chineseYearOf(const QDate &date);

} // namespace zv

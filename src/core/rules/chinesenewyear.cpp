#include "chinesenewyear.h"

#include "core/calendars/birthdates.h"

#include <iterator>

namespace zv {
namespace {

struct NewYearDate {
    int year;
    int month;
    int day;
};

// Dates before the first year's New Year belong to the year before it.
constexpr int kFirstYear = kBirthDateRange.firstYear - 1;
constexpr int kLastYear = kBirthDateRange.lastYear + 1;

constexpr NewYearDate kNewYears[] = {
#include "chinesenewyears.inc"
};
static_assert(std::size(kNewYears) == kLastYear - kFirstYear + 1 && kNewYears[0].year == kFirstYear,
              "the generated table must span the birth-date range and a year either side");

} // namespace

QDate chineseNewYear(int gregorianYear) {
    if (gregorianYear < kFirstYear || gregorianYear > kLastYear)
        return {};
    const NewYearDate &date = kNewYears[gregorianYear - kFirstYear];
    return QDate(date.year, date.month, date.day);
}

int chineseYearOf(const QDate &date) {
    const QDate newYear = chineseNewYear(date.year());
    return newYear.isValid() && date < newYear ? date.year() - 1 : date.year();
}

} // namespace zv

// Writes the table of Chinese New Year dates the program uses, from ICU's Chinese calendar, as C++
// initialisers: one "{year, month, day}," line a year. Run by the build, so the program itself needs
// no ICU: computing the table at run time cost a first reading some twenty milliseconds, and the
// library's pages were a tenth of the program's memory.
//   zvezdoslov-chinesenewyears FIRST_YEAR LAST_YEAR OUTPUT_FILE
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr double kMsPerDay = 86400000.0;
constexpr double kChinaOffsetMs = 8 * 3600 * 1000.0;

// Days since 1 January 1970 of a Gregorian date, and back (Howard Hinnant's civil-date algorithms).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int &year, unsigned &month, unsigned &day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

std::unique_ptr<icu::Calendar> chineseCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    // The calendar adopts the zone: China's standard time, without summer time.
    auto *china = new icu::SimpleTimeZone(int32_t(kChinaOffsetMs), icu::UnicodeString(u"UTC+08:00"));
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(china, icu::Locale("root@calendar=chinese"), status));
    return U_FAILURE(status) ? nullptr : std::move(calendar);
}

// The first day of the Chinese year that begins in `gregorianYear`, as days since 1970, or false.
bool newYear(icu::Calendar &calendar, int gregorianYear, long long &days) {
    // Noon of 1 July in China lies inside the Chinese year that began in January or February.
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(double(daysFromCivil(gregorianYear, 7, 1)) * kMsPerDay + 4 * 3600 * 1000.0, status);
    calendar.set(UCAL_MONTH, 0);
    calendar.set(UCAL_IS_LEAP_MONTH, 0);
    calendar.set(UCAL_DATE, 1);
    const UDate start = calendar.getTime(status);
    if (U_FAILURE(status))
        return false;
    days = static_cast<long long>(std::floor((start + kChinaOffsetMs) / kMsPerDay));
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FIRST_YEAR LAST_YEAR OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    const int first = std::atoi(argv[1]);
    const int last = std::atoi(argv[2]);
    const std::unique_ptr<icu::Calendar> calendar = chineseCalendar();
    if (!calendar || first > last) {
        std::fprintf(stderr, "%s: no Chinese calendar in ICU, or no years\n", argv[0]);
        return 1;
    }
    std::string table = "// Written by zvezdoslov-chinesenewyears from ICU's Chinese calendar.\n";
    for (int year = first; year <= last; ++year) {
        long long days = 0;
        if (!newYear(*calendar, year, days)) {
            std::fprintf(stderr, "%s: ICU has no New Year for %d\n", argv[0], year);
            return 1;
        }
        int y = 0;
        unsigned m = 0, d = 0;
        civilFromDays(days, y, m, d);
        table += "{" + std::to_string(y) + ", " + std::to_string(m) + ", " + std::to_string(d) + "},\n";
    }
    std::FILE *out = std::fopen(argv[3], "w");
    if (!out || std::fputs(table.c_str(), out) < 0 || std::fclose(out) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}

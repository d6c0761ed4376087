#include "signlookup.h"

#include "signtables.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

const qint64 kSerialOriginJulianDay = QDate(1899, 12, 30).toJulianDay();

void shortenFebruaryRow(std::span<SignPeriod> calendar, size_t row) {
    if (row < calendar.size() && calendar[row].endMonth == 2 && calendar[row].endDay == 29)
        calendar[row].endDay = 28;
}

QString signAt(std::span<const char16_t *const> signs, int index) {
    return staticText(signs[size_t(index) % signs.size()]);
}

} // namespace

int daySerial(const QDate &date) { return int(date.toJulianDay() - kSerialOriginJulianDay); }

int wholeDays(double serial) { return int(std::floor(serial)); }

QDate dateOfSerial(int serial) { return QDate::fromJulianDay(kSerialOriginJulianDay + serial); }

int tableDate(int day, int month, int year) {
    // Days from 1 March of year 0 in the proleptic Gregorian calendar (H. Hinnant's days_from_civil),
    // cheap enough for the many rows a lookup examines.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr int kDaysFromEpochToSerialOrigin = 693899; // day 0 of the serial count, 30 December 1899
    return era * 146097 + dayOfEra - kDaysFromEpochToSerialOrigin;
}

YearCalendars calendarsForYear(int year) {
    YearCalendars calendars;
    std::ranges::copy(zodiakCalendar(), calendars.zodiak.begin());
    std::ranges::copy(druidCalendar(), calendars.druid.begin());
    std::ranges::copy(vuduCalendar(), calendars.vudu.begin());
    std::ranges::copy(keltCalendar(), calendars.kelt.begin());
    if (!QDate::isLeapYear(year)) {
        shortenFebruaryRow(calendars.vudu, 5);
        shortenFebruaryRow(calendars.kelt, 5);
        shortenFebruaryRow(calendars.druid, 12);
    }
    return calendars;
}

QString findPeriodSign(std::span<const SignPeriod> calendar, int birthSerial, int birthYear,
                       const RowObserver &observer) {
    for (const SignPeriod &row : calendar) {
        const int start = tableDate(row.startDay, row.startMonth, birthYear);
        const int end = tableDate(row.endDay, row.endMonth, birthYear);
        const bool matched = start <= birthSerial && birthSerial <= end;
        if (observer)
            observer(matched);
        if (matched)
            return row.signName();
    }
    return {};
}

QString zodiakSign(const YearCalendars &calendars, int birthSerial, int birthYear, const RowObserver &observer) {
    const QString sign = findPeriodSign(calendars.zodiak, birthSerial, birthYear, observer);
    return sign.isEmpty() ? QStringLiteral("Козерог") : sign;
}

QString druidSign(const YearCalendars &calendars, int birthSerial, int birthYear, const RowObserver &observer) {
    const QString sign = findPeriodSign(calendars.druid, birthSerial, birthYear, observer);
    return sign.isEmpty() ? QStringLiteral("Яблоня") : sign;
}

QString chinaSign(int birthYear) { return signAt(chinaSigns(), birthYear % 12); }

QString zendAvestSign(int birthYear) { return signAt(zendAvestSigns(), birthYear % 32); }

QString slavSign(int birthMonth) { return nominativeMonthName(birthMonth); }

MajaCount majaCount(int birthSerial) {
    MajaCount count{.serial = birthSerial};
    count.dayOfCycle = birthSerial % 260;
    count.step = (count.dayOfCycle + 5) % 20;
    count.index = (count.step + 5) % 20;
    return count;
}

int majaIndex(int birthSerial) { return majaCount(birthSerial).index; }

QString majaSign(int birthSerial) { return signAt(majaSigns(), majaIndex(birthSerial)); }

BirthSigns signsForDate(const QDate &birthDate) {
    const int year = birthDate.year();
    const int serial = daySerial(birthDate);
    const YearCalendars calendars = calendarsForYear(year);
    BirthSigns signs;
    signs.zodiak = zodiakSign(calendars, serial, year);
    signs.china = chinaSign(year);
    signs.zendAvest = zendAvestSign(year);
    signs.maja = majaSign(serial);
    signs.druid = druidSign(calendars, serial, year);
    signs.vudu = findPeriodSign(calendars.vudu, serial, year);
    signs.slav = slavSign(birthDate.month());
    signs.kelt = findPeriodSign(calendars.kelt, serial, year);
    return signs;
}

} // namespace zv

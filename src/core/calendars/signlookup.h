#pragma once

#include "signperiod.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <span>

namespace zv {

// Whole days since 30 December 1899: 1 January 1900 is 2, 1 January 2000 is 36526.
int daySerial(const QDate &date);
// The whole days of a serial date that may carry a time of day as a fraction.
int wholeDays(double serial);
QDate dateOfSerial(int serial);

// The serial of a calendar day in the given year. Days past the end of the month roll over,
// so the function never fails.
int tableDate(int day, int month, int year);

// The four date-range calendars of one reading, adjusted for its birth year: in a year that is
// not a leap year the three rows that end on 29 February end on the 28th.
struct YearCalendars {
    std::array<SignPeriod, 12> zodiak;
    std::array<SignPeriod, 40> druid;
    std::array<SignPeriod, 36> vudu;
    std::array<SignPeriod, 36> kelt;
};
YearCalendars calendarsForYear(int year);

// Told of every row examined: false for each row before the match, true for the match.
using RowObserver = std::function<void(bool matched)>;

// The sign of the first row whose range, placed in the birth year, contains the birth date
// (bounds inclusive), or the empty text. Ranges across New Year never match.
QString findPeriodSign(std::span<const SignPeriod> calendar, int birthSerial, int birthYear,
                       const RowObserver &observer = {});

// The eight signs of one birth date.
struct BirthSigns {
    QString zodiak;
    QString china;
    QString zendAvest;
    QString maja;
    QString druid;
    QString vudu;
    QString slav;
    QString kelt;
};

QString zodiakSign(const YearCalendars &calendars, int birthSerial, int birthYear, const RowObserver &observer = {});
QString druidSign(const YearCalendars &calendars, int birthSerial, int birthYear, const RowObserver &observer = {});
QString chinaSign(int birthYear);
QString zendAvestSign(int birthYear);
QString slavSign(int birthMonth);
QString majaSign(int birthSerial);
int majaIndex(int birthSerial);

// The steps of the Maya rule: the day count D, D mod 260, i = (D mod 260 + 5) mod 20 and the sign's
// index (i + 5) mod 20.
struct MajaCount {
    int serial = 0;
    int dayOfCycle = 0;
    int step = 0;
    int index = 0;
};
MajaCount majaCount(int birthSerial);

BirthSigns signsForDate(const QDate &birthDate);

} // namespace zv

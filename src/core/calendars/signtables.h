#pragma once

#include "signperiod.h"

#include <QString>
#include <span>

namespace zv {

// The constant calendars and sign lists of the eight horoscope systems. Row order is data:
// lookups take the first row that matches.
std::span<const SignPeriod> zodiakCalendar(); // 12 rows
std::span<const SignPeriod> druidCalendar();  // 40 rows
std::span<const SignPeriod> vuduCalendar();   // 36 rows
std::span<const SignPeriod> keltCalendar();   // 36 rows

std::span<const char16_t *const> chinaSigns();     // 12 names, index = year mod 12
std::span<const char16_t *const> zendAvestSigns(); // 32 names, index = year mod 32
std::span<const char16_t *const> majaSigns();      // 20 names, index from the day count

// Month names for 1..12; any other number gives the empty text. The genitive of May is "Майя".
QString nominativeMonthName(int month);
QString genitiveMonthName(int month);

// Index of the first row / entry whose name equals `name` exactly, or -1.
int findPeriodRow(std::span<const SignPeriod> calendar, const QString &name);
int findSignIndex(std::span<const char16_t *const> signs, const QString &name);

// Browsing captions: "С 21 Марта по 20 Апреля" and "Года: 1965, 1977, 1989, 2001."
QString periodCaption(const SignPeriod &row);
QString chinaYearsCaption(int index);
QString zendAvestYearsCaption(int index);

} // namespace zv

// The toolkit's formatting functions: dates, clock times and durations with translated unit
// texts, shortened and grouped numbers, a screen-area test and two map tests.
//
// A two-character field is a number's decimal text cut to its first two characters and padded on
// the left with "0": 5 → "05", 123 → "12", 5.5 → "5.". Nearest whole numbers take halves upwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "qvlib/value.h"

namespace pellux::common::helper {

// {year, month, day, hour, min, sec} of the wall-clock time t (seconds) in local time.
Value toClientTime(std::int64_t t);
// "day.month.year", without leading zeros.
std::string dateToString(const Value& date);
// "hh:mm" or, with seconds, "hh:mm:ss" of a date record; parts below 0 count as 0.
std::string timeToString(const Value& date, bool withSeconds);
// The date and the time without seconds of the wall-clock time t, joined by a blank.
std::string serverTimeToString(std::int64_t t);
// Three two-character fields joined by ":"; parts below 0 count as 0: (100, 5, 7) → "10:05:07".
std::string hmsToTime(double hours, double minutes, double seconds);
// "dd.mm.year": day and month as two-character fields (below 0 as 0), the year unchanged.
std::string ymdToDate(double year, double month, double day);

// A duration as "hh:mm:ss" (hours get a leading "0" below 10 and are never cut: 100 hours give
// "100:00:00"); at or above `dayThreshold` days, the number of days with one decimal in the
// day text ("#days# Days" / "#days# Day" in the long form, "#days#d" in the short one). Negative
// seconds count as 0.
std::string secToTime(double seconds, std::optional<double> dayThreshold = std::nullopt, bool longForm = false);
// Whole days in the day text at or above the threshold, else whole hours ("#hours# Hours").
std::string secToHoursAndDays(double seconds, std::optional<double> dayThreshold = std::nullopt,
                              bool longForm = false);

// Whether (x, y) lies strictly inside the content area widened by the margins.
bool isInScreen(double x, double y, double marginX, double marginY);
bool isMapEmpty(const Value& map);
// True when no value of the map differs from 0 (also for a missing or empty map).
bool areMapValuesZero(const Value& map);

// A number of at least 10000 (or a text that reads as one) as thousands with one decimal and
// "k" (123456 → "123.5k"); anything else comes back unchanged.
Value trimValue(const Value& value);
// The value's text (0 when missing) with the separator between the thousands of its leading
// digits: 1234567 → "1.234.567", -1234 → "-1.234", 1234.5 → "1.234.5". The separator is the text
// of "THOUSANDS_SEPARATOR" when the string tables have one, else the text of ".".
std::string thousandsSeparate(const Value& value);
// The leading run of digits of `text` (after a minus) grouped by threes from its right end with
// `separator`, in one pass: an empty separator leaves the text as it is.
std::string groupThousands(const std::string& text, const std::string& separator);

}  // namespace pellux::common::helper

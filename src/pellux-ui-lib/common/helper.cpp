/*
 * Turns times, durations and numbers into display text, and tests areas and maps. Date records
 * flow from `toClientTime` into the string functions, which read them through `field`, so a
 * missing part prints as 0. The duration functions first round to whole seconds and then choose
 * between days and smaller units. No state is kept; unit words and the thousands separator come
 * from the translation lookup `_T`.
 */
#include "pellux-ui-lib/common/helper.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include "platform/display/stage.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/utils/valuetext.h"

namespace pellux::common::helper {

namespace {

using qvlib::utils::numberText;

double rnd(double v) { return std::floor(v + 0.5); }

std::string twoChars(double v) {
    std::string text = numberText(v).substr(0, 2);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

double field(const Value& date, const char* name) {
    const Value* value = date.is_object() && date.contains(name) ? &date[name] : nullptr;
    return value && value->is_number() ? value->get<double>() : 0;
}

std::string dayText(double days, bool longForm) {
    const Value vars = {{"days", numberText(days)}};
    if (!longForm) return _T("#days#d", vars);
    return _T(days > 1 ? "#days# Days" : "#days# Day", vars);
}

// Rounding comes before splitting into units, so 59.6 seconds become 60 and print as "00:01:00",
// not "00:00:60".
double wholeSeconds(double seconds) { return std::max(0.0, rnd(seconds)); }

// Without a threshold days are never used; a threshold of 2 starts them at 172800 seconds.
bool atDays(double s, std::optional<double> dayThreshold) { return dayThreshold && s >= 86400 * *dayThreshold; }

}  // namespace

Value toClientTime(std::int64_t t) {
    const std::time_t time = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&time, &local);
    // `std::tm` counts years from 1900 and months from 0, hence the two corrections.
    return {{"year", local.tm_year + 1900}, {"month", local.tm_mon + 1}, {"day", local.tm_mday},
            {"hour", local.tm_hour},        {"min", local.tm_min},       {"sec", local.tm_sec}};
}

std::string dateToString(const Value& date) {
    return numberText(field(date, "day")) + "." + numberText(field(date, "month")) + "." +
           numberText(field(date, "year"));
}

std::string timeToString(const Value& date, bool withSeconds) {
    std::string text =
        twoChars(std::max(0.0, field(date, "hour"))) + ":" + twoChars(std::max(0.0, field(date, "min")));
    if (withSeconds) text.append(":").append(twoChars(std::max(0.0, field(date, "sec"))));
    return text;
}

std::string serverTimeToString(std::int64_t t) {
    const Value date = toClientTime(t);
    return dateToString(date) + " " + timeToString(date, false);
}

std::string hmsToTime(double hours, double minutes, double seconds) {
    return twoChars(std::max(0.0, hours)) + ":" + twoChars(std::max(0.0, minutes)) + ":" +
           twoChars(std::max(0.0, seconds));
}

std::string ymdToDate(double year, double month, double day) {
    return twoChars(std::max(0.0, day)) + "." + twoChars(std::max(0.0, month)) + "." + numberText(year);
}

std::string secToTime(double seconds, std::optional<double> dayThreshold, bool longForm) {
    const double s = wholeSeconds(seconds);
    // 8640 seconds are a tenth of a day, so rounding there keeps one decimal: 100000 seconds give
    // 11.57, then 12, then 1.2 days.
    if (atDays(s, dayThreshold)) return dayText(rnd(s / 8640) / 10, longForm);
    const double hours = std::floor(s / 3600);
    // `twoChars` would cut 100 hours to "10", so the hours are padded by hand.
    const std::string hourText = std::string(hours < 10 ? "0" : "").append(numberText(hours));
    return hourText + ":" + twoChars(std::fmod(std::floor(s / 60), 60)) + ":" + twoChars(std::fmod(s, 60));
}

std::string secToHoursAndDays(double seconds, std::optional<double> dayThreshold, bool longForm) {
    const double s = wholeSeconds(seconds);
    if (atDays(s, dayThreshold)) return dayText(rnd(s / 86400), longForm);
    return _T("#hours# Hours", {{"hours", numberText(std::floor(s / 3600))}});
}

bool isInScreen(double x, double y, double marginX, double marginY) {
    using platform::display::Stage;
    return -marginX < x && x < Stage::contentWidth + marginX && -marginY < y && y < Stage::contentHeight + marginY;
}

bool isMapEmpty(const Value& map) { return !(map.is_object() || map.is_array()) || map.empty(); }

bool areMapValuesZero(const Value& map) {
    if (isMapEmpty(map)) return true;
    // Only numbers can be zero here; a text "0" makes the result false.
    return std::all_of(map.begin(), map.end(), [](const Value& v) { return v.is_number() && v.get<double>() == 0; });
}

Value trimValue(const Value& value) {
    std::optional<double> number;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        // The number must use up the whole text, so "12000x" is left alone; an empty text also
        // ends where it begins and needs its own test.
        if (!text.empty() && end == text.c_str() + text.size()) number = parsed;
    }
    if (!number || *number < 10000) return value;
    // Dividing by 100, rounding and dividing by 10 keeps one decimal: 123456 becomes 1234.56, 1235
    // and then 123.5.
    return numberText(rnd(*number / 100) / 10) + "k";
}

std::string thousandsSeparate(const Value& value) {
    std::string separator = _T("THOUSANDS_SEPARATOR");
    // A lookup that returns its own key means that the tables have no such text.
    if (separator == "THOUSANDS_SEPARATOR") separator = _T(".");
    return groupThousands(value.is_null() ? "0" : qvlib::utils::valueText(value), separator);
}

std::string groupThousands(const std::string& text, const std::string& separator) {
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    std::size_t end = first;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    std::string grouped = text.substr(0, first);
    for (std::size_t at = first; at < end; ++at) {
        // A separator goes in wherever a multiple of three digits remains: in 1234567, before the
        // 2 with six left and before the 5 with three left.
        if (at > first && (end - at) % 3 == 0) grouped += separator;
        grouped += text[at];
    }
    return grouped + text.substr(end);
}

}  // namespace pellux::common::helper

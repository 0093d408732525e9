/*
 * Breaks second counts into days, hours, minutes and seconds and renders them as a short
 * translated text or as a clock-style countdown. `splitTime` does the arithmetic for both;
 * `getTimeText` first converts the server timestamp to device time and subtracts the wall clock.
 */
#include "util/time.h"

#include <cmath>
#include <cstdio>

#include "platform/runtime/runtime.h"
#include "qvlib/loca/localizationmanager.h"
#include "server/server.h"

namespace util::time {

namespace {

struct Step {
    std::optional<double> quotient;
    double remainder;
};

Step divide(std::optional<double> value, double unit) {
    // A value below one unit, negative ones included, stays whole in the remainder and leaves the
    // quotient absent, which ends the chain in `splitTime`.
    if (value && *value >= unit) {
        const double quotient = std::floor(*value / unit);
        return {quotient, *value - quotient * unit};
    }
    return {std::nullopt, value.value_or(0)};
}

std::string part(double amount, const std::string& unit) {
    Value vars = {{"amount", amount}, {"timeUnit", unit}};
    return _T("#amount##timeUnit#", vars);
}

bool positive(const std::optional<double>& amount) { return amount && *amount > 0; }

}  // namespace

Split splitTime(double seconds) {
    // For 3725 seconds this gives 62 minutes and 5 seconds, the next step 1 hour and 2 minutes,
    // and the last leaves 1 hour with days absent.
    const Step minutes = divide(seconds, 60);
    Split split;
    split.seconds = minutes.remainder;
    if (!minutes.quotient) return split;
    const Step hours = divide(minutes.quotient, 60);
    split.minutes = hours.remainder;
    if (!hours.quotient) return split;
    const Step days = divide(hours.quotient, 24);
    split.hours = days.remainder;
    split.days = days.quotient;
    return split;
}

std::string time2string(double seconds) {
    const Split split = splitTime(seconds);
    const bool noDays = !positive(split.days);
    const bool noHours = !positive(split.hours);
    std::string text;
    if (positive(split.days)) text += part(*split.days, _T("d"));
    if (positive(split.hours)) text += part(*split.hours, _T("h"));
    // Minutes appear only without days and seconds only without days or hours, even when the unit
    // between is zero: 3605 seconds give the hour part alone.
    if (noDays && positive(split.minutes)) text += part(*split.minutes, _T("m"));
    if (noDays && noHours && split.seconds > 0) text += part(split.seconds, _T("s"));
    return text;
}

double convertServerToLocalTime(double timestamp) {
    return server::ServerInterface::getInstance().convertServerToLocalTime(timestamp);
}

std::string getTimeText(double timestamp, const std::function<void()>& onFinished) {
    const double now = static_cast<double>(platform::runtime::Runtime::getInstance().wallClockSeconds());
    const Split split = splitTime(convertServerToLocalTime(timestamp) - now);
    // A passed timestamp gives a negative difference, which `splitTime` leaves in seconds. Exactly
    // 0 is not finished yet and prints as 0:00:00.
    if (split.seconds < 0) {
        if (onFinished) onFinished();
        return _T("FINISHED");
    }
    // Fractions are cut off, so 59.9 seconds show as 59, and absent units print as 0.
    const auto whole = [](const std::optional<double>& amount) { return static_cast<long long>(amount.value_or(0)); };
    char buffer[64];
    if (split.days) {
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld:%02lld", whole(split.days), whole(split.hours),
                      whole(split.minutes), whole(split.seconds));
    } else {
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", whole(split.hours), whole(split.minutes),
                      whole(split.seconds));
    }
    return buffer;
}

}  // namespace util::time

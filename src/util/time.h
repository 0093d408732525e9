// Durations and countdowns as text. Backend timestamps are server seconds; they are converted
// to device time by the backend client before any difference is taken.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace util::time {

// A duration split into units; a larger unit is absent when the duration does not reach one.
struct Split {
    double seconds = 0;
    std::optional<double> minutes;
    std::optional<double> hours;
    std::optional<double> days;
};

Split splitTime(double seconds);
// At most two units: days and hours, hours and minutes, or minutes and seconds; "" for 0.
std::string time2string(double seconds);
double convertServerToLocalTime(double timestamp);
// "H:MM:SS" (or "D:HH:MM:SS") until the server timestamp; after it the "FINISHED" text, and
// onFinished is called on every such call.
std::string getTimeText(double timestamp, const std::function<void()>& onFinished = {});

}  // namespace util::time

/*
 * Hands console and file lines straight to the platform, replays collected lines through a
 * temporary console sink, and counts error reports against a quota that a repeating timer clears.
 */
#include "qvlib/logging/sinks.h"

#include "platform/files/files.h"
#include "platform/log.h"

namespace qvlib::logging {

void StdOutLogger::log(const std::string& line) { platform::writeLine(platform::LogLevel::info, line); }

void FileLogger::log(const std::string& line) {
    platform::files::Files::getInstance().append(platform::files::BaseDir::documents, fileName_, line + "\n");
}

void UnitTestLogger::print() const {
    StdOutLogger console;
    for (const auto& line : lines_) console.log(line);
}

TrackingErrorLogger::TrackingErrorLogger(SendEvent logCustomEvent)
    : logCustomEvent_(std::move(logCustomEvent)) {
    lifetime_.repeatWithDelay(windowMs, 0, *this, &TrackingErrorLogger::resetTrackingAttempts);
}

void TrackingErrorLogger::log(const std::string& line) {
    // Lines beyond the quota are dropped, not queued: of seven in one window, the last two are
    // never sent.
    if (attempts_ >= maxAttempts) return;
    ++attempts_;
    if (logCustomEvent_) logCustomEvent_("error.critical", Value{{"message", line}});
}

}  // namespace qvlib::logging

/*
 * Joins log parts into one line and passes it to the sinks. The build kind decides the path: in
 * debug builds lines go through deliver(), and err() and failed assertions then throw; in release
 * builds failed assertions go to reportToTracker() and the other lines are dropped. Aspects are
 * single bits found by name, and logmsg() needs both a high enough caller level and an enabled
 * aspect.
 */
#include "qvlib/logging/debuglogger.h"

#include <ctime>

#include "build_flags.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/logging/sinks.h"

namespace qvlib::logging {

namespace {

constexpr const char* builtinAspects[] = {
    "ASPECT_INIT",         "ASPECT_EVENTS",       "ASPECT_INPUT",     "ASPECT_SHUTDOWN",
    "ASPECT_RENDERING",    "ASPECT_OBJECTCREATION", "ASPECT_COLLISION", "ASPECT_NETWORK",
    "ASPECT_INVITATIONS",  "ASPECT_LOCALIZATION", "ASPECT_AUDIO",     "ASPECT_SAVEGAME",
    "ASPECT_TRACKING",     "ASPECT_GOTD",
};

constexpr const char* redSequence = "\x1b[31m";
constexpr const char* resetSequence = "\x1b[0m";

using DebugLoggerSlot = platform::Singleton<DebugLogger>;

std::string timeOfDay() {
    const std::time_t now = platform::runtime::Runtime::getInstance().wallClockSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    // The time takes 8 characters and a terminator, so 16 bytes leave room.
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

std::vector<Value> prefixed(const char* prefix, LogParts parts) {
    // The elements of an initializer_list are const, so the parts are copied behind the prefix.
    std::vector<Value> all{prefix};
    all.insert(all.end(), parts.begin(), parts.end());
    return all;
}

}  // namespace

DebugLogger& DebugLogger::getInstance() {
    return DebugLoggerSlot::get([] { return new DebugLogger(); });
}

void DebugLogger::resetForTests() { DebugLoggerSlot::reset(); }

DebugLogger::DebugLogger() : debugBuild_(!build_flags::release) {
    sinks_.push_back(std::make_shared<StdOutLogger>());
    // Numbers follow the order of the table: the first name gets 1, the second 2, the third 4.
    // Registering does not enable an aspect, so none prints until enableLoggingForAspects() is
    // called.
    for (const char* name : builtinAspects) addAspect(name);
}

void DebugLogger::setLogger(std::shared_ptr<LogSink> sink) {
    // The list is cleared even when the new sink is null, which leaves the logger without any
    // sink.
    sinks_.clear();
    addLogger(std::move(sink));
}

void DebugLogger::addLogger(std::shared_ptr<LogSink> sink) {
    if (sink) sinks_.push_back(std::move(sink));
}

void DebugLogger::enableErrorTracking(std::shared_ptr<TrackingErrorLogger> tracker) {
    // The build kind is checked at the time of this call, so a tracker passed while the debug flag
    // is set is not kept, even if the flag is cleared later.
    if (debugBuild_) return;
    errorTracker_ = std::move(tracker);
}

std::string DebugLogger::join(const std::vector<Value>& parts) const {
    std::string line;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) line += ' ';
        const Value& part = parts[i];
        line += part.is_structured() ? dump(part, maxRecursionDepth_) : textForm(part);
    }
    return line;
}

std::string DebugLogger::deliver(const std::vector<Value>& parts) {
    const std::string line = join(parts);
    // The loop runs over a copy, so a sink that adds or replaces sinks from its log() does not
    // disturb the iteration; the change applies from the next line on.
    const auto sinks = sinks_;
    for (const auto& sink : sinks) sink->log(line);
    return line;
}

std::optional<std::string> DebugLogger::msg(LogParts parts) {
    if (!debugBuild_) return std::nullopt;
    return deliver(std::vector<Value>(parts));
}

void DebugLogger::markRed() {
    if (!colors_ || !platform::colourAllowed(stdout)) return;
    deliver({redSequence});
    deliver({resetSequence});
}

void DebugLogger::warn(LogParts parts) {
    if (!debugBuild_) return;
    deliver(prefixed("WARNING:", parts));
    markRed();
}

void DebugLogger::err(LogParts parts) {
    if (!debugBuild_) return;
    // The line reaches the sinks before the throw, so it is logged even when a caller catches the
    // error. The error carries the same text, prefix included.
    const std::string line = deliver(prefixed("ERROR:", parts));
    markRed();
    throw LoggerError(line);
}

void DebugLogger::reportToTracker(LogParts parts) {
    // Without a tracker a failed assertion in a release build leaves no trace, not even in the
    // sinks.
    if (!errorTracker_) return;
    const std::string line = join(std::vector<Value>(parts));
    const auto sinks = sinks_;
    for (const auto& sink : sinks) sink->log(line);
    errorTracker_->log("ERROR" + line);
}

void DebugLogger::assertThat(bool condition, LogParts parts) {
    if (condition) return;
    if (!debugBuild_) {
        reportToTracker(parts);
        return;
    }
    deliver(prefixed("ASSERT FAILED:", parts));
    markRed();
    throw LoggerError("");
}

bool DebugLogger::verify(bool condition, LogParts parts, std::source_location where) {
    // In debug builds a false condition ends in a throw, so a caller's handling of a false result
    // runs only in release builds.
    if (condition) return condition;
    if (!debugBuild_) {
        reportToTracker(parts);
        return condition;
    }
    const std::string line = deliver(prefixed("ASSERT FAILED:", parts));
    markRed();
    throw LoggerError(std::string(where.file_name()) + ":" + std::to_string(where.line()) + ": " + line);
}

void DebugLogger::enableLoggingForAspects(const std::vector<Aspect>& aspects) {
    enabled_.insert(aspects.begin(), aspects.end());
}

void DebugLogger::disableLoggingForAspects(const std::vector<Aspect>& aspects) {
    for (Aspect aspect : aspects) enabled_.erase(aspect);
}

Aspect DebugLogger::addAspect(const std::string& name) {
    // The shift counts registrations, repeated names included: after the 14 built-in aspects the
    // next one gets 1 << 14, which is 16384. Aspect has 64 bits, so registered_ must be below 64
    // here.
    const Aspect number = Aspect{1} << registered_++;
    // A name registered again moves to the new number, which starts out disabled; the old number
    // keeps its name and its enabled state.
    aspectsByName_[name] = number;
    namesByAspect_[number] = name;
    return number;
}

Aspect DebugLogger::aspect(const std::string& name) const {
    const auto it = aspectsByName_.find(name);
    return it == aspectsByName_.end() ? 0 : it->second;
}

void DebugLogger::logmsg(std::optional<int> callerLevel, Aspect aspect, int lineLevel, LogParts parts) {
    // For a line of level 3, a caller at 3 or 5 passes and one at 2 does not.
    if (!callerLevel || *callerLevel < lineLevel || !isEnabled(aspect)) return;
    std::vector<Value> all{timeOfDay(), " ( " + namesByAspect_[aspect] + " ): "};
    all.insert(all.end(), parts.begin(), parts.end());
    if (debugBuild_) deliver(all);
}

void DebugLogger::logmsg(std::optional<int> callerLevel, const std::vector<Aspect>& aspects, int lineLevel,
                         LogParts parts) {
    if (!callerLevel || *callerLevel < lineLevel || aspects.empty()) return;
    bool anyEnabled = false;
    std::string names;
    for (Aspect aspect : aspects) {
        anyEnabled = anyEnabled || isEnabled(aspect);
        // find() leaves the map unchanged for an unregistered number, which adds just a blank to
        // the names.
        const auto it = namesByAspect_.find(aspect);
        names += (it == namesByAspect_.end() ? std::string() : it->second) + " ";
    }
    if (!anyEnabled || !debugBuild_) return;
    // Each name brings its own trailing blank, so aspects named "A" and "B" give "( A B ):".
    std::vector<Value> all{timeOfDay(), "( " + names + "):"};
    all.insert(all.end(), parts.begin(), parts.end());
    deliver(all);
}

}  // namespace qvlib::logging

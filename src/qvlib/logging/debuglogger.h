// The framework's first-generation debug logger: free lines (`msg`, `warn`, `err`), assertions
// (`assert`, `verify`) and lines filtered by aspect and verbosity (`logmsg`). It prints only in
// debug builds; every line goes to the list of sinks in order.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "qvlib/value.h"

namespace qvlib::logging {

// A destination of log lines.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void log(const std::string& line) = 0;
};

// Raised by `err`, and by failed `assert` and `verify`, in debug builds.
class LoggerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An aspect number: a distinct power of two per registration.
using Aspect = std::uint64_t;
using LogParts = std::initializer_list<Value>;

class TrackingErrorLogger;

class DebugLogger {
public:
    static constexpr int defaultMaxRecursionDepth = 99;

    static DebugLogger& getInstance();
    static void resetForTests();

    // The build kind, read on every call (the global debug flag of the app).
    bool isDebugBuild() const { return debugBuild_; }
    void setDebugBuild(bool debug) { debugBuild_ = debug; }

    void setLogger(std::shared_ptr<LogSink> sink);
    void addLogger(std::shared_ptr<LogSink> sink);
    // Release builds only: failed assertions are reported to the tracker from now on.
    void enableErrorTracking(std::shared_ptr<TrackingErrorLogger> tracker);

    // Debug builds: "ERROR: " and the parts, then raises the line.
    void err(LogParts parts);
    // Debug builds: "WARNING: " and the parts.
    void warn(LogParts parts);
    // Debug builds: every part as text, joined by one blank, to every sink; returns the line.
    std::optional<std::string> msg(LogParts parts);
    // A false condition: debug builds print "ASSERT FAILED: " and the parts and raise an error
    // with an empty message; release builds report it to the error tracker when there is one.
    void assertThat(bool condition, LogParts parts = {});
    // As `assertThat`, but the raised error carries the line and the caller's position; returns
    // the condition.
    bool verify(bool condition, LogParts parts = {},
                std::source_location where = std::source_location::current());

    void enableLoggingForAspects(const std::vector<Aspect>& aspects);
    void disableLoggingForAspects(const std::vector<Aspect>& aspects);
    // Registers the name under the next power of two; a name registered again takes the new one.
    Aspect addAspect(const std::string& name);
    // The number the name denotes now, 0 when it was never registered.
    Aspect aspect(const std::string& name) const;
    void setMaxRecursionDepth(int depth) { maxRecursionDepth_ = depth; }
    int maxRecursionDepth() const { return maxRecursionDepth_; }
    void enableColors() { colors_ = true; }

    // The filtered line: nothing when the caller's level is absent or below the line's level;
    // otherwise printed with the time and the aspect's name when the aspect is enabled.
    void logmsg(std::optional<int> callerLevel, Aspect aspect, int lineLevel, LogParts parts);
    // A list of aspects prints once when at least one of them is enabled, naming all of them.
    void logmsg(std::optional<int> callerLevel, const std::vector<Aspect>& aspects, int lineLevel,
                LogParts parts);

private:
    DebugLogger();

    std::string join(const std::vector<Value>& parts) const;
    std::string deliver(const std::vector<Value>& parts);
    void markRed();
    void reportToTracker(LogParts parts);
    bool isEnabled(Aspect aspect) const { return enabled_.count(aspect) != 0; }

    bool debugBuild_;
    std::vector<std::shared_ptr<LogSink>> sinks_;
    std::map<std::string, Aspect> aspectsByName_;
    std::map<Aspect, std::string> namesByAspect_;
    std::set<Aspect> enabled_;
    int registered_ = 0;
    int maxRecursionDepth_ = defaultMaxRecursionDepth;
    bool colors_ = false;
    std::shared_ptr<TrackingErrorLogger> errorTracker_;
};

// The current aspect number of a name, for call sites: `aspect("ASPECT_LOCALIZATION")`.
inline Aspect aspect(const std::string& name) { return DebugLogger::getInstance().aspect(name); }

}  // namespace qvlib::logging

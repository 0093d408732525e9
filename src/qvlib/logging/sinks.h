// The log sinks of the debug logger: the console, a file in the documents directory, a function,
// an in-memory list for unit tests, and the analytics error report.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/logging/debuglogger.h"

namespace qvlib::logging {

// Prints each line on the platform's console.
class StdOutLogger : public LogSink {
public:
    void log(const std::string& line) override;
};

// Appends each line and a line break to a file of the documents directory. Every line reaches
// the file at once, so nothing is lost when the app ends.
class FileLogger : public LogSink {
public:
    explicit FileLogger(std::string fileName) : fileName_(std::move(fileName)) {}
    void log(const std::string& line) override;

private:
    std::string fileName_;
};

// Calls a function with each line.
class FunctionLogger : public LogSink {
public:
    explicit FunctionLogger(std::function<void(const std::string&)> function) : function_(std::move(function)) {}
    void log(const std::string& line) override {
        if (function_) function_(line);
    }

private:
    std::function<void(const std::string&)> function_;
};

// Collects the lines in memory.
class UnitTestLogger : public LogSink {
public:
    void log(const std::string& line) override { lines_.push_back(line); }
    // Prints the collected lines in order.
    void print() const;
    void discard() { lines_.clear(); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// Sends each line as the analytics event "error.critical" {message}, at most five per
// five-second window.
class TrackingErrorLogger : public LogSink {
public:
    using SendEvent = std::function<void(const std::string& event, const Value& params)>;
    static constexpr int maxAttempts = 5;
    static constexpr double windowMs = 5000;

    explicit TrackingErrorLogger(SendEvent logCustomEvent);
    TrackingErrorLogger(const TrackingErrorLogger&) = delete;
    TrackingErrorLogger& operator=(const TrackingErrorLogger&) = delete;

    void log(const std::string& line) override;
    void resetTrackingAttempts() { attempts_ = 0; }

private:
    SendEvent logCustomEvent_;
    int attempts_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::logging

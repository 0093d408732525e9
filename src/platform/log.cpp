#include "platform/log.h"

#include <cstdio>

namespace platform {

namespace {
LogSink& sinkSlot() {
    static LogSink sink;
    return sink;
}
}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::debug: return "DEBUG";
        case LogLevel::info: return "INFO";
        case LogLevel::warning: return "WARNING";
        case LogLevel::error: return "ERROR";
    }
    return "";
}

void log(LogLevel level, const std::string& text) {
    if (const auto& sink = sinkSlot()) {
        sink(level, text);
        return;
    }
    std::fprintf(stderr, "[platform] %s: %s\n", logLevelName(level), text.c_str());
}

void setLogSink(LogSink sink) { sinkSlot() = std::move(sink); }

void resetLogForTests() { sinkSlot() = nullptr; }

}  // namespace platform

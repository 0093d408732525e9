#include "platform/log.h"

#include <cstdio>

#include "platform/singleton.h"

namespace platform {

namespace {
struct InstalledSink {
    LogSink sink;
};
using SinkSlot = Singleton<InstalledSink, SingletonTier::engine>;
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
    if (const auto* installed = SinkSlot::find(); installed && installed->sink) {
        installed->sink(level, text);
        return;
    }
    std::fprintf(stderr, "[platform] %s: %s\n", logLevelName(level), text.c_str());
}

void writeLine(LogLevel level, const std::string& line) {
    if (const auto* installed = SinkSlot::find(); installed && installed->sink) {
        installed->sink(level, line);
        return;
    }
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

void setLogSink(LogSink sink) { SinkSlot::get().sink = std::move(sink); }

}  // namespace platform

#include "platform/log.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "platform/singleton.h"

namespace platform {

namespace {
// What tests install: the sink, and whether every stream counts as a terminal (or as none).
struct InstalledSink {
    LogSink sink;
    std::optional<bool> terminal;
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

bool colourAllowed(bool terminal, const char* noColor) { return terminal && (noColor == nullptr || *noColor == '\0'); }

bool colourAllowed(std::FILE* stream) {
    if (const auto* installed = SinkSlot::find(); installed && installed->terminal) return *installed->terminal;
    return colourAllowed(stream != nullptr && ::isatty(::fileno(stream)) == 1, std::getenv("NO_COLOR"));
}

void setTerminalForTests(std::optional<bool> terminal) { SinkSlot::get().terminal = terminal; }

}  // namespace platform

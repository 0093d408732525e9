#include "platform/log.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace platform {

namespace {
LogSink& sinkSlot() {
    static LogSink sink;
    return sink;
}
std::optional<bool>& terminalForTests() {
    static std::optional<bool> terminal;
    return terminal;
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

void resetLogForTests() {
    sinkSlot() = nullptr;
    terminalForTests().reset();
}

bool colourAllowed(bool terminal, const char* noColor) { return terminal && (noColor == nullptr || *noColor == '\0'); }

bool colourAllowed(std::FILE* stream) {
    const bool terminal = terminalForTests().value_or(stream != nullptr && ::isatty(::fileno(stream)) == 1);
    return colourAllowed(terminal, std::getenv("NO_COLOR"));
}

void setTerminalForTests(std::optional<bool> terminal) { terminalForTests() = terminal; }

}  // namespace platform

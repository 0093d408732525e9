// The one way out of the process for log lines. The engine's own lines go to stderr, the
// finished lines of the framework's loggers to stdout; an installed sink (a test's recorder)
// takes both over. The framework's loggers live above the engine, so the engine cannot use them.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class LogLevel { debug, info, warning, error };

const char* logLevelName(LogLevel level);

// Writes one line "[platform] LEVEL: text" to stderr, or hands it to the installed sink.
void log(LogLevel level, const std::string& text);

// Writes a finished line of the framework's loggers to stdout, or hands it to the installed sink.
void writeLine(LogLevel level, const std::string& line);

// A sink receives the engine's text without the "[platform] LEVEL: " prefix, and the
// framework's lines as they are.
using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces where the lines go; an empty sink restores the console.
void setLogSink(LogSink sink);

// Whether lines written to the stream may carry colour codes: only when it is a terminal and the
// environment variable NO_COLOR is unset or empty.
bool colourAllowed(std::FILE* stream);
// The rule itself, for a stream that is (or is not) a terminal and the value of NO_COLOR.
bool colourAllowed(bool terminal, const char* noColor);
// Tests: every stream counts as a terminal that takes colours (or as none), whatever NO_COLOR
// says, until the next reset.
void setTerminalForTests(std::optional<bool> terminal);

}  // namespace platform

// The engine layer's own log line: a plain line on stderr. The framework's loggers live above
// the engine, so the engine cannot use them; they may install a sink to take these lines over.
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

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces where the lines go; an empty sink restores stderr.
void setLogSink(LogSink sink);
void resetLogForTests();

// Whether lines written to the stream may carry colour codes: only when it is a terminal and the
// environment variable NO_COLOR is unset or empty.
bool colourAllowed(std::FILE* stream);
// The rule itself, for a stream that is (or is not) a terminal and the value of NO_COLOR.
bool colourAllowed(bool terminal, const char* noColor);
// Tests: every stream counts as a terminal (or as none) until resetLogForTests.
void setTerminalForTests(std::optional<bool> terminal);

}  // namespace platform

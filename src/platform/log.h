// The engine layer's own log line: a plain line on stderr. The framework's loggers live above
// the engine, so the engine cannot use them; they may install a sink to take these lines over.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class LogLevel { debug, info, warning, error };

const char* logLevelName(LogLevel level);

// Writes one line "[platform] LEVEL: text" to stderr, or hands it to the installed sink.
void log(LogLevel level, const std::string& text);

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces where the lines go; an empty sink restores stderr.
void setLogSink(LogSink sink);

}  // namespace platform

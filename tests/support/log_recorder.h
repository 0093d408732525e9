// Records the process's log lines in place of the console while it lives: the engine's lines
// (their text) and the framework loggers' finished lines alike. Tests assert on these lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

class LogRecorder {
public:
    LogRecorder();   // installs itself as the log sink
    ~LogRecorder();  // gives the lines back to the console
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // Whether some recorded line contains `part`.
    bool has(std::string_view part) const;
    // The lines recorded since the last take, each ending in "\n".
    std::string take();

private:
    std::vector<std::string> lines_;
};

}  // namespace support

/*
 * Swaps the platform's log sink for a lambda that appends to a vector, and puts the default back
 * on destruction.
 */
#include "support/log_recorder.h"

#include <algorithm>

#include "platform/log.h"

namespace support {

LogRecorder::LogRecorder() {
    // The sink holds a plain this pointer, so it must be unset before lines_ is destroyed.
    platform::setLogSink([this](platform::LogLevel, const std::string& line) { lines_.push_back(line); });
}

LogRecorder::~LogRecorder() { platform::setLogSink(nullptr); }

bool LogRecorder::has(std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::string LogRecorder::take() {
    std::string text;
    for (const std::string& line : lines_) text.append(line).append("\n");
    lines_.clear();
    return text;
}

}  // namespace support

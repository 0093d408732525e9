/*
 * Hands each line to the watchers first and then to one output: the installed sink, or else stderr
 * for log and stdout for writeLine. Sink, watchers and terminal override share one singleton slot;
 * code that only reads it uses find and copes with null.
 */
#include "platform/log.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <unistd.h>

#include "platform/log_watch.h"
#include "platform/singleton.h"

namespace platform {

namespace {
// What tests install: the sink, and whether every stream counts as a terminal (or as none); and
// the log's watchers.
struct InstalledSink {
    LogSink sink;
    std::optional<bool> terminal;
    std::vector<std::weak_ptr<const LogWatcher>> watchers;  // the handles hold them
};
using SinkSlot = Singleton<InstalledSink, SingletonTier::engine>;

void tellWatchers(LogLevel level, const std::string& line) {
    auto* installed = SinkSlot::find();
    if (!installed || installed->watchers.empty()) return;
    // Dropping a handle leaves its expired entry in the list until the next line is logged, when
    // it is cleared here.
    std::erase_if(installed->watchers, [](const auto& watcher) { return watcher.expired(); });
    const auto watchers = installed->watchers;  // a watcher may drop its handle
    // The lock keeps a watcher alive through its own call, and skips one whose handle an earlier
    // watcher has just dropped. A watcher added during the loop is not in the copy and first hears
    // the next line.
    for (const auto& weak : watchers)
        if (const auto watcher = weak.lock()) (*watcher)(level, line);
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
    tellWatchers(level, text);
    if (const auto* installed = SinkSlot::find(); installed && installed->sink) {
        installed->sink(level, text);
        return;
    }
    std::fprintf(stderr, "[platform] %s: %s\n", logLevelName(level), text.c_str());
}

void writeLine(LogLevel level, const std::string& line) {
    tellWatchers(level, line);
    if (const auto* installed = SinkSlot::find(); installed && installed->sink) {
        installed->sink(level, line);
        return;
    }
    std::fprintf(stdout, "%s\n", line.c_str());
    // A stdout that is not a terminal is usually block-buffered, so without the flush lines would
    // appear late and be lost in a crash.
    std::fflush(stdout);
}

void setLogSink(LogSink sink) { SinkSlot::get().sink = std::move(sink); }

std::shared_ptr<const void> watchLog(LogWatcher watcher) {
    // The caller's handle is the sole lasting owner, as the list keeps just a weak pointer;
    // ignoring the return value removes the watcher at once.
    auto held = std::make_shared<const LogWatcher>(std::move(watcher));
    SinkSlot::get().watchers.push_back(held);
    return held;
}

// Any non-empty NO_COLOR turns colours off, even "0".
bool colourAllowed(bool terminal, const char* noColor) { return terminal && (noColor == nullptr || *noColor == '\0'); }

bool colourAllowed(std::FILE* stream) {
    if (const auto* installed = SinkSlot::find(); installed && installed->terminal) return *installed->terminal;
    return colourAllowed(stream != nullptr && ::isatty(::fileno(stream)) == 1, std::getenv("NO_COLOR"));
}

void setTerminalForTests(std::optional<bool> terminal) { SinkSlot::get().terminal = terminal; }

}  // namespace platform

// The memory profiler, a development aid: while running it writes one CSV line per scene change
// of a navigation controller and per asset request of the asset facade to
// "memory-<date and time>.txt" in the documents directory, each with the texture memory in use.
// Suspending the app pauses it, resuming resumes it, leaving the app stops it.
//
// The dispatchers given to `start` must outlive the run (both are process-wide objects).
#pragma once

#include <optional>
#include <string>

#include "platform/runtime/runtime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"

namespace qvlib::logging {

struct MemoryLoggerOptions {
    EventDispatcher* navController = nullptr;  // emits "sceneChanged" {type, name, stackSize}
    EventDispatcher* assets = nullptr;         // emits "addedAsset" with the request's arguments
};

class MemoryLogger : public EventListener {
public:
    static constexpr const char* header = "TimeSinceAppStart,Type,Name,StackSize,MemoryUsageInByte";

    static MemoryLogger& getInstance();
    static void resetForTests();
    ~MemoryLogger() override;

    // Without options only prints "Waring: Nothing to log!".
    void start(const std::optional<MemoryLoggerOptions>& options);
    void pause();
    void resume();
    void stop();

    bool isRunning() const { return running_; }
    // The file of this run; empty before the first start.
    const std::string& fileName() const { return fileName_; }

private:
    MemoryLogger();
    // Both change nothing when already in that state, so a resume never subscribes twice.
    void subscribe();
    void unsubscribe();
    void writeLine(const std::string& line);
    void onSystemEvent(platform::runtime::AppEvent event);

    MemoryLoggerOptions sources_;
    std::string fileName_;
    bool running_ = false;
    bool open_ = false;
    bool subscribed_ = false;
    platform::ListenerId systemListener_ = 0;
};

}  // namespace qvlib::logging

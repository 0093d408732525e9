// The host: opens the back end the options ask for and runs the main loop on the real clock
// (60 frames per second): input and window events, the runtime's timers and frame listeners,
// then the display list is drawn. SIGTERM and SIGINT end the loop like closing the window.
#pragma once

#include <memory>

#include "platform/app/device.h"
#include "platform/app/options.h"

namespace platform::app {

class Host {
public:
    explicit Host(const Options& options) : options_(options) {}
    ~Host();

    // Opens the window or the headless surface; false (logged) when that fails.
    bool open();
    // Runs until a quit is requested, the window closes, a signal arrives or the quit-after time
    // has passed; then sends the exit event and writes the snapshot. The process exit code.
    int run();

private:
    bool quitDue(double nowMs) const;
    void drawFrame(bool snapshot, bool& snapshotOk);

    Options options_;
    std::unique_ptr<Device> device_;
};

}  // namespace platform::app

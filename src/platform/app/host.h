// The host: opens the back end the options ask for and runs the main loop on the real clock
// (60 frames per second): input and window events, the steps of the input script, the
// runtime's timers and frame listeners, then the display list is drawn when what it shows has
// changed (platform/app/frame_gate: only the regions that changed, where the output keeps its
// picture) or a snapshot is due, and the snapshots that are due are
// written. Between frames it waits on the network's connections, so an answer is
// completed when it arrives and a timer runs when it falls due, not at the next frame. Once
// several frames in a row drew nothing and no transfer runs, it rests: it sleeps until an input
// event, the next due timer or snapshot, or at most `maxRestMs`, rather than waking each frame.
// SIGTERM and SIGINT end the loop like closing the window.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/device.h"
#include "platform/app/frame_gate.h"
#include "platform/app/frame_meter.h"
#include "platform/app/options.h"
#include "platform/input/script.h"

namespace platform::app {

class Host {
public:
    explicit Host(const Options& options) : options_(options) {}
    ~Host();

    // Opens the window or the headless surface and the frame meter's file; false (logged) when
    // that fails.
    bool open();
    // Runs until a quit is requested, the window closes, a signal arrives or the quit-after time
    // has passed, or the input script has failed; then sends the exit event and writes the
    // snapshot. The process exit code: 1 when a snapshot could not be written or its time never
    // came, or when the input script failed.
    int run();

private:
    using Clock = std::chrono::steady_clock;
    // Frames in a row that drew nothing before the loop rests, and the longest rest.
    static constexpr int framesBeforeRest = 10;
    static constexpr double maxRestMs = 250;

    double elapsedMs() const;
    bool quitDue(double nowMs) const;
    // Handles network completions and due timers until `frameDue`.
    void waitForFrame(Clock::time_point frameDue);
    bool mayRest() const;
    // Sleeps until an event, the next due timer or snapshot, the quit time or `maxRestMs`.
    void rest();
    // Runs main-loop work; an error that escapes is reported and the loop goes on.
    void guarded(const std::function<void()>& work);
    // Draws what of a frame is due and writes it to each of the files; false when one could not
    // be written.
    bool drawFrame(const draw::Damage& damage, const std::vector<std::string>& snapshotFiles);
    // What the host draws over the display list.
    static void drawOver(draw::Backend& drawing);
    // The files of the timed snapshots due by `nowMs` that are not written yet, and of the script's
    // snapshot steps run since the last frame.
    std::vector<std::string> takeDueSnapshots(double nowMs);

    Options options_;
    Clock::time_point started_;
    std::unique_ptr<Device> device_;
    std::optional<input::InputScript> script_;
    std::unique_ptr<FrameMeter> frameMeter_;  // with --frame-times
    FrameGate gate_{&Host::drawOver};
    std::size_t nextSnapshot_ = 0;  // options_.timedSnapshots is kept in time order
    int framesUndrawn_ = 0;
};

}  // namespace platform::app

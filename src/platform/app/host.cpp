/*
 * Drives the program from opening its device to its exit code. open has to succeed before run,
 * which returns 1 at once without a device. Each pass of the loop polls the device, feeds the
 * script and the runtime, asks the frame gate what changed and draws if needed. It then either
 * rests or waits out the frame while serving timers and network answers. Times are milliseconds
 * since started_, which run sets first.
 */
#include "platform/app/host.h"

#include <cxxabi.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <typeinfo>

#include "platform/audio/audio.h"
#include "platform/display/stage.h"
#include "platform/headless/headless_device.h"
#include "platform/log.h"
#include "platform/native/textfield_view.h"
#include "platform/network/network.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/window_device.h"
#include "platform/transition/transition.h"

namespace platform::app {

namespace {

using runtime::AppEvent;
using runtime::Runtime;

// Written by the signal handler and read by quitDue. volatile sig_atomic_t is the type the
// language lets a handler write, so the handler does no more than that.
volatile std::sig_atomic_t signalled = 0;

extern "C" void onTerminate(int) { signalled = 1; }

constexpr draw::Color background{0, 0, 0, 1};

// The readable type name of an error ("std::out_of_range").
std::string errorName(const std::exception& error) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the pointer releases it with std::free. When
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(error).name();
}

}  // namespace

Host::~Host() = default;

bool Host::open() {
    if (options_.headless) {
        // Pixels are design units times the scale, rounded: 320x568 at 1.5 makes a surface of
        // 480x852.
        const double scale = options_.scale.value_or(1);
        const ContentSize size = options_.contentSize.value_or(
            ContentSize{display::Stage::contentWidth, display::Stage::contentHeight});
        device_ = headless::HeadlessDevice::create(static_cast<int>(std::lround(size.width * scale)),
                                                   static_cast<int>(std::lround(size.height * scale)));
    } else {
        device_ = sdl::WindowDevice::create(options_.windowTitle.c_str(),
                                            options_.scale.value_or(sdl::WindowDevice::defaultScale));
        audio::Audio::getInstance().openDevice();
    }
    if (!device_) return false;
    if (!options_.inputScript.empty()) script_ = input::InputScript::load(options_.inputScript);
    if (!options_.frameTimesFile.empty()) {
        frameMeter_ = FrameMeter::open(options_.frameTimesFile);
        if (!frameMeter_) return false;
    }
    // takeDueSnapshots walks this list once from front to back, so it has to be in time order. The
    // stable sort keeps snapshots of the same time in the order they were given.
    std::stable_sort(options_.timedSnapshots.begin(), options_.timedSnapshots.end(),
                     [](const TimedSnapshot& a, const TimedSnapshot& b) { return a.atMs < b.atMs; });
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);
    return true;
}

double Host::elapsedMs() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
}

// A throw skips the rest of the work passed in: in run, an error out of feedDue means the runtime
// is not pumped in that frame.
void Host::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Runtime::getInstance().reportUnhandledError({errorName(error), error.what(), ""});
    }
}

void Host::waitForFrame(Clock::time_point frameDue) {
    Runtime& runtime = Runtime::getInstance();
    network::Network& network = network::Network::getInstance();
    for (auto now = Clock::now(); now < frameDue; now = Clock::now()) {
        auto wake = frameDue;
        // Timer times count from started_. Rounding up to a clock tick keeps the wait from ending
        // just short of the due time, which would find no timer ready and go round again.
        if (const auto timerDue = runtime.nextTimerDue()) {
            const auto timerAt =
                started_ + std::chrono::ceil<Clock::duration>(std::chrono::duration<double, std::milli>(*timerDue));
            wake = std::min(wake, timerAt);
        }
        if (wake > now) {
            // Whole milliseconds, rounded up, so that a wait of 0.3 ms becomes 1 and not 0. When
            // awaitActivity returns false the thread sleeps out the time instead; if the wake time
            // has passed, sleep_until returns at once.
            const auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
            if (!network.awaitActivity(static_cast<int>(waitMs))) std::this_thread::sleep_until(wake);
        }
        // Nothing runs once the run is over, as at a frame.
        const double nowMs = elapsedMs();
        if (quitDue(nowMs)) return;
        guarded([&] {
            runtime.runDueTimers(nowMs);
            network.handleActivity();
        });
    }
}

bool Host::mayRest() const {
    // An input script steps on frames, a tween may wait out its delay on them, and a running
    // transfer is watched on its connections.
    return framesUndrawn_ >= framesBeforeRest && !script_ && transition::activeCount() == 0 &&
           network::Network::getInstance().pendingCount() == 0;
}

void Host::rest() {
    const double nowMs = elapsedMs();
    // The earliest of the longest rest, the next timer, the next snapshot and the quit time wins.
    // At 1000 ms with a timer due at 1100 the rest is 100 ms, not 250.
    double wakeMs = nowMs + maxRestMs;
    if (const auto timerDue = Runtime::getInstance().nextTimerDue()) wakeMs = std::min(wakeMs, *timerDue);
    if (nextSnapshot_ < options_.timedSnapshots.size())
        wakeMs = std::min(wakeMs, options_.timedSnapshots[nextSnapshot_].atMs);
    if (options_.quitAfterMs) wakeMs = std::min(wakeMs, *options_.quitAfterMs);
    // Rounded up so the loop does not wake just before the thing it waits for. When something is
    // due already there is no wait.
    if (wakeMs > nowMs) device_->waitForEvent(static_cast<int>(std::ceil(wakeMs - nowMs)));
}

bool Host::quitDue(double nowMs) const {
    return signalled || Runtime::getInstance().quitRequested() || (options_.quitAfterMs && nowMs >= *options_.quitAfterMs);
}

void Host::drawOver(draw::Backend& drawing) {
    native::drawTextFields(drawing, display::Stage::getInstance().contentToPixels());
}

bool Host::drawFrame(const draw::Damage& damage, const std::vector<std::string>& snapshotFiles) {
    draw::Backend& drawing = device_->drawing();
    gate_.draw(drawing, damage, background);
    bool written = true;
    // savePng stands before the && so that one file that fails does not keep the later ones from
    // being written. The files are saved before endFrame, while the frame is still open.
    for (const std::string& file : snapshotFiles) written = drawing.savePng(file) && written;
    drawing.endFrame();
    return written;
}

std::vector<std::string> Host::takeDueSnapshots(double nowMs) {
    std::vector<std::string> files = script_ ? script_->takeSnapshots() : std::vector<std::string>{};
    const auto& snapshots = options_.timedSnapshots;
    // The index moves past each file it takes, so a file is handed out once. Snapshots that fell
    // due since the last frame are taken together and show the same picture.
    for (; nextSnapshot_ < snapshots.size() && snapshots[nextSnapshot_].atMs <= nowMs; ++nextSnapshot_) {
        files.push_back(snapshots[nextSnapshot_].file);
    }
    return files;
}

int Host::run() {
    if (!device_) return 1;
    started_ = Clock::now();
    const auto frame = std::chrono::duration<double, std::milli>(Runtime::frameMs);

    Runtime& runtime = Runtime::getInstance();
    // The clock function holds this host, so it is taken back after the exit event, at the end of
    // run.
    runtime.setWallClock([this] { return elapsedMs(); });
    runtime.dispatchSystemEvent(AppEvent::start);
    bool snapshotsOk = true;
    auto nextFrame = started_;
    while (true) {
        if (frameMeter_) frameMeter_->frameStarts(elapsedMs(), script_ ? script_->nextLine() : 0);
        device_->pollEvents();
        const double now = elapsedMs();
        if (quitDue(now)) break;
        guarded([&] {
            if (script_) script_->feedDue(now);
            runtime.pump(now);
        });
        // A script that lost its way ends the run rather than touching on blindly.
        if (script_ && script_->failed()) break;
        // A frame that shows what is on screen already is not drawn again, unless it is photographed.
        const std::vector<std::string> snapshots = takeDueSnapshots(now);
        const draw::Backend& drawing = device_->drawing();
        draw::Damage damage = gate_.due(drawing.pixelWidth(), drawing.pixelHeight());
        if (!damage.none() || !snapshots.empty()) {
            // A photograph with nothing new draws the frame on screen again.
            if (damage.none()) damage.whole = true;
            snapshotsOk = drawFrame(damage, snapshots) && snapshotsOk;
            framesUndrawn_ = 0;
        } else if (framesUndrawn_ < framesBeforeRest) {
            ++framesUndrawn_;
        }
        // The due time advances by a fixed step from the last due time, not from now, so small
        // delays do not add up from frame to frame.
        nextFrame += std::chrono::duration_cast<Clock::duration>(frame);
        if (nextFrame < Clock::now()) nextFrame = Clock::now();  // never run to catch up
        if (mayRest()) {
            rest();
            // A rest can last many frames, so the schedule starts again from the moment it ends
            // and the next frame runs at once.
            nextFrame = Clock::now();
        } else {
            waitForFrame(nextFrame);
        }
    }
    runtime.dispatchSystemEvent(AppEvent::exit);
    runtime.setWallClock(nullptr);

    for (std::size_t i = nextSnapshot_; i < options_.timedSnapshots.size(); ++i) {
        const TimedSnapshot& missed = options_.timedSnapshots[i];
        log(LogLevel::error, "app: the run ended before the snapshot " + missed.file + " at " +
                                 std::to_string(static_cast<long long>(missed.atMs)) + " ms");
        snapshotsOk = false;
    }
    // Drawn whole and after the exit event, so the picture includes whatever that event changed on
    // screen.
    if (!options_.snapshotFile.empty()) snapshotsOk = drawFrame(draw::Damage::all(), {options_.snapshotFile}) && snapshotsOk;
    return snapshotsOk && !(script_ && script_->failed()) ? 0 : 1;
}

}  // namespace platform::app

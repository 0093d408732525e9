#include "platform/app/host.h"

#include <cxxabi.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <typeinfo>

#include "platform/audio/audio.h"
#include "platform/display/stage.h"
#include "platform/headless/headless_device.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/window_device.h"

namespace platform::app {

namespace {

using runtime::AppEvent;
using runtime::Runtime;

volatile std::sig_atomic_t signalled = 0;

extern "C" void onTerminate(int) { signalled = 1; }

constexpr draw::Color background{0, 0, 0, 1};

// The readable type name of an error ("std::out_of_range").
std::string errorName(const std::exception& error) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(error).name();
}

}  // namespace

Host::~Host() = default;

bool Host::open() {
    if (options_.headless) {
        device_ = headless::HeadlessDevice::create(static_cast<int>(display::Stage::contentWidth),
                                                   static_cast<int>(display::Stage::contentHeight));
    } else {
        device_ = sdl::WindowDevice::create("Kestrune");
        audio::Audio::getInstance().openDevice();
    }
    if (!device_) return false;
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);
    return true;
}

bool Host::quitDue(double nowMs) const {
    return signalled || Runtime::getInstance().quitRequested() || (options_.quitAfterMs && nowMs >= *options_.quitAfterMs);
}

void Host::drawFrame(bool snapshot, bool& snapshotOk) {
    draw::Backend& drawing = device_->drawing();
    drawing.beginFrame(background);
    display::Stage::getInstance().render(drawing);
    if (snapshot) snapshotOk = drawing.savePng(options_.snapshotFile);
    drawing.endFrame();
}

int Host::run() {
    if (!device_) return 1;
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto elapsedMs = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - started).count(); };
    const auto frame = std::chrono::duration<double, std::milli>(Runtime::frameMs);

    Runtime& runtime = Runtime::getInstance();
    runtime.dispatchSystemEvent(AppEvent::start);
    bool unused = false;
    auto nextFrame = started;
    while (true) {
        device_->pollEvents();
        const double now = elapsedMs();
        if (quitDue(now)) break;
        try {
            runtime.pump(now);
        } catch (const std::exception& error) {
            runtime.reportUnhandledError({errorName(error), error.what(), ""});
        }
        drawFrame(false, unused);
        nextFrame += std::chrono::duration_cast<Clock::duration>(frame);
        if (nextFrame < Clock::now()) nextFrame = Clock::now();  // never run to catch up
        std::this_thread::sleep_until(nextFrame);
    }
    runtime.dispatchSystemEvent(AppEvent::exit);

    if (options_.snapshotFile.empty()) return 0;
    bool snapshotOk = false;
    drawFrame(true, snapshotOk);
    return snapshotOk ? 0 : 1;
}

}  // namespace platform::app

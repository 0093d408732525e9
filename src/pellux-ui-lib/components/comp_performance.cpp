/*
 * Times successive frames and turns the results into two lines of text, one for the frame rate and
 * one for memory. `create` builds the hidden box and hands the readout over to it; `enable` shows
 * the box and hooks `frameListener` into the runtime, and `disable` undoes both. Each frame heard
 * puts one rate into the ring, while a countdown decides when the two static text functions format
 * the current figures for the labels.
 */
#include "pellux-ui-lib/components/comp_performance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/label.h"
#include "platform/runtime/process_memory.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"

namespace pellux::components {

namespace {

// A kilobyte figure times 0.001, as the readout writes it.
std::string thousandths(double bytes) {
    char text[32];
    // `%g` keeps six significant digits and drops trailing zeros: 52428800 bytes are 51200 kB and
    // read "51.2".
    std::snprintf(text, sizeof text, "%g", std::round(bytes / 1024) * 0.001);
    return text;
}

widgets::WidgetPtr blackLabel(const widgets::WidgetPtr& parent, const std::string& layout, const char* text) {
    return widgets::createLabel(parts::options(
        {{"layout", layout}, {"txt", text}, {"fontSize", 10}, {"txtColor", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 255}}}},
        parent));
}

}  // namespace

std::string CompPerformance::framerateText(int rate, const std::vector<int>& rates, int sprites) {
    // A rate of 10000 marks a frame without measurable duration and is left out of the minimum; if
    // no other rate is kept, the text shows 10000.
    int least = 10000;
    for (const int kept : rates)
        if (kept < 10000) least = std::min(least, kept);
    const double mean = rates.empty() ? 0 : std::accumulate(rates.begin(), rates.end(), 0.0) / static_cast<double>(rates.size());
    // Rounds to tenths: the rates 60, 59 and 59 have the mean 59.33, which prints as 59.3.
    const double rounded = std::round(mean * 10) / 10;
    char average[32];
    if (rounded == std::floor(rounded)) {
        std::snprintf(average, sizeof average, "%.0f.0", rounded);
    } else {
        std::snprintf(average, sizeof average, "%.1f", rounded);
    }
    return "FPS: " + std::to_string(std::min(rate, 99)) + "(avg: " + average + ", min: " + std::to_string(least) + ") " +
           std::to_string(sprites) + " Sprites";
}

std::string CompPerformance::memoryText(double residentBytes, double textureBytes) {
    return "Mem: " + thousandths(residentBytes) + " kb C++ (" + thousandths(textureBytes) + " mb tex)";
}

std::shared_ptr<CompPerformance> CompPerformance::create(const Options& options) {
    const auto container = widgets::createContainer(parts::options(
        {{"layout", options.layout + ".container"},
         {"renderer", "pellux-ui-lib.renderer.rectrenderer"},
         {"color", {{"r", 220}, {"g", 220}, {"b", 255}, {"a", 255}}}},
        options.parent));
    if (!container) return nullptr;
    const auto readout = container->own(std::make_shared<CompPerformance>());
    readout->container_ = container;
    readout->lifetime_.bindTo(*container);
    readout->memory_ = blackLabel(container, options.layout + ".memory", "bla");
    readout->framerate_ = blackLabel(container, options.layout + ".framerate", "foo");
    container->hide();
    return readout;
}

void CompPerformance::enable() {
    const auto shown = container();
    // A second call while enabled must end here: it would add another listener and overwrite
    // `frameHold_`, leaving the first one out of `disable`'s reach.
    if (!shown || enabled_) return;
    shown->show();
    enabled_ = true;
    auto& runtime = platform::runtime::Runtime::getInstance();
    const auto id = runtime.addFrameListener(lifetime_.guard([this] { frameListener(); }));
    // The removal captures the id alone, so it does not depend on the readout; `disable` ends the
    // listening by cancelling this hold.
    frameHold_ = lifetime_.hold([id] { platform::runtime::Runtime::getInstance().removeFrameListener(id); });
}

void CompPerformance::disable() {
    if (const auto shown = container()) shown->hide();
    enabled_ = false;
    lifetime_.cancel(frameHold_);
    frameHold_ = 0;
}

void CompPerformance::toFront() {
    if (const auto shown = container()) shown->toFront();
}

void CompPerformance::frameListener() {
    auto& runtime = platform::runtime::Runtime::getInstance();
    const double now = runtime.getTimer();
    const double frameTime = now - prevTime_;
    prevTime_ = now;
    // A frame of 16.7 ms gives floor(59.88) = 59; a duration of 0 cannot be divided by and counts
    // as 10000.
    const int rate = frameTime > 0 ? static_cast<int>(std::floor(1000 / frameTime)) : 10000;
    if (lastFps_.size() < maxSavedFps) {
        lastFps_.push_back(rate);
    } else {
        lastFps_[lastFpsCounter_] = rate;
    }
    // The index also advances while the ring fills, so after the 100th push it is back at 0, the
    // oldest entry, which the next frame overwrites.
    lastFpsCounter_ = (lastFpsCounter_ + 1) % maxSavedFps;
    // Zero at first, so the first frame writes. Reloaded with 100 and lowered in the same frame,
    // it is 0 again on frame 101. A changed interval counts from the next write on.
    if (lastUpdate_ <= 0) {
        lastUpdate_ = interval_;
        const auto write = [](const widgets::WidgetPtr& label, const std::string& text) {
            if (!label) return;
            widgets::WidgetOptions call;
            call.data = {{"txt", text}};
            label->update(call);
        };
        write(framerate(), framerateText(rate, lastFps_, qvlib::display::AutoHD::getInstance().spriteCount()));
        write(memory(), memoryText(static_cast<double>(platform::runtime::residentMemoryBytes()),
                                   static_cast<double>(runtime.textureMemoryUsed())));
    }
    --lastUpdate_;
}

}  // namespace pellux::components

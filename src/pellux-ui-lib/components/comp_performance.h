// The developer's frame-rate and memory readout: a light box at the layout group's "container"
// (default group "performance") with two black labels, "framerate" and "memory". While enabled
// it hears every frame: the rate is the whole part of 1000 / frame time, kept in a ring of the
// last 100; on the first frame and then every `interval` frames (100) the labels are rewritten:
// "FPS: <rate, at most 99>(avg: <mean to one decimal>, min: <least below 10000>) <images> Sprites"
// and "Mem: <resident kB × 0.001> kb C++ (<texture kB × 0.001> mb tex)". Owned by its container;
// its owner disables it and removes the container.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace pellux::components {

class CompPerformance {
public:
    static constexpr std::size_t maxSavedFps = 100;

    struct Options {
        std::string layout = "performance";
        platform::display::GroupPtr parent;
    };
    // Hidden until enabled; nullptr when the container cannot be made.
    static std::shared_ptr<CompPerformance> create(const Options& options);

    void enable();
    void disable();
    void toFront();
    void setUpdateInterval(int frames) { interval_ = frames; }
    bool isEnabled() const { return enabled_; }

    // The frame-rate label's text for the current rate and the rates kept.
    static std::string framerateText(int rate, const std::vector<int>& rates, int sprites);
    // The memory label's text for the resident and texture memory in bytes.
    static std::string memoryText(double residentBytes, double textureBytes);

    widgets::WidgetPtr container() const { return container_.lock(); }
    widgets::WidgetPtr framerate() const { return framerate_.lock(); }
    widgets::WidgetPtr memory() const { return memory_.lock(); }

private:
    void frameListener();

    std::weak_ptr<widgets::Widget> container_;
    std::weak_ptr<widgets::Widget> framerate_;
    std::weak_ptr<widgets::Widget> memory_;
    bool enabled_ = false;
    double prevTime_ = 0;
    std::vector<int> lastFps_;
    std::size_t lastFpsCounter_ = 0;
    int lastUpdate_ = 0;
    int interval_ = 100;
    platform::runtime::Lifetime::Id frameHold_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace pellux::components

// The tap hint of the enemy tap game: a pointing hand over a ring, put on an enemy, that fades in
// once the player has not tapped for `timeout` seconds and pulses until the next tap. Any button
// press on the UI event bus counts as a tap. Owned by its view, the container.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"

namespace ui::components {

class CompClickTutorial {
public:
    static constexpr double defaultTimeout = 8;  // s
    static constexpr double checkMs = 1000;
    static constexpr double fadeMs = 200;
    static constexpr double pulseMs = 1000;
    static constexpr double shownAlpha = 0.7;
    static constexpr double restScale = 0.5;
    static constexpr double pulseScale = 0.4;

    struct Options {
        std::string layout;
        platform::display::GroupPtr parent;
        double timeout = defaultTimeout;
    };
    static std::shared_ptr<CompClickTutorial> create(const Options& options);

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }
    const platform::display::ObjectPtr& ring() const { return ring_; }
    const platform::display::ObjectPtr& hand() const { return hand_; }
    bool isShown() const { return shown_; }

    // Starts the idle clock now and checks it every second.
    void enter();
    // Stops checking and takes the rest look at once.
    void exit();
    void destroy() { exit(); }
    void enable(bool on) { on ? enter() : exit(); }
    void setTimeout(double seconds) { timeout_ = seconds; }
    // A tap: restarts the idle clock and hides the hint.
    void receivedClick();
    void show();
    void hide();
    double getWidth() const;
    double getHeight() const;

private:
    CompClickTutorial() = default;
    void restLook();
    void check();
    void cancelTweens();
    void fade(const platform::display::ObjectPtr& image, double alpha, std::function<void()> onComplete = nullptr);
    void pulse(double scale);

    platform::display::ObjectPtr ring_;
    platform::display::ObjectPtr hand_;
    double timeout_ = defaultTimeout;
    std::int64_t idleSince_ = 0;
    bool shown_ = false;
    platform::runtime::Lifetime::Id checkTimer_ = 0;
    platform::runtime::Lifetime::Id subscription_ = 0;
    std::vector<platform::runtime::Lifetime::Id> tweens_;
    std::weak_ptr<platform::display::Group> view_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components

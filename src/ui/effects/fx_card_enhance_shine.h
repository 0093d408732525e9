// The result shine over the wait for the backend's answer to an enhance, an evolve or a level-up:
// the two halves of a title slide together, a blurred copy flares, two glows grow far beyond their
// size and keep turning in opposite directions until `stop()` collapses them into a closing burst.
// From `start` to the end of the closing it swallows every touch. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace ui::effects {

class FxCardEnhanceShine {
public:
    static constexpr double fullSizeMs = 1000;  // the start callback
    static constexpr double turnMs = 3200;
    static constexpr double slideDistance = 150;
    static constexpr double glowFullScale = 12;

    struct Options {
        platform::display::GroupPtr parent{};  // none: on top of the display
        bool evolve = false;
        bool levelup = false;  // ignored with `evolve`
    };
    static std::shared_ptr<FxCardEnhanceShine> create(const Options& options);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

    // Plays the opening, then turns the glows until `stop()`; `callback` runs at full size
    // (1000 ms). Missing title or glow images are logged and the callback comes at once.
    void start(std::function<void()> callback = nullptr);
    // Ends the turn and plays the closing, which ends at rest.
    void stop();
    void enter() {}
    // Cancels everything at once and returns to rest: touches pass, no callback comes.
    void exit();
    void destroy() { exit(); }

    bool blocksTouches() const { return blocker_.has_value(); }

private:
    // The six images, bottom to top.
    struct Parts {
        platform::display::ObjectPtr turnRight, turnLeft, burst, titleLower, titleUpper, titleBlur;
    };

    void build(const Options& options);
    void rest();
    platform::runtime::Lifetime::Id tween(const platform::display::ObjectPtr& object, double ms,
                                          std::vector<std::pair<platform::transition::Property, double>> to,
                                          std::function<void()> onComplete = nullptr, double delayMs = 0);
    void growGlows();
    void flareBlur();
    void turnGlows();
    void reachedFullSize();

    std::weak_ptr<pellux::widgets::Widget> view_;
    Parts parts_;
    std::vector<std::string> images_;
    double lowerRestY_ = 0;
    double upperRestY_ = 0;
    std::function<void()> callback_;
    std::vector<platform::runtime::Lifetime::Id> turning_;
    std::optional<platform::display::HandlerId> blocker_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects

// A rectangle over an area that guards what lies below: while active and given a callback it
// swallows every touch and calls back when a touch ends; otherwise touches pass. It is drawn only
// when made with a colour (to dim), and catches while hidden. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "pellux-ui-lib/widgets/widget.h"

namespace ui::components {

class CompClickCatcher {
public:
    struct Options {
        Value layout = "default.center";
        Value color{};  // {r, g, b, a} from 0 to 255; none: the palette's `transparent`, never drawn
        std::weak_ptr<platform::display::Group> parent{};
    };
    struct Update {
        std::optional<std::function<void()>> callback{};
        std::optional<bool> active{};
    };

    // nullptr when the rectangle cannot be made.
    static std::shared_ptr<CompClickCatcher> create(const Options& options, const Update& initial);
    static std::shared_ptr<CompClickCatcher> create(const Options& options) { return create(options, Update{}); }

    void update(const Update& params);
    // Active: a dimming catcher shows, and the catcher comes to the front of its parent.
    void setActive(bool active);
    bool isActive() const { return active_; }
    // Starts and stops hearing touches.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

private:
    bool onTouch(const platform::display::TouchEvent& event);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompClickCatcher> self_;
    std::function<void()> callback_;
    bool dims_ = false;
    bool active_ = false;
    std::optional<platform::display::HandlerId> listener_;
};

}  // namespace ui::components

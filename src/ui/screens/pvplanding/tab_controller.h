// What the arena's landing screen asks of the controller behind each of its tabs: `refresh`
// (load from the backend), `enter`, `exit`, `destroy`, and its view, whose visibility and alpha
// the screen sets. A controller is owned by its view, so the screen reaches it weakly through
// these calls, which do nothing once the view is gone.
#pragma once

#include <functional>
#include <memory>

#include "pellux-ui-lib/widgets/widget.h"

namespace ui::screens::pvplanding {

struct TabController {
    std::function<void()> refresh;
    std::function<void()> enter;
    std::function<void()> exit;
    std::function<void()> destroy;
    std::function<pellux::widgets::WidgetPtr()> view;

    explicit operator bool() const { return static_cast<bool>(view); }
};

// The calls of a controller with `refresh`, `enter`, `exit`, `destroy` and `getViewObject`; an
// empty controller for none.
template <class Controller>
TabController tabController(const std::shared_ptr<Controller>& controller) {
    if (!controller) return {};
    const std::weak_ptr<Controller> weak = controller;
    const auto call = [weak](void (Controller::*method)()) {
        return [weak, method] {
            if (const auto alive = weak.lock()) ((*alive).*method)();
        };
    };
    return {call(&Controller::refresh), call(&Controller::enter), call(&Controller::exit), call(&Controller::destroy),
            [weak]() -> pellux::widgets::WidgetPtr {
                const auto alive = weak.lock();
                return alive ? alive->getViewObject() : nullptr;
            }};
}

}  // namespace ui::screens::pvplanding

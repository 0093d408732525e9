// The container for flying amounts: an amount shown as a label flies to the HUD's bar element of
// its kind ("coins", "gems") and calls back when it lands. The flight itself is the effects'
// own; until it exists the amount lands after a fixed flight time once the HUD is built. The
// container is owned by its view; removing the view ends every flight without a landing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace ui::components {

class CompFlyingMoney {
public:
    static constexpr double flightMs = 800;

    // The handle shares the ownership of the view.
    static std::shared_ptr<CompFlyingMoney> create(const Value& options = Value::object());

    platform::display::GroupPtr getViewObject() const { return group_.lock(); }
    // Switch whether landings are reported (on after `create`).
    void enter() { entered_ = true; }
    void exit() { entered_ = false; }
    // Flies the amount from `position` ({x, y}); false when it cannot land (no HUD built), and
    // the callback is then never called.
    bool showMoneyFlying(double amount, const Value& position, std::function<void()> callback,
                         const std::string& kind);

private:
    CompFlyingMoney() = default;

    std::weak_ptr<platform::display::Group> group_;
    bool entered_ = true;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components

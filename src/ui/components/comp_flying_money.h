// The flying currency label: an amount just won, shown as a large shadowed number that the HUD
// flies from where it was won into its counter ("coins", "gems"); the opener credits the amount
// when it lands. The container covers the screen ("default.center"), so a position of 0, 0 is
// the screen's centre. Owned by its view; removing the view, like `exit`, keeps the labels
// flying but reports no more landings.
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
    static constexpr double fontSize = 32;
    // How the label waits for the HUD to take it.
    static constexpr double startAlpha = 0.3;
    static constexpr double startScale = 0.001;

    // Options: `parent` (a group; none leaves the container unplaced). The handle shares the
    // ownership of the view.
    static std::shared_ptr<CompFlyingMoney> create(const Value& options = Value::object(),
                                                   platform::display::Group* parent = nullptr);

    platform::display::GroupPtr getViewObject() const { return group_.lock(); }
    // Whether landings are reported (on from `create`).
    void enter() { entered_ = true; }
    void exit() { entered_ = false; }
    void destroy() { exit(); }
    // Flies `text` (an amount or any text) from `position` ({x, y}) to the HUD's `kind`; several
    // flights may run at once. False when no HUD bar takes it: the label then stays where it was
    // put and `onArrived` never runs.
    bool showMoneyFlying(const Value& text, const Value& position, std::function<void()> onArrived,
                         const std::string& kind);

private:
    CompFlyingMoney() = default;
    void arrived(const std::function<void()>& onArrived) const;

    std::weak_ptr<platform::display::Group> group_;
    bool entered_ = true;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components

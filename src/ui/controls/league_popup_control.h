// What the league's two overlay controls share: the control's container at `layout` in
// `parent`, its popup at "default.center" in it, the creation parameters applied by the
// control's `update`, entering and leaving the popup once in turn, and closing the overlay on
// top once. The container owns the control; its removal runs `destroy`.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/controls/control_on_view.h"

namespace ui::controls {

template <class Control, class Popup>
class LeaguePopupControl {
public:
    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        Value params;  // applied as by `update`
    };
    static std::shared_ptr<Control> create(const Options& options) { return createOnContainer<Control>(options); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<Popup> popup() const { return popup_.lock(); }

protected:
    template <class C, class O>
    friend std::shared_ptr<C> mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build(const Options& options) {
        popup_ = Popup::create({.parent = getViewObject()});
        static_cast<Control*>(this)->update(options.params);
    }
    // False when already entered.
    bool enterPopup() {
        if (entered_) return false;
        entered_ = true;
        if (const auto shown = popup()) shown->enter();
        return true;
    }
    // False when not entered.
    bool exitPopup() {
        if (!entered_) return false;
        entered_ = false;
        if (const auto shown = popup()) shown->exit();
        return true;
    }
    // Asks the navigation to close the overlay on top, once: a later call (a second press while
    // the overlay goes) would close the one below. The control, whose press may be asking, lives
    // on until the next tick.
    void closeOverlay() {
        if (closeRequested_) return;
        closeRequested_ = true;
        util::keepUntilNextTick(getViewObject());
        common::NavControllerV3::getInstance().popOverlay();
    }
    bool closeRequested() const { return closeRequested_; }

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<Popup> popup_;
    bool entered_ = false;
    bool closeRequested_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls

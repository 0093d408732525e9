// The popup shown when the player asks for the leagues before they are unlocked: the
// not-available popup with the backend's locked-feature message for "league" (or its fallback
// texts). Its "Ok", a tap beside it and, while entered, the back key call the callback, which is
// expected to remove the popup. Owned by its container, which goes on top of the stage when made
// without a parent.
#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/components/popups/comp_not_available_popup.h"

namespace ui::controls {

class CtrlLeagueNotAvailablePopup {
public:
    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent{};
        std::function<void()> callback;
    };
    // nullptr when the popup cannot be made.
    static std::shared_ptr<CtrlLeagueNotAvailablePopup> create(const Options& options);

    // A given callback replaces the popup's.
    void update(std::function<void()> callback);
    // Once until `exit`; the popup pushes and pops its own back handler.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<components::popups::CompNotAvailablePopup> popup() const { return popup_.lock(); }

private:
    template <class C, class O>
    friend std::shared_ptr<C> mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build(const Options& options);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<components::popups::CompNotAvailablePopup> popup_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls

// The popup shown when the player asks for the leagues before they are unlocked: the
// not-available popup with the backend's locked-feature message for "league". Owned by the
// popup's view.
#pragma once

#include <functional>
#include <memory>

#include "ui/components/popups/comp_not_available_popup.h"

namespace ui::controls {

class CtrlLeagueNotAvailablePopup {
public:
    struct Params {
        Value layout = "default.center";
        std::function<void()> callback;  // expected to remove the popup
    };
    // nullptr when the popup cannot be made.
    static std::shared_ptr<CtrlLeagueNotAvailablePopup> create(const Params& params);

    void enter();
    void exit();

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<components::popups::CompNotAvailablePopup> popup() const { return popup_.lock(); }

private:
    std::weak_ptr<components::popups::CompNotAvailablePopup> popup_;
};

}  // namespace ui::controls

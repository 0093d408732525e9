// The popup that tells the player a feature is not available yet: a teaser picture, a header, a
// text and one "Ok" button over a grey catcher. The button, a tap beside the popup and the back
// key call the callback, which is expected to remove the popup. Owned by its view; made without a
// parent it goes on top of the stage.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/common/view_factory.h"

namespace ui::components::popups {

class CompNotAvailablePopup {
public:
    static constexpr const char* teaserImage = "assets/gfx/hud/league/league_not_available.jpg";

    struct Params {
        Value layout = "default.center";
        std::string headerTxt;
        std::string mainTxt;
        std::function<void()> callback;
        std::weak_ptr<platform::display::Group> parent;
    };
    // Hidden until entered; nullptr when the container cannot be made.
    static std::shared_ptr<CompNotAvailablePopup> create(const Params& params);

    // Shows the popup and pushes its back handler.
    void enter();
    // Pops the back handler.
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // "catcher", "teaser", "headerLbl", "mainLbl", "okBtn".
    pellux::widgets::WidgetPtr element(const std::string& name) const;
    // The texts shown, header first.
    std::string shownText() const;

private:
    void answer();

    std::weak_ptr<pellux::widgets::Widget> view_;
    ui::common::WidgetMap elements_;
    std::function<void()> callback_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::popups

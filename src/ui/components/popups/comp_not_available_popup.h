// The popup that tells the player a feature is not available yet: a header, a teaser picture
// with a text below it and one "Ok" button, on the self-sizing popup frame. The button, a tap
// beside the frame and, while entered, the back key call the callback current at that moment,
// which is expected to remove the popup. Owned by its view; made without a parent it goes on top
// of the stage.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"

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
    // Absent fields keep what the popup shows.
    struct Update {
        std::optional<std::string> headerTxt;
        std::optional<std::string> mainTxt;
        std::optional<std::function<void()>> callback;
    };
    // nullptr when the frame cannot be made.
    static std::shared_ptr<CompNotAvailablePopup> create(const Params& params);

    void update(const Update& update);
    // Enters the frame and pushes the back handler (once).
    void enter();
    // Leaves the frame and pops the back handler.
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<CompDynamicDefaultPopup> frame() const { return frame_.lock(); }
    // "catcher", "teaser", "headerLbl", "mainLbl", "okBtn".
    pellux::widgets::WidgetPtr element(const std::string& name) const;
    // The texts shown, header first.
    std::string shownText() const;

private:
    void apply(const Update& update);
    void answer();

    std::weak_ptr<CompDynamicDefaultPopup> frame_;
    std::weak_ptr<pellux::widgets::Widget> teaser_;
    std::weak_ptr<pellux::widgets::Widget> mainLabel_;
    std::function<void()> callback_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::popups

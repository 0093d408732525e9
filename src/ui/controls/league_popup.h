// The plain popup the league controls show: a header, a text and one button on the self-sizing
// frame; a tap beside the frame does nothing. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/lifetime.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"

namespace ui::controls {

class LeaguePopup {
public:
    struct Params {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
    };
    // nullptr when the frame cannot be made.
    static std::shared_ptr<LeaguePopup> create(const Params& params);

    // Called at a press of the button.
    void setCallback(std::function<void()> onButton) { onButton_ = std::move(onButton); }
    void setTexts(const std::string& header, const std::string& text, const std::string& button);
    void enter();
    void exit();
    void destroy() { exit(); }
    // Closes the overlay on top; the popup, whose press may be asking, lives on until the next tick.
    void closeTopOverlay();

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<components::popups::CompDynamicDefaultPopup> frame() const { return frame_.lock(); }
    pellux::widgets::WidgetPtr label() const { return label_.lock(); }

private:
    std::weak_ptr<components::popups::CompDynamicDefaultPopup> frame_;
    std::weak_ptr<pellux::widgets::Widget> label_;
    std::function<void()> onButton_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls

// The social-network offer popup with a free left side: the caller's left container beside a
// right one that holds a text and one long button, under the header "Buy Mana Potion!" in the
// palette's mana colour, on the self-sizing frame with a close X and a clear backdrop that reports taps
// outside. Owned by its view (the frame's).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "qvlib/value.h"
#include "ui/components/facebook/offer_popup_frame.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"

namespace ui::components::facebook {

class ViewFacebookPopup : public OfferPopupFrame {
public:
    static constexpr const char* headerText = "Buy Mana Potion!";
    static constexpr const char* backgroundImage = "assets/gfx/nosheet_backgrounds/top_background.jpg";
    static constexpr double headerFontSize = 15;

    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        pellux::widgets::WidgetPtr leftContainer;  // the caller's; moved into the popup
        std::string textRight;
        std::string buttonTxt;
        std::function<void()> buttonCallback;
        std::function<void()> closeXBtnCallback;
        std::function<void()> clickCatcherCallback;
    };
    static std::shared_ptr<ViewFacebookPopup> create(const Create& create);
};

}  // namespace ui::components::facebook

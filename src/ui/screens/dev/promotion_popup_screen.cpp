/*
 * Builds its whole scene in create, a backdrop and then the popup over it with a fixed offer;
 * enter and exit are not overridden, so nothing has to be started or stopped.
 */
#include "ui/screens/dev/promotion_popup_screen.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/logging/logger.h"
#include "ui/components/popups/comp_promotion_popup.h"

namespace ui::screens::dev {

// The view's origin is the centre of the design area.
std::shared_ptr<PromotionPopupScreen> PromotionPopupScreen::create() {
    using platform::display::Stage;
    auto screen = std::make_shared<PromotionPopupScreen>();
    const auto& view = screen->getView();
    auto background = platform::display::newRect(view.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.06f, 0.06f, 0.1f);
    // The inner braces make "rewards" an array of objects. Only the third reward has a title of
    // its own, "Coins", beside its type "Money".
    const Value offer = {{"headline", "Weekend offer"},
                         {"rewards",
                          {{{"type", "Gems"}, {"amount", 50}},
                           {{"type", "StaminaPotion"}, {"amount", 3}},
                           {{"type", "Money"}, {"amount", 500}, {"title", "Coins"}}}}};
    // The returned popup is not kept, so the view given as parent is its link to the screen. The
    // close callback captures nothing and does not depend on the screen's lifetime.
    components::popups::CompPromotionPopup::create(
        {.parent = view, .record = offer, .closeCallback = [] { qvlib::logging::log().msg("promotion_popup_screen: closed"); }});
    return screen;
}

}  // namespace ui::screens::dev

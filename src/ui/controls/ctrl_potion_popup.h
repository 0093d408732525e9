// Offers a potion when a regenerating value runs short, on the potion view. With a potion of
// `resourceItem` in the inventory, its button drinks one; without, it buys one at the potion price
// (the cheapest shop item with the potion discount) in the item's currency (gems unless it names
// coins): the price is taken and the potion added locally, the purchase goes to the backend and
// the potion is drunk. With too few gems the not-enough-gems popup opens instead, its "Get more"
// meaning the shop; with too few coins the popup closes with {`shop` false}. The callback runs once
// with {`shop`}: true when the player chose the shop, false when a potion was drunk or a popup was
// closed (close X or back key); a tap beside the frame changes nothing. The opener removes the
// popup in the callback. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/components/comp_not_enough_gems_popup.h"
#include "ui/components/popups/view_potion_popup.h"

namespace ui::controls {

class CtrlPotionPopup {
public:
    static constexpr const char* useText = "Your Stamina is too low, do you want to use one of your Stamina potions?";
    static constexpr const char* getText = "Your Stamina is too low, do you want to get a Stamina potion?";
    static constexpr const char* manaUseText = "Your Mana is too low, do you want to use one of your Mana potions?";
    static constexpr const char* manaGetText = "Your Mana is too low, do you want to get a Mana potion?";
    static constexpr const char* staminaImage = "assets/gfx/hud/shop/potion_stamina1.png";
    static constexpr const char* manaImage = "assets/gfx/hud/shop/potion_mana1.png";

    struct PotionOptions {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        std::string resourceItem = "stamina_potion";
        std::function<void(const Value& answer)> callback;
    };

    // The offer follows the inventory at this moment; nullptr when the view cannot be made.
    static std::shared_ptr<CtrlPotionPopup> create(PotionOptions options);

    // Shows the popup and takes the back key until `exit()`; a second `enter()` does nothing.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<components::popups::ViewPotionPopup> view() const { return view_.lock(); }
    // The not-enough-gems popup this one opened, while it is shown.
    std::shared_ptr<components::CompNotEnoughGemsPopup> gemsPopup() const { return gems_.lock(); }

private:
    void answer(bool ok);
    void drink();
    // Buys a potion at the potion price; false when the gems do not reach (or nothing is sold).
    enum class Purchase { bought, shortOfGems, failed };
    Purchase buy();
    void offerGems();
    void callBack(bool shop);

    std::string item_;
    std::weak_ptr<platform::display::Group> parent_;
    std::function<void(const Value&)> callback_;
    std::weak_ptr<CtrlPotionPopup> self_;
    std::weak_ptr<components::popups::ViewPotionPopup> view_;
    std::weak_ptr<components::CompNotEnoughGemsPopup> gems_;
    bool ownPotion_ = false;
    bool entered_ = false;
    bool answered_ = false;
};

}  // namespace ui::controls

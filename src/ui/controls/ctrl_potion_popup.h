// Offers a potion when a regenerating value runs short. With a potion of `resourceItem` in the
// inventory, ok drinks one; without, ok buys one at the potion price (the cheapest shop item
// with the potion discount): the gems are taken and the potion added locally, the purchase goes
// to the backend and the potion is drunk. With too few gems the not-enough-gems popup opens
// instead, its "Get more" meaning the shop. The callback runs once with {`shop`}: true when the
// player chose the shop, false when a potion was drunk or a popup was closed (close button or
// back key). The opener removes the popup in the callback.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/components/comp_not_enough_gems_popup.h"
#include "ui/components/default_frame_popup.h"

namespace ui::controls {

class CtrlPotionPopup : public components::DefaultFramePopup {
public:
    static constexpr const char* useText = "Your Stamina is too low, do you want to use one of your Stamina potions?";
    static constexpr const char* getText = "Your Stamina is too low, do you want to get a Stamina potion?";
    static constexpr const char* manaUseText = "Your Mana is too low, do you want to use one of your Mana potions?";
    static constexpr const char* manaGetText = "Your Mana is too low, do you want to get a Mana potion?";

    struct PotionOptions {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        std::string resourceItem = "stamina_potion";
        std::function<void(const Value& answer)> callback;
    };

    static std::shared_ptr<CtrlPotionPopup> create(PotionOptions options);

    // The not-enough-gems popup this one opened, while it is shown.
    std::shared_ptr<components::CompNotEnoughGemsPopup> gemsPopup() const { return gems_.lock(); }

private:
    void onEnter() override;
    void answer(bool ok);
    void drink();
    // Buys a potion at the potion price; false when the gems do not reach (or nothing is sold).
    bool buy();
    void offerGems();
    void callBack(bool shop);

    std::string item_;
    std::weak_ptr<platform::display::Group> parent_;
    std::function<void(const Value&)> callback_;
    std::weak_ptr<components::CompNotEnoughGemsPopup> gems_;
    bool ownPotion_ = false;  // read when entered
    bool answered_ = false;
};

}  // namespace ui::controls

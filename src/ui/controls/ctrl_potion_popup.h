// Offers a potion when a regenerating value runs short: with a potion of `resourceItem` in the
// inventory, ok drinks one; without, ok means going to the shop for one. The callback runs once
// with {`shop`}: true when the player chose the shop, false when a potion was drunk or the
// popup was closed (close button or back key). The opener removes the popup in the callback.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/components/default_frame_popup.h"

namespace ui::controls {

class CtrlPotionPopup : public components::DefaultFramePopup {
public:
    static constexpr const char* useText = "Your Stamina is too low, do you want to use one of your Stamina potions?";
    static constexpr const char* getText = "Your Stamina is too low, do you want to get a Stamina potion?";
    static constexpr const char* useManaText = "Your Mana is too low, do you want to use one of your Mana potions?";
    static constexpr const char* getManaText = "Your Mana is too low, do you want to get a Mana potion?";

    struct PotionOptions {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        std::string resourceItem = "stamina_potion";
        std::function<void(const Value& answer)> callback;
    };

    static std::shared_ptr<CtrlPotionPopup> create(PotionOptions options);

private:
    void onEnter() override;
    void answer(bool ok);

    std::string item_;
    std::function<void(const Value&)> callback_;
    bool ownPotion_ = false;  // read when entered
    bool answered_ = false;
};

}  // namespace ui::controls

// The animation test screen of the debug build: it plays the animation document
// "assets/animations/boosterpromo.json" (in the skin's folder) at speed 1.2, over and over until
// the screen is left. At creation it logs the game data's animations whose ids begin with
// "reward_get_deckfull".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_anim_player.h"

namespace ui::screens::test {

constexpr const char* animationScreenPath = "ui.screens.test.animation_screen";

class AnimationScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* document = "assets/animations/boosterpromo.json";
    static constexpr double speed = 1.2;
    static constexpr const char* loggedPrefix = "reward_get_deckfull";

    static std::shared_ptr<AnimationScreen> create();
    // Once until `exit`: builds the player and starts its loop.
    void enter() override;
    void exit() override { entered_ = false; }

    const std::shared_ptr<components::CompAnimPlayer>& player() const { return player_; }
    // The ids of the game data's animations that begin with `loggedPrefix`, in its order.
    static std::vector<std::string> deckFullAnimations();

private:
    std::shared_ptr<components::CompAnimPlayer> player_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::test

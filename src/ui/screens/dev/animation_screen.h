// A developer test screen of the animation player: it plays, over and over, the backend's
// animation document "reward_reveal" (or, without a game-data model, the shipped "slot_demo")
// with a stand-in card in the document's slot, and the slider below it.
#pragma once

#include <memory>

#include "ui/common/screenhelper.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/slider/slider_comp.h"

namespace ui::screens::dev {

class AnimationScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.test.animation_screen";
    static constexpr const char* modelAnimation = "reward_reveal";
    static constexpr const char* shippedAnimation = "assets/animations/slot_demo.json";

    static std::shared_ptr<AnimationScreen> create();
    void enter() override;
    void exit() override;

    const std::shared_ptr<components::CompAnimPlayer>& player() const { return player_; }

private:
    void build();

    std::shared_ptr<components::CompAnimPlayer> player_;
    std::shared_ptr<components::slider::SliderComp> slider_;
    platform::display::GroupPtr card_;
    components::CompAnimPlayer::Bindings bindings_;
};

}  // namespace ui::screens::dev

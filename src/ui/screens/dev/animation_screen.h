// A developer test screen of the animation player (the debug build's own animation test screen is
// ui.screens.test.animation_screen): it plays, over and over, the backend's
// animation document "reward_reveal" (or, without a game-data model, the shipped "slot_demo")
// with a stand-in card in the document's slot, and the slider below it; above it, a small view
// definition built by the view factory (a slice, a button, a progress bar and a looping
// "server_anim").
#pragma once

#include <memory>

#include "ui/common/screenhelper.h"
#include "ui/common/view_factory.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/slider/slider_comp.h"

namespace ui::screens::dev {

class AnimationScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.animation_screen";
    static constexpr const char* modelAnimation = "reward_reveal";
    static constexpr const char* shippedAnimation = "assets/animations/slot_demo.json";
    static constexpr double animBoxScale = 0.45;

    static std::shared_ptr<AnimationScreen> create();
    void enter() override;
    void exit() override;

    const std::shared_ptr<components::CompAnimPlayer>& player() const { return player_; }
    // The elements of the view definition by name.
    const common::WidgetMap& elements() const { return elements_; }

private:
    void build();

    std::shared_ptr<components::CompAnimPlayer> player_;
    std::shared_ptr<components::slider::SliderComp> slider_;
    platform::display::GroupPtr card_;
    components::CompAnimPlayer::Bindings bindings_;
    common::WidgetMap elements_;
};

}  // namespace ui::screens::dev

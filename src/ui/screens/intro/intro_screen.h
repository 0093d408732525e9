// The intro shown once per account: it hides the HUD, marks the intro as shown for this account
// (client-state key "wasIntroShown"), plays the scripted intro fight and then opens the quest map
// (the home screen while the map is missing or only a stand-in). Without the intro file it goes on at once.
// A developer launch that opens screens (--open) skips the fight and goes to the home screen,
// where the launcher opens them.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"
#include "ui/controls/ctrl_intro_fight.h"

namespace ui::screens::intro {

constexpr const char* screenPath = "ui.screens.intro.intro_screen";
constexpr const char* mapScreenPath = "ui.screens.map2.map2_screen";

class IntroScreen final : public common::screenhelper::Screen {
public:
    static std::shared_ptr<IntroScreen> create();
    void enter() override;
    void exit() override;

    const std::shared_ptr<controls::CtrlIntroFight>& fight() const { return fight_; }

private:
    void leave();

    std::shared_ptr<controls::CtrlIntroFight> fight_;
    // Exiting drops the fight's end and the deferred switch to the next screen.
    platform::runtime::Lifetime lifetime_;
};

// Registers the screen's module path with the screen registry.
void registerScreens();

}  // namespace ui::screens::intro

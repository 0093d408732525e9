// The Game Center screen: the Game Center control over the whole screen with both HUD bars
// shown. Entering it clears the back-key stack and pushes its own handler, which pops it.
// Nothing in the game opens it.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"
#include "ui/controls/ctrl_gamecenter.h"

namespace ui::screens::gamecenter {

constexpr const char* screenPath = "ui.screens.gamecenter.gamecenter_screen";

class GameCenterScreen : public common::screenhelper::Screen {
public:
    static std::shared_ptr<GameCenterScreen> create();
    void enter() override;
    void refresh() override {}
    void exit() override;

    std::shared_ptr<controls::CtrlGameCenter> controller() const { return controller_.lock(); }

private:
    std::weak_ptr<controls::CtrlGameCenter> controller_;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::gamecenter

// The league screen: the league standings' controller over the whole screen, with the HUD shown,
// the menu bar's league button highlighted and the back key leading back.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"
#include "ui/controls/ctrl_league.h"

namespace ui::screens::league {

constexpr const char* screenPath = "ui.screens.league.league_screen";

class LeagueScreen : public common::screenhelper::Screen {
public:
    static std::shared_ptr<LeagueScreen> create();
    void enter() override;
    void refresh() override;
    void exit() override;

    std::shared_ptr<controls::CtrlLeague> controller() const { return controller_.lock(); }

private:
    std::weak_ptr<controls::CtrlLeague> controller_;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::league

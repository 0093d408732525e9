// The league info screen: the league info controller over the whole screen, with the HUD shown
// and the back key leading back to where it was opened from.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"
#include "ui/controls/ctrl_league_info.h"

namespace ui::screens::league_info {

constexpr const char* screenPath = "ui.screens.league_info.league_info_screen";

class LeagueInfoScreen : public common::screenhelper::Screen {
public:
    static std::shared_ptr<LeagueInfoScreen> create();
    void enter() override;
    void refresh() override {}
    void exit() override;

    const std::shared_ptr<controls::CtrlLeagueInfo>& controller() const { return controller_; }

private:
    std::shared_ptr<controls::CtrlLeagueInfo> controller_;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::league_info

// A developer screen of the league info: the league info controller on its own, asking the
// connected backend for the league rules each time the screen is entered.
#pragma once

#include <memory>

#include "ui/common/screenhelper.h"
#include "ui/controls/ctrl_league_info.h"

namespace ui::screens::dev {

class LeagueInfoScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.league_info_screen";

    static std::shared_ptr<LeagueInfoScreen> create();
    void enter() override;
    void exit() override;

private:
    std::shared_ptr<controls::CtrlLeagueInfo> controller_;
};

}  // namespace ui::screens::dev

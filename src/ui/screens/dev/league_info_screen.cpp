/*
 * Passes entering and leaving on to a league info controller that draws into this screen's view;
 * without a controller both do nothing.
 */
#include "ui/screens/dev/league_info_screen.h"

namespace ui::screens::dev {

std::shared_ptr<LeagueInfoScreen> LeagueInfoScreen::create() {
    auto screen = std::make_shared<LeagueInfoScreen>();
    screen->controller_ = controls::CtrlLeagueInfo::create({.parent = screen->getView()});
    return screen;
}

void LeagueInfoScreen::enter() {
    if (controller_) controller_->enter();
}

void LeagueInfoScreen::exit() {
    if (controller_) controller_->exit();
}

}  // namespace ui::screens::dev

#include "ui/screens/pvplanding/pvplanding_screen.h"

#include "game/hudmanager.h"
#include "qvlib/display/autohd.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/screens/screen_entry.h"

namespace ui::screens::pvplanding {

std::shared_ptr<PvplandingScreen> PvplandingScreen::create() {
    auto screen = std::make_shared<PvplandingScreen>();
    screen->build();
    return screen;
}

void PvplandingScreen::build() {
    lifetime_.bindTo(*this);
    qvlib::display::newImage(getView().get(), "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg");
    threads_ = qvlib::utils::ThreadManager::create({threadBudgetMs, threadTickMs});
}

void PvplandingScreen::enter() {
    enterBaseScreen(lifetime_, "arena");
    threads_->enter();
    auto list = enemyList();
    if (!list) {
        list = controls::CtrlPvpenemyList::create({.parent = getView(), .threadManager = threads_});
        enemyList_ = list;
        if (list) list->refresh();
    }
    if (list) list->enter();
}

void PvplandingScreen::refresh() {
    game::HudManager::getInstance().setHighlightButton({"arena"});
    if (const auto list = enemyList()) list->refresh();
}

void PvplandingScreen::exit() {
    if (const auto list = enemyList()) list->exit();
    threads_->exit();
    common::BackButtonManager::getInstance().popFn();
}

void registerScreen() {
    for (const char* path : {screenPath, promotionAlias}) {
        common::ScreenRegistry::getInstance().add(
            path, [](const Value&, const common::ScreenCallbacks&) { return PvplandingScreen::create(); });
    }
}

}  // namespace ui::screens::pvplanding

/*
 * Hosts the piece list on its own and passes the screen's enter, refresh and exit on to it. The
 * thread manager is entered before the tab and left after it, because the tab is built on it. The
 * back key function pushed on entering is popped on exit, so the two calls must stay paired.
 */
#include "ui/screens/dev/cardpieces_screen.h"

#include "game/hudmanager.h"
#include "qvlib/display/autohd.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"

namespace ui::screens::dev {

std::shared_ptr<CardPiecesScreen> CardPiecesScreen::create() {
    auto screen = std::make_shared<CardPiecesScreen>();
    screen->lifetime_.bindTo(*screen);
    qvlib::display::newImage(screen->getView().get(), "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg");
    screen->threads_ = qvlib::utils::ThreadManager::create();
    return screen;
}

void CardPiecesScreen::enter() {
    auto& backKey = common::BackButtonManager::getInstance();
    backKey.pushCustomFn(lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
    common::NavControllerV3::getInstance().allowOverlays();
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.unlockHud();
    threads_->enter();
    auto tab = this->tab();
    // The tab is held weakly, so it is made again if it has gone; one that still exists is entered
    // without a refresh.
    if (!tab) {
        tab = controls::CtrlPvpPieceList::create({.parent = getView(), .threadManager = threads_, .sceneGroup = getView()});
        tab_ = tab;
        if (tab) tab->refresh();
    }
    if (tab) tab->enter();
}

void CardPiecesScreen::refresh() {
    if (const auto tab = this->tab()) tab->refresh();
}

void CardPiecesScreen::exit() {
    if (const auto tab = this->tab()) tab->exit();
    threads_->exit();
    common::BackButtonManager::getInstance().popFn();
}

}  // namespace ui::screens::dev

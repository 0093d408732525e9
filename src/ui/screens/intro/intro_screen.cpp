/*
 * Plays the scripted intro fight and then replaces the navigation stack with the next screen.
 * enter() either skips, leaves at once or starts the fight, and the last two end in leave(), which
 * picks the destination. Deferred steps hang on lifetime_, which exit() cancels.
 */
#include "ui/screens/intro/intro_screen.h"

#include "game/clientstatestore.h"
#include "game/fight/visualization.h"
#include "game/hudmanager.h"
#include "game/states/server_synced.h"
#include "platform/app/options.h"
#include "qvlib/logging/logger.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "util/util.h"

namespace ui::screens::intro {

namespace {

// Resets the navigation before pushing, so the back key cannot return to the intro.
void goTo(const std::string& path) {
    auto& navigation = common::NavControllerV3::getInstance();
    navigation.reset();
    navigation.pushScreen(path, Value::object());
}

}  // namespace

std::shared_ptr<IntroScreen> IntroScreen::create() { return std::make_shared<IntroScreen>(); }

void IntroScreen::enter() {
    // Set before any branch, so a skipped or missing fight counts as shown too.
    game::ClientStateStore::getInstance().set("wasIntroShown", true);
    if (!platform::app::Options::getInstance().open.empty()) {
        qvlib::logging::getLogger("NAVIGATION").info("intro: skipped for --open");
        // Waits a tick so that the navigation is not reset from inside this screen's own enter().
        util::onNextTick(lifetime_, [] { goTo(game::states::homeScreen()); });
        return;
    }
    game::HudManager::getInstance().hideHud();
    const auto script = game::fight::readIntroScript();
    if (script) fight_ = controls::CtrlIntroFight::create({getView(), *script});
    // Covers both a missing script and a fight that could not be created.
    if (!fight_) {
        util::onNextTick(lifetime_, [this] { leave(); });
        return;
    }
    fight_->enter();
    fight_->play(lifetime_.guard([this] { leave(); }));
}

void IntroScreen::exit() {
    // Cancelled first, so that stopping the fight cannot trigger leave() and a second change of
    // screen.
    lifetime_.cancelAll();
    if (fight_) fight_->exit();
}

void IntroScreen::leave() {
    // Undoes the hiding in enter(); the skip branch never hid the HUD and does not come here.
    game::HudManager::getInstance().showHud();
    const auto& registry = common::ScreenRegistry::getInstance();
    const bool mapThere = registry.has(mapScreenPath) && !registry.isStandIn(mapScreenPath);
    const std::string next = mapThere ? mapScreenPath : game::states::homeScreen();
    qvlib::logging::getLogger("NAVIGATION").info("intro: done, opening", next);
    goTo(next);
}

void registerScreens() {
    auto& registry = common::ScreenRegistry::getInstance();
    registry.add(screenPath, [](const Value&, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
        return IntroScreen::create();
    });
    // The fight's bars, frames and card overlays, built with the screen.
    registry.setPictures(screenPath, {"assets/gfx/hud/progressbar/hud_progressbar_3slice01.png",
                                      "assets/gfx/hud/fight/hud_player02.png",
                                      "assets/gfx/hud/popupframe/blue_glow_frame/glowblue_nineframe01.png",
                                      "assets/gfx/hud/cardframe/cardstatsoverlay_small.png",
                                      "assets/gfx/hud/rewardcards/card_money01_thumb.png",
                                      "assets/gfx/hud/commons/hud_bigbutton03_fill.png"});
}

}  // namespace ui::screens::intro

#include "ui/screens/intro/intro_screen.h"

#include "game/clientstatestore.h"
#include "game/states/server_synced.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "util/util.h"

namespace ui::screens::intro {

std::shared_ptr<IntroScreen> IntroScreen::create() { return std::make_shared<IntroScreen>(); }

void IntroScreen::enter() {
    game::ClientStateStore::getInstance().set("wasIntroShown", true);
    util::onNextTick(lifetime_.guard([] {
        auto& navigation = common::NavControllerV3::getInstance();
        navigation.reset();
        navigation.pushScreen(game::states::homeScreen());
    }));
}

void IntroScreen::exit() { lifetime_.cancelAll(); }

void registerScreens() {
    common::ScreenRegistry::getInstance().add(
        screenPath, [](const Value&, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            return IntroScreen::create();
        });
}

}  // namespace ui::screens::intro

/*
 * Brings the whole game up to its landing page and gives tests a way to look at it and touch it.
 * The backend is configured and the game pointed at it before the entry point runs; virtual time
 * is then pumped until the state, the screen and both bars are as expected. The accessors ask the
 * singletons afresh at each call, so they follow the game as it moves on.
 */
#include "support/home_screen_test.h"

#include "support/alerts.h"

#include "entry.h"
#include "game/hudmanager.h"
#include "game/lifecyclemanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/tracking/trackingendpoints.h"
#include "ui/common/nav_controllerv3.h"

namespace support {

using ui::components::hud::MenuBarComp;
using ui::components::hud::StatusBarComp;

void HomeScreenTest::SetUp() {
    GameTest::SetUp();
    ASSERT_TRUE(backend_.start());
    backend_.control("config", {{"newAccountState", {{"wasIntroShown", true}}}});
    useLocalBackend(backend_);
    qvlib::tracking::useTrackingServer(backend_.baseUrl());
    entry::run();
    ASSERT_TRUE(pumpUntil([] { return state() == "SERVER_SYNCED"; }, 600000)) << state();
    ASSERT_TRUE(pumpUntil([] { return screen() == landingPage; }));
    answerOpenAlerts();
    // The tutorial's steps would take the touches the tests make.
    auto& tutorial = game::tutorial::TutorialManagerV3::getInstance();
    while (tutorial.activeStep()) tutorial.finishActiveStep();
    // Both accessors give null until their bar exists, hence the checks before use.
    ASSERT_TRUE(pumpUntil([] {
        return statusBar() && statusBar()->isShown() && menuBar() && menuBar()->getViewObject()->isVisible;
    }));
    // Lets a slide of the status bar run its full length before the test begins.
    platform::runtime::Runtime::getInstance().advance(StatusBarComp::slideMs);
}

void HomeScreenTest::TearDown() {
    backend_.stop();
    GameTest::TearDown();
}

std::string HomeScreenTest::state() { return game::LifecycleManager::getInstance().getCurrentState().value_or(""); }

std::string HomeScreenTest::screen() { return ui::common::NavControllerV3::getInstance().getCurrentScreenName(); }

std::shared_ptr<StatusBarComp> HomeScreenTest::statusBar() {
    return std::dynamic_pointer_cast<StatusBarComp>(game::HudManager::getInstance().getHudElement("statusBar"));
}

std::shared_ptr<MenuBarComp> HomeScreenTest::menuBar() {
    return std::dynamic_pointer_cast<MenuBarComp>(game::HudManager::getInstance().getHudElement("menu"));
}

void HomeScreenTest::tapOn(const platform::display::ObjectPtr& object) {
    // A failed check leaves only this helper; the calling test goes on.
    ASSERT_TRUE(object);
    const auto box = object->contentBounds();
    // Bounds of 100 to 300 across and 40 to 80 down give a touch at (200, 60).
    const double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
    auto& input = platform::input::Input::getInstance();
    // The player taps once what appeared takes touches.
    platform::runtime::Runtime::getInstance().advance(input.holdRemainingMs());
    input.touch(1, platform::display::TouchPhase::began, x, y);
    input.touch(1, platform::display::TouchPhase::ended, x, y);
}

}  // namespace support

/*
 * Brings the game up in a fixed order. The backend is chosen first, then the presenters, component
 * types, screens and HUD parts are put in place, and the lifecycle manager receives the launch
 * arguments and is started last. The listing path shares the registration step with the real start
 * but goes no further. No state is held here: everything set up lives in the singletons and
 * modules that are called.
 */
#include "entry.h"

#include "appversion.h"
#include "game/lifecyclemanager.h"
#include "platform/app/options.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "ui/animations/bird.h"
#include "ui/screens/album/album_screen.h"
#include "ui/screens/deck/deck_screen.h"
#include "ui/screens/dev/dev_launcher.h"
#include "ui/screens/dev/dev_screens.h"
#include "ui/screens/dev/script_targets.h"
#include "qvlib/valuefields.h"
#include "scenes/scene_fonttest.h"
#include "testscenes/testscenes.h"
#include "ui/common/screenregistry.h"
#include "ui/screens/intro/intro_screen.h"
#include "ui/screens/landingpage/landingpage_screen.h"
#include "ui/components/alert_presenter.h"
#include "ui/components/comp_no_connection.h"
#include "ui/components/component_types.h"
#include "ui/components/exit_question.h"
#include "ui/components/hud/hud_bars.h"
#include "ui/components/tutorialv3/tutorial_presenter.h"
#include "ui/components/waiting_indicator.h"
#include "ui/screens/serversync/serversync_screen.h"
#include "ui/screens/booster/boosterlist_screen.h"
#include "ui/screens/bosscardresult/bosscardresult_screen.h"
#include "ui/screens/eventmaps/eventmap_screen.h"
#include "ui/screens/league/league_screen.h"
#include "ui/screens/league_info/league_info_screen.h"
#include "ui/screens/map2/map2_screen.h"
#include "ui/screens/overlays/changename.h"
#include "ui/screens/overlays/changenamev2.h"
#include "ui/screens/overlays/loa_popup_overlay.h"
#include "ui/screens/facebook/facebook_screen.h"
#include "ui/screens/gamecenter/gamecenter_screen.h"
#include "ui/screens/google/google_screen.h"
#include "ui/screens/overlays/facebook_finished_request_overlay.h"
#include "ui/screens/overlays/facebook_popup_overlay.h"
#include "ui/screens/overlays/hosted_overlays.h"
#include "ui/screens/overlays/levelup.h"
#include "ui/screens/overlays/premiumshop.h"
#include "ui/screens/overlays/promotion_popup2_overlay.h"
#include "ui/screens/overlays/promotion_popup_overlay.h"
#include "ui/screens/overlays/rating.h"
#include "ui/screens/playerinfo/playerinfo_screen.h"
#include "ui/screens/pvpcardresult/pvpcardresult_screen.h"
#include "ui/screens/pvpfight/pvpfight_screen.h"
#include "ui/screens/pvplanding/pvplanding_screen.h"
#include "ui/screens/pvpreplay/pvpreplay_screen.h"
#include "ui/screens/pvpprepare/pvpprepare_screen.h"
#include "ui/screens/quest/quest_screen.h"
#include "ui/screens/sets/set_detailed_screen.h"
#include "ui/screens/settings/settings_screen.h"
#include "ui/screens/sets/sets_presenter.h"
#include "ui/screens/test/test_screens.h"

namespace entry {

namespace {

// Both run and listScreens go through this one list, so a module added here reaches the real start
// and the printed listing alike. The calls only register; no screen is opened from here.
void registerScreens() {
    ui::screens::serversync::registerScreens();
    ui::screens::intro::registerScreens();
    ui::screens::landingpage::registerScreens();
    ui::screens::deck::registerScreens();
    ui::screens::bosscardresult::registerScreen();
    ui::screens::eventmaps::registerScreen();
    ui::screens::quest::registerScreen();
    // The HUD bars' targets, plain stand-ins until their screens exist.
    ui::screens::map2::registerScreen();
    ui::screens::booster::registerScreen();
    ui::screens::pvplanding::registerScreen();
    ui::screens::pvpreplay::registerScreen();
    ui::screens::pvpprepare::registerScreen();
    ui::screens::pvpfight::registerScreen();
    ui::screens::pvpcardresult::registerScreen();
    ui::screens::league::registerScreen();
    ui::screens::league_info::registerScreen();
    ui::screens::settings::registerScreen();
    ui::screens::playerinfo::registerScreen();
    ui::screens::sets::set_detailed_screen::registerScreen();
    ui::screens::album::registerScreen();
    ui::screens::overlays::premiumshop::registerOverlay();
    ui::screens::overlays::promotion_popup_overlay::registerOverlay();
    ui::screens::overlays::promotion_popup2_overlay::registerOverlay();
    ui::screens::overlays::loa_popup_overlay::registerOverlay();
    ui::screens::overlays::changename::registerOverlay();
    ui::screens::overlays::changenamev2::registerOverlay();
    ui::screens::facebook::registerScreen();
    ui::screens::google::registerScreen();
    ui::screens::gamecenter::registerScreen();
    // The social-network and rating overlays.
    ui::screens::overlays::facebook_popup_overlay::registerOverlay();
    ui::screens::overlays::facebook_finished_request_overlay::registerOverlay();
    ui::screens::overlays::rating::registerOverlay();
    ui::screens::overlays::registerHostedOverlays();
    ui::screens::overlays::levelup::registerOverlay();
    // The developer, test and test-scene modules register in the same pass as the game's own
    // screens and under no condition, so whatever paths they add to the screen registry are listed
    // too.
    ui::screens::dev::registerScreens();
    ui::screens::test::registerScreens();
    testscenes::registerScenes();
    scenes::registerScene();
}

}  // namespace

// Has to register before it reads the registry, because in a process that did not go through run
// nothing else here fills it. No backend is chosen, no HUD part is installed and the lifecycle
// manager is not started.
void listScreens() {
    registerScreens();
    for (const std::string& path : ui::common::ScreenRegistry::getInstance().paths())
        platform::writeLine(platform::LogLevel::info, path);
}

// The server option counts only when it is a string. Launch arguments without it, or with a number
// in its place, lead to no useServer call, and the backend stays as it was.
void run() {
    // Held by reference, so the object read for the server option is the same one handed to the
    // lifecycle manager at the end.
    auto& args = platform::runtime::Runtime::getInstance().launchArgs();
    // The client's --server option chooses the backend (refused unless https or loopback).
    if (const Value& server = qvlib::member(args, "server"); server.is_string()) appversion::useServer(server.get<std::string>());

    // Native alerts show as the game's modal from the first one on (STATIC_INIT may raise some).
    ui::components::installAlertPresenter();
    ui::animations::bird::registerAnimation();
    // Fills the component registry from which the widget factories build by name. Until it has
    // run, a stock button comes back empty with a warning in the log, so it stands ahead of the
    // screens and of the lifecycle start.
    ui::components::registerComponentTypes();
    registerScreens();
    // The HUD's waiting indicator, exit question and bars are made of the common components.
    ui::components::installWaitingIndicator();
    ui::components::installExitQuestion();
    ui::components::hud::installHudBars();
    // The banner hears the request queue from the first request on.
    ui::components::CompNoConnection::getInstance();
    // The sets manager shows its banners and rewards through the screens' presenter.
    ui::screens::sets::installSetsPresenter();
    // The tutorial shows its steps in the HUD's tutorial layer.
    ui::components::tutorialv3::installTutorialPresenter();
    // The developer's input script finds widgets and screens through the widget manager and the board.
    ui::screens::dev::installScriptTargets();
    // Placed before the lifecycle start because it waits for the home screen to show; set up
    // afterwards, it could miss that moment.
    ui::screens::dev::openWhenHomeShows(platform::app::Options::getInstance().open);

    // The arguments go in before start(), so they are in place when the lifecycle manager begins
    // its work. With the two calls swapped it would start without them.
    auto& lifecycle = game::LifecycleManager::getInstance();
    lifecycle.setLaunchArgs(args);
    lifecycle.start();
}

}  // namespace entry

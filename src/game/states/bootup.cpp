/*
 * Runs the start-up wiring in a fixed order and then hands over to the login chain. Tracking comes
 * first, followed by ads or crash logging, remote images, navigation and finally the backend
 * client with its listeners. The closing `triggerTo` happens inside `enter`, so `leave` opens the
 * sync screen before `enter` has returned.
 */
#include "game/states/bootup.h"

#include "adnetworks.h"
#include "appversion.h"
#include "factory/loadingspinnerfactory.h"
#include "game/gamelog.h"
#include "game/loamanager.h"
#include "game/notificationhelper.h"
#include "game/playerstate.h"
#include "game/promotionmanager.h"
#include "game/widgetmanager.h"
#include "qvlib/logging/crashlogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/tracking/init.h"
#include "qvlib/tracking/tracker.h"
#include "qvlib/utils/util.h"
#include "release.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "util/tracking_util.h"

namespace game::states {


std::shared_ptr<Bootup> Bootup::create() { return std::make_shared<Bootup>(); }

std::string Bootup::getName() const { return "BOOTUP"; }

void Bootup::enter(StateMachine& machine) {
    initTracking();

    if (release::enabled()) {
        gameLogger().info("Initializing Ad Networks ...");
        adnetworks::init();
    }
    // The opposite of the ad networks above: a release build gets ads, other builds get the crash
    // logger, except on Windows.
    if (!release::enabled() && !qvlib::utils::Util::isWindows()) qvlib::logging::CrashLogger::activate();

    gameLogger().info("Configuring Remote Asset Loading ...");
    server::registerRemoteImageLoaders();
    server::RemoteAssetManager::getInstance().setSpinnerFactory(factory::loadingspinnerfactory::create);

    gameLogger().info("Initializing Navigation Controller ...");
    ui::common::BackButtonManager::getInstance().setNavigationController(&ui::common::NavControllerV3::getInstance());
    // The result is unused; the call is there to have the instance obtained at this point.
    WidgetManager::getInstance();

    // Both listen to the backend client from now on.
    gameLogger().info("Initializing Server Component ...");
    PromotionManager::getInstance();
    LoaManager::getInstance();
    server::ServerInterface::getInstance().reset();
    connectPlayerState();
    server::ServerInterface::getInstance().managerHooks().processRemoteNotification =
        notificationhelper::processRemoteNotification;

    // Has to stay last. The move runs `leave` and the next state's `enter` before it returns, so
    // any setup placed after it would come too late for them.
    machine.triggerTo("NOT_LOGGED_IN");
}

void Bootup::leave(StateMachine&) {
    ui::common::NavControllerV3::getInstance().pushScreen(serverSyncScreen, Value{{"notStackableScreen", true}});
}

// The backend client holds exactly one subscription to the tracker's new sessions, however
// often BOOTUP runs.
void Bootup::initTracking() {
    gameLogger().info("Initializing Tracking ...");
    auto& tracker = qvlib::tracking::Tracker::getInstance();
    auto& backend = server::ServerInterface::getInstance();
    // Dropping the old subscription first keeps a repeated BOOTUP from adding a second one.
    backend.unsubscribeFrom(tracker, "newTrackingSession");
    backend.subscribeTo(tracker, "newTrackingSession");

    const auto& identity = appversion::get();
    // Starts only after the subscription above, so a session announced during the start already
    // finds the backend client listening.
    qvlib::tracking::startGameTracking(identity.trackingName, identity.version, identity.gameid);

    if (qvlib::tracking::isFirstStart()) {
        Value data = {{"status", "firststart"}};
        util::tracking_util::trackEvent("session", data);
    }
}

}  // namespace game::states

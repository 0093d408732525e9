/*
 * Each entry turns one-shot flags in the shared context into HUD and navigation work and erases
 * them once used. chooseScreen reads those flags to pick between the intro, the home screen and a
 * refresh of the current screen, so it has to run before they are erased. The level-up check and
 * the launch notification wait for the next tick, tied to lifetime_. homeScreen and introDue stand
 * outside the class because UPDATE_USER calls them too, to predict the screen that is chosen here.
 */
#include "game/states/server_synced.h"

#include "adnetworks.h"
#include "appversion.h"
#include "game/clientstatestore.h"
#include "game/gamefeaturemanager.h"
#include "game/helpsystemmanager.h"
#include "game/hudmanager.h"
#include "game/notificationhelper.h"
#include "game/usermanager.h"
#include "qvlib/native/facebookmai.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/hasoffers.h"
#include "qvlib/utils/util.h"
#include "server/http.h"
#include "ui/common/nav_controllerv3.h"
#include "util/util.h"

namespace game::states {

namespace {

using qvlib::utils::Util;
using ui::common::NavControllerV3;

// A shared-context flag counts as set unless it is absent, null or false.
bool isSet(const Value& context, const char* key) {
    const auto it = context.find(key);
    return it != context.end() && !it->is_null() && *it != false;
}

}  // namespace

std::string homeScreen() {
    const auto& features = GameFeatureManager::getInstance();
    return features.isSceneUnlocked(ServerSynced::landingPage) ? ServerSynced::landingPage
                                                               : features.getFallbackScene(ServerSynced::landingPage);
}

bool introDue() { return !appversion::get().cheatMode && ClientStateStore::getInstance().get("wasIntroShown").is_null(); }

std::shared_ptr<ServerSynced> ServerSynced::create() { return std::make_shared<ServerSynced>(); }

std::string ServerSynced::getName() const { return "SERVER_SYNCED"; }

void ServerSynced::enter(StateMachine& machine) {
    qvlib::logging::getLogger("HTTP").info("Dispatch steps waited",
                                           static_cast<long long>(server::Http::getInstance().dispatchWaitMs()), "ms");
    Value& context = machine.getSharedContext();
    context.erase("appleGameCenterIsLoggingIn");

    HelpSystemManager::getInstance().deactivateHelpView();
    auto& hud = HudManager::getInstance();
    hud.hideWaitingIndicator();
    qvlib::native::facebookmai().fbtrack("session_start");
    qvlib::native::hasoffers().mattrack("session_start");

    // A HUD that was never initialised is reset even without the flag, so the first entry needs
    // nobody to set resetHUD.
    if (!hud.isInitialized() || isSet(context, "resetHUD")) {
        hud.resetHud();
        if (Util::isWindows()) hud.hudToFront();
        context.erase("resetHUD");
    }

    auto& navigation = NavControllerV3::getInstance();
    // SUSPENDED stores this value before it blocks overlays, so the permission from before the
    // background comes back here. Without a boolean in the context the current permission stays as
    // it is.
    if (const auto it = context.find("overlaysAllowed"); it != context.end() && it->is_boolean()) {
        if (*it == true) {
            navigation.allowOverlays();
        } else {
            navigation.blockOverlays();
        }
    }
    context.erase("overlaysAllowed");

    chooseScreen(context);
    // Left in place, content_update_done or force_home_scene would send the player home again on
    // each later synchronisation.
    for (const char* key : {"content_update_done", "force_home_scene", "supressTutorialInit"}) context.erase(key);
    adnetworks::onServerSynced();

    util::onNextTick(lifetime_, [this, &machine] {
        UserManager::getInstance().checkLevelUp();
        handOverLaunchNotification(machine.getSharedContext());
    });
}

void ServerSynced::chooseScreen(const Value& context) {
    auto& navigation = NavControllerV3::getInstance();
    // While the change to the server-sync screen still fades, the board shows the screen before it;
    // a quick synchronisation must not leave the player on the sync screen once it shows.
    const auto& history = navigation.history();
    const bool syncScreenComing = !history.empty() && history.back().name == serverSyncScreen;
    const std::string current = syncScreenComing ? serverSyncScreen : navigation.getCurrentScreenName();

    // A due intro wins over all the flags: neither a content update nor supressTutorialInit is
    // looked at. If the intro is already showing, the navigation is left untouched.
    if (introDue()) {
        if (current != introScreen) {
            navigation.reset();
            navigation.pushScreen(introScreen, {{"notStackableScreen", true}});
        }
        return;
    }
    const bool homeWanted =
        isSet(context, "content_update_done") || current == serverSyncScreen || isSet(context, "force_home_scene");
    // supressTutorialInit outweighs the reasons for going home: with content_update_done set as
    // well, the player stays on the current screen, which is only refreshed.
    if (!isSet(context, "supressTutorialInit") && homeWanted) {
        const std::string home = homeScreen();
        if (current != home) {
            navigation.reset();
            navigation.pushScreen(home);
        } else {
            navigation.resetWithoutActiveScreen();
        }
        return;
    }
    navigation.refreshScreen();
}

// The launch arguments stay in the context, but the notification in them is acted on only once:
// a piece-stolen notification handed over on every later synchronisation would reload the user
// and show the overlay again each time.
void ServerSynced::handOverLaunchNotification(const Value& context) {
    if (launchNotificationHandled_) return;
    const auto args = context.find("launchArgs");
    if (args == context.end() || !args->is_object()) return;
    const auto notification = args->find(Util::isAndroid() ? "androidIntent" : "notification");
    if (notification == args->end() || notification->is_null()) return;
    // Set only once a notification has been found, so an entry without one leaves later entries
    // free to look again.
    launchNotificationHandled_ = true;
    notificationhelper::processRemoteNotification(*notification);
}

}  // namespace game::states

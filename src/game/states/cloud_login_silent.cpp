/*
 * Tries to restore the cloud login at start-up and then moves the machine on to
 * FACEBOOK_LOGIN_SILENT. The platform and the stored Google setting decide whether a sign-in is
 * attempted. Its result is tracked but does not hold up the chain: each branch ends in `next`,
 * directly or from the sign-in callback.
 */
#include "game/states/cloud_login_silent.h"

#include "cloud/clouduserhandler.h"
#include "game/gamelog.h"
#include "qvlib/gameservices/cloudv3.h"
#include "qvlib/gameservices/gamenetworkv3.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/gcloud.h"
#include "qvlib/tracking/tracker.h"
#include "qvlib/utils/util.h"
#include "ui/common/nav_controllerv3.h"
#include "util/clientsettings.h"

namespace game::states {

namespace {

using qvlib::gameservices::CloudV3;
using qvlib::utils::Util;


void logCloudEnabled(bool signedIn) {
    qvlib::tracking::Tracker::getInstance().logUserAttributesEvent(Value{{"cloud_enabled", signedIn}});
}

}  // namespace

std::shared_ptr<CloudLoginSilent> CloudLoginSilent::create() { return std::make_shared<CloudLoginSilent>(); }

std::string CloudLoginSilent::getName() const { return "CLOUD_LOGIN_SILENT"; }

void CloudLoginSilent::enter(StateMachine& machine) {
    // Copied into the sign-in callbacks, because they may fire after `enter` has returned. The
    // machine is captured by reference and has to outlive them.
    const auto next = lifetime_.guard([&machine] { machine.triggerTo("FACEBOOK_LOGIN_SILENT"); });

    gameLogger().info("Initializing Cloud-Subsystem ...");
    auto& cloud = CloudV3::getInstance();
    if (!cloud.isAvailable()) {
        gameLogger().info("Cloud-Subsystem not available. Skipping ...");
        next();
        return;
    }
    // Registered before `init`, so the observer is in place for whatever the initialisation
    // reports.
    cloud.addObserver(cloud::CloudUserHandler::getInstance().observer());
    cloud.init();

    if (Util::isIPhone()) {
        cloud.signIn([next](bool signedIn) {
            logCloudEnabled(signedIn);
            next();
        });
        return;
    }
    if (!Util::isAndroid()) {
        next();
        return;
    }

    auto& settings = util::ClientSettings::getInstance();
    const std::optional<bool> connected = qvlib::gameservices::GameNetworkV3::getInstance().isConnected();
    gameLogger().info("Game network connected:", connected ? Value(*connected) : Value());
    ui::common::NavControllerV3::getInstance().refreshScreen();
    // An empty `connected` is not equal to false, so an unknown connection state does not count as
    // signed out and falls through to the normal sign-in.
    if (connected == false && settings.isGoogleCloudEnabled()) {
        // The player signed out of the Google services elsewhere.
        qvlib::native::gcloud().signOutAfterExternalSignOut();
        settings.setGoogleCloudEnabled(false);
        next();
    } else if (settings.isGoogleCloudEnabled()) {
        cloud.signIn([next](bool signedIn) {
            logCloudEnabled(signedIn);
            // A failed sign-in switches the setting off, so the next run of this state takes the
            // last branch and does not try again by itself.
            util::ClientSettings::getInstance().setGoogleCloudEnabled(signedIn);
            next();
        });
    } else {
        next();
    }
}

}  // namespace game::states

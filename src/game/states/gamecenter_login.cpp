#include "game/states/gamecenter_login.h"

#include "cloud/clouduserhandler.h"
#include "game/gamelog.h"
#include "qvlib/gameservices/gamenetworkv3.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/util.h"
#include "server/server.h"
#include "util/clientsettings.h"

namespace game::states {

namespace {

using qvlib::utils::Util;


// Exactly one subscription of the cloud user handler to each game-service event.
void resubscribeCloudUserHandler() {
    auto& handler = cloud::CloudUserHandler::getInstance();
    auto& backend = server::ServerInterface::getInstance();
    for (const char* event : {"leaderboardScoreUpdated", "achievementsUnlocked"}) {
        handler.unsubscribeFrom(backend, event);
        handler.subscribeTo(backend, event);
    }
}

}  // namespace

std::shared_ptr<GamecenterLogin> GamecenterLogin::create() { return std::make_shared<GamecenterLogin>(); }

std::string GamecenterLogin::getName() const { return "GAMECENTER_LOGIN"; }

void GamecenterLogin::enter(StateMachine& machine) {
    const auto next = lifetime_.guard([&machine] {
        if (machine.getCurrentState() == "GAMECENTER_LOGIN") machine.triggerTo("LOGIN");
    });

    gameLogger().info("Initializing Game Network Subsystem ... ");
    auto& gameNetwork = qvlib::gameservices::GameNetworkV3::getInstance();
    if (!gameNetwork.isAvailable()) {
        gameLogger().info("Game Network Subsystem not available. Skipping ...");
        next();
        return;
    }
    resubscribeCloudUserHandler();

    const bool device = !Util::isSimulator();
    Value& context = machine.getSharedContext();
    if (device && Util::isIPhone()) {
        // A sign-in still pending from an earlier run of the chain is not started again.
        if (!gameNetwork.isLoggedIn() && context.value("appleGameCenterIsLoggingIn", Value()) != true) {
            context["appleGameCenterIsLoggingIn"] = true;
            gameNetwork.signIn([next](bool) { next(); });
            return;
        }
    } else if (device && Util::isAndroid() && util::ClientSettings::getInstance().isGoogleCloudEnabled()) {
        gameNetwork.signIn([next](bool) { next(); });
        return;
    }
    next();
}

}  // namespace game::states

/*
 * Starts the advertising SDKs at once and the attribution SDKs later, when two conditions that
 * become true independently are both met. A new tracking session and a server sync run the same
 * check, so their order does not matter; a check that comes too early returns and leaves the work
 * to the next signal. A flag in the one shared listener object keeps a second signal from starting
 * attribution again.
 */
#include "adnetworks.h"

#include "appversion.h"
#include "platform/singleton.h"
#include "qvlib/eventlistener.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/appsflyer.h"
#include "qvlib/native/chartboost.h"
#include "qvlib/native/facebookmai.h"
#include "qvlib/native/hasoffers.h"
#include "qvlib/native/playheaven.h"
#include "qvlib/tracking/init.h"
#include "qvlib/tracking/tracker.h"
#include "qvlib/utils/util.h"
#include "server/server.h"

namespace adnetworks {

namespace {

using qvlib::utils::Util;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("ADS"); }

class AdNetworks final : public qvlib::EventListener {
public:
    static AdNetworks& getInstance() { return platform::Singleton<AdNetworks>::get(); }

    AdNetworks() {
        setHandler("newTrackingSessionHandler",
                   [this](qvlib::EventDispatcher&, const Value&) { startAttributionWhenDue(); });
    }

    void listenToSessions() {
        auto& tracker = qvlib::tracking::Tracker::getInstance();
        // Removed before it is added, so that a repeated init() does not stack a second
        // subscription.
        unsubscribeFrom(tracker, "newTrackingSession");
        subscribeTo(tracker, "newTrackingSession");
    }

    void startAttributionWhenDue() {
        if (attributionStarted_) return;
        // A missing option reads as null, which differs from true, so it counts as off; the text
        // "true" or the number 1 would not pass either.
        if (server::ServerInterface::getInstance().getSessionOptions().value("useHasOffers", Value()) != true) return;
        const auto userId = qvlib::tracking::Tracker::getInstance().getSwrveUserId();
        if (!userId) {
            logger().info("Attribution waits for the tracking user id");
            return;
        }
        // Set before the SDK calls, so that a signal arriving while they run returns at the first
        // check.
        attributionStarted_ = true;
        const auto& identity = appversion::get();
        const bool newUser = qvlib::tracking::isFirstStart();
        logger().info("Starting HasOffers attribution, new user:", newUser);
        qvlib::native::hasoffers().init(*userId, newUser, identity.hasoffersKey, identity.hasoffersAdvertiserId);
        // Windows gets HasOffers alone. The flag is already set here, so attributionStarted()
        // answers true there as well.
        if (Util::isWindows()) return;
        logger().info("Starting AppsFlyer install attribution");
        qvlib::native::appsflyer().init(*userId, identity.appsflyerApiKey,
                                        Util::isIPhone() ? identity.apple_app_id : identity.google_package_id);
    }

    bool attributionStarted() const { return attributionStarted_; }

private:
    bool attributionStarted_ = false;
};

}  // namespace

void init() {
    if (!Util::isWindows()) {
        const auto& identity = appversion::get();
        logger().info("Starting PlayHeaven");
        qvlib::native::playheaven().init(identity.playheavenToken, identity.playheavenSecret);
        if (qvlib::native::chartboost().isFrameworkAvailable()) {
            logger().info("Starting Chartboost");
            qvlib::native::chartboost().init(identity.chartboostAppId, identity.chartboostSignature);
        }
        logger().info("Starting Facebook install tracking with app id " + identity.facebookAppID);
        qvlib::native::facebookmai().init(identity.facebookAppID);
    }
    // Outside the platform check, because HasOffers on Windows also waits for a session.
    AdNetworks::getInstance().listenToSessions();
}

void onServerSynced() { AdNetworks::getInstance().startAttributionWhenDue(); }

bool isAvailable() {
    return qvlib::native::playheaven().isFrameworkAvailable() || qvlib::native::hasoffers().isFrameworkAvailable() ||
           qvlib::native::appsflyer().isFrameworkAvailable();
}

bool attributionStarted() { return AdNetworks::getInstance().attributionStarted(); }

}  // namespace adnetworks

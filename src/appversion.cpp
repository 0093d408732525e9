/*
 * Builds the identity record in layers, each overwriting the one before: the default product, then
 * the other skin, then the release address. The record and an optional backend override share one
 * state, so the override takes effect whether it is chosen before or after the first get().
 */
#include "appversion.h"

#include <algorithm>
#include <cctype>

#include "build_flags.h"
#include "kestrune.h"
#include "platform/network/address_policy.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "release.h"

namespace appversion {

namespace {

// The bundle id and the push sender id each fill two record fields. The address set here is the
// staging one, which build() replaces for a release.
void applyIdentity(AppVersion& record, const build_flags::GameIdentity& id) {
    record.bundleId = id.bundleId;
    record.apple_app_id = id.appleAppId;
    record.google_package_id = id.bundleId;
    record.windows_product_id = id.windowsProductId;
    record.gcmSender = id.gcmSender;
    record.appidGoogleGameSevices = id.gcmSender;
    record.facebookAppID = id.facebookAppId;
    record.googleInAppBillingPubKey = id.billingPublicKey;
    record.helpshift_app_key = id.helpshiftAppKey;
    record.helpshift_url = id.helpshiftUrl;
    record.helpshift_app_id_ios = id.helpshiftAppIdIos;
    record.helpshift_app_id_android = id.helpshiftAppIdAndroid;
    record.server_url = id.stagingServerUrl;
}

struct State {
    std::optional<std::string> server;
    std::optional<AppVersion> record;
};

State& state() { return platform::Singleton<State>::get(); }

}  // namespace

AppVersion build(bool kestrune, bool release) {
    AppVersion record;
    record.cheatMode = false;
    record.name = "Zorvane";
    record.trackingName = "tm";
    record.versionName = "rc0";
    record.version = "1.7.0";
    record.versionCode = 48;
    record.minimalServerVersion = 56;
    record.gameid = "tolmarsh";
    record.helpshift_domain = build_flags::helpshiftDomain;
    applyIdentity(record, build_flags::zorvaneIdentity);

    if (kestrune) {
        record.name = "Kestrune";
        record.trackingName = "ks";
        record.gameid = "kestrune";
        applyIdentity(record, build_flags::kestruneIdentity);
    }
    if (release) {
        record.cheatMode = false;
        // Has to follow applyIdentity(), which would put the staging address back.
        record.server_url = kestrune ? build_flags::kestruneIdentity.liveServerUrl
                                     : build_flags::zorvaneIdentity.liveServerUrl;
    }
    // Copied last, so that it matches whichever identity was applied; applyIdentity() does not set
    // this field.
    record.appidFacebook = record.facebookAppID;
    return record;
}

const AppVersion& get() {
    State& s = state();
    if (!s.record) {
        s.record = build(kestrune::enabled(), release::enabled());
        if (s.server) s.record->server_url = *s.server;
    }
    // The reference points into the shared state: a later useServer() changes the address that its
    // holder sees.
    return *s.record;
}

bool useServer(const std::string& url) {
    if (!platform::network::isSecureOrLoopbackUrl(url)) {
        qvlib::logging::getLogger("GAME").error("Refusing backend address", url,
                                                "(https, or http to a loopback host only)");
        return false;
    }
    State& s = state();
    s.server = url.back() == '/' ? url : url + "/";
    if (s.record) s.record->server_url = *s.server;
    return true;
}

}  // namespace appversion

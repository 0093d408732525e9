#include "appversion.h"

#include <algorithm>
#include <cctype>

#include "build_flags.h"
#include "kestrune.h"
#include "qvlib/logging/logger.h"
#include "release.h"

namespace appversion {

namespace {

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

State& state() {
    static State instance;
    return instance;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The host of an address "scheme://host[:port][/path]", or none when it has no host.
std::optional<std::string> hostOf(const std::string& rest) {
    if (rest.empty()) return std::nullopt;
    if (rest.front() == '[') {
        const auto close = rest.find(']');
        if (close == std::string::npos) return std::nullopt;
        return rest.substr(1, close - 1);
    }
    const auto end = rest.find_first_of(":/?#");
    std::string host = rest.substr(0, end);
    if (host.empty() || host.find('@') != std::string::npos) return std::nullopt;
    return lower(host);
}

// localhost, ::1 or a numeric address of 127.0.0.0/8.
bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return dots == 3 && host.back() != '.' && host.find("..") == std::string::npos;
}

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
        record.server_url = kestrune ? build_flags::kestruneIdentity.liveServerUrl
                                     : build_flags::zorvaneIdentity.liveServerUrl;
    }
    record.appidFacebook = record.facebookAppID;
    return record;
}

const AppVersion& get() {
    State& s = state();
    if (!s.record) {
        s.record = build(kestrune::enabled(), release::enabled());
        if (s.server) s.record->server_url = *s.server;
    }
    return *s.record;
}

bool isAcceptableServerUrl(const std::string& url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    const std::string text = lower(url);
    if (text.rfind("https://", 0) == 0) return hostOf(url.substr(8)).has_value();
    if (text.rfind("http://", 0) != 0) return false;
    const auto host = hostOf(url.substr(7));
    return host && isLoopbackHost(*host);
}

bool useServer(const std::string& url) {
    if (!isAcceptableServerUrl(url)) {
        qvlib::logging::getLogger("GAME").error("Refusing backend address", url,
                                                "(https, or http to a loopback host only)");
        return false;
    }
    State& s = state();
    s.server = url.back() == '/' ? url : url + "/";
    if (s.record) s.record->server_url = *s.server;
    return true;
}

void resetForTests() {
    state().server.reset();
    state().record.reset();
}

}  // namespace appversion

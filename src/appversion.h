// The app identity record: which game this is, its versions, its identities with the store,
// push, social-network and help-desk services, and the backend base address. Built once from
// the build flags; the values that differ per product come from the build configuration.
#pragma once

#include <optional>
#include <string>

namespace appversion {

struct AppVersion {
    bool cheatMode = false;
    std::string name;
    std::string trackingName;
    std::string versionName;
    std::string version;
    int versionCode = 0;
    int minimalServerVersion = 0;
    std::string bundleId;
    std::string apple_app_id;
    std::string google_package_id;
    std::string windows_product_id;
    std::string gcmSender;
    std::string gameid;
    std::string appidGoogleGameSevices;
    std::string facebookAppID;
    std::string appidFacebook;
    std::string googleInAppBillingPubKey;
    std::string helpshift_app_key;
    std::string helpshift_domain;
    std::string helpshift_url;
    std::string helpshift_app_id_ios;
    std::string helpshift_app_id_android;
    std::string server_url;
    // The leaderboard and achievement that the debug build's game-service cheat buttons set, in
    // Google Play Games and in Game Center; empty when the product has none configured.
    std::string googleCheatLeaderboardId;
    std::string googleCheatAchievementId;
    std::string gameCenterCheatLeaderboardId;
    std::string gameCenterCheatAchievementId;
    // The advertising and attribution SDKs' identities of a device build; empty when the product
    // has none configured (the desktop starts none of the SDKs).
    std::string playheavenToken;
    std::string playheavenSecret;
    std::string chartboostAppId;
    std::string chartboostSignature;
    std::string hasoffersKey;
    std::string hasoffersAdvertiserId;
    std::string appsflyerApiKey;
};

// The record of the given skin and build kind (the three building steps).
AppVersion build(bool kestrune, bool release);

// The record of this build; the same record on every call.
const AppVersion& get();

// Makes `url` the backend base address of this process (the client's --server option). A
// refused address is logged and changes nothing. A missing final "/" is added.
bool useServer(const std::string& url);

}  // namespace appversion

#include "appversion.h"

#include <gtest/gtest.h>

#include "build_flags.h"
#include "config.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

class AppVersionTest : public support::GameTest {};

TEST_F(AppVersionTest, KestruneRelease) {
    const auto record = appversion::build(true, true);
    EXPECT_EQ(record.name, "Kestrune");
    EXPECT_EQ(record.trackingName, "ks");
    EXPECT_EQ(record.gameid, "kestrune");
    EXPECT_EQ(record.server_url, build_flags::kestruneIdentity.liveServerUrl);
    EXPECT_FALSE(record.cheatMode);
    EXPECT_EQ(record.appidFacebook, build_flags::kestruneIdentity.facebookAppId);
}

TEST_F(AppVersionTest, ZorvaneDebug) {
    const auto record = appversion::build(false, false);
    EXPECT_EQ(record.name, "Zorvane");
    EXPECT_EQ(record.gameid, "tolmarsh");
    EXPECT_EQ(record.trackingName, "tm");
    EXPECT_EQ(record.server_url, build_flags::zorvaneIdentity.stagingServerUrl);
    EXPECT_EQ(record.appidFacebook, build_flags::zorvaneIdentity.facebookAppId);
}

TEST_F(AppVersionTest, CommonFieldsAndForms) {
    for (bool kestrune : {false, true}) {
        for (bool release : {false, true}) {
            const auto r = appversion::build(kestrune, release);
            EXPECT_EQ(r.version, "1.7.0");
            EXPECT_EQ(r.versionName, "rc0");
            EXPECT_EQ(r.versionCode, 48);
            EXPECT_EQ(r.minimalServerVersion, 56);
            EXPECT_EQ(r.google_package_id, r.bundleId);
            EXPECT_EQ(r.appidGoogleGameSevices, r.gcmSender);
            EXPECT_EQ(r.googleInAppBillingPubKey.size(), 392u);
            EXPECT_EQ(r.helpshift_app_key.size(), 32u);
            EXPECT_EQ(r.helpshift_app_id_ios.size(), 53u);
            EXPECT_EQ(r.helpshift_app_id_android.size(), 53u);
            EXPECT_EQ(r.windows_product_id.size(), 36u);
            EXPECT_EQ(r.server_url.rfind("https://", 0), 0u);
            EXPECT_EQ(r.server_url.back(), '/');
            EXPECT_EQ(r.server_url + "ping/", r.server_url.substr(0, r.server_url.size() - 1) + "/ping/");
        }
    }
    EXPECT_NE(appversion::build(true, true).bundleId, appversion::build(false, true).bundleId);
}

TEST_F(AppVersionTest, ThisBuildFollowsTheFlags) {
    const auto& record = appversion::get();
    EXPECT_EQ(&record, &appversion::get());
    EXPECT_EQ(record.name, build_flags::kestrune ? "Kestrune" : "Zorvane");
}

TEST_F(AppVersionTest, UseServerOverridesTheBaseAddress) {
    const std::string before = appversion::get().server_url;
    {
        const support::LogRecorder quiet;
        EXPECT_FALSE(appversion::useServer("http://example.net/"));
    }
    EXPECT_EQ(appversion::get().server_url, before);
    EXPECT_TRUE(appversion::useServer("http://127.0.0.1:4000"));
    EXPECT_EQ(appversion::get().server_url, "http://127.0.0.1:4000/");
}

TEST_F(AppVersionTest, ContentConfiguration) {
    const Value& content = config::application()["content"];
    EXPECT_EQ(content["width"], 320);
    EXPECT_EQ(content["height"], 480);
    EXPECT_EQ(content["scale"], "letterbox");
    EXPECT_EQ(content["fps"], 60);
    EXPECT_EQ(config::application()["metadata"]["appId"].get<std::string>().size(), 32u);
}

}  // namespace

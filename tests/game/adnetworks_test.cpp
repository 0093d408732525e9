/*
 * Checks when the advertising and attribution SDKs are started, using fake extensions that record
 * their starts. PlayHeaven starts from init, while HasOffers and AppsFlyer wait for two things: a
 * login message whose session options ask for them, and a tracking session that carries a user id.
 * Either the tracking login or the server synchronisation can be the moment at which both are
 * checked. Windows Phone and a desktop without extensions are covered as separate cases.
 */
#include "adnetworks.h"

#include <gtest/gtest.h>

#include "game/player_backend.h"
#include "platform/native/extensions.h"
#include "qvlib/native/appsflyer.h"
#include "qvlib/native/hasoffers.h"
#include "qvlib/native/playheaven.h"
#include "qvlib/tracking/tracker.h"

namespace {

using platform::native::Extensions;

// The SDK extensions a device would carry, recording how they were started.
struct FakeHasOffers : platform::native::ExtensionModule, qvlib::native::HasOffers {
    bool isFrameworkAvailable() override { return true; }
    void init(const std::string& userId, bool newUser, const std::string&, const std::string&) override {
        // The id and the new or known flag go into one string, so a single comparison checks both
        // as well as the number of starts.
        starts.push_back(userId + (newUser ? " new" : " known"));
    }
    void mattrack(const std::string&) override {}
    void matpurchase(const std::string&, double) override {}
    std::vector<std::string> starts;
};

struct FakeAppsFlyer : platform::native::ExtensionModule, qvlib::native::AppsFlyer {
    bool isFrameworkAvailable() override { return true; }
    void init(const std::string& userId, const std::string&, const std::string&) override { starts.push_back(userId); }
    void track(const std::string&) override {}
    void purchase(const std::string&, double) override {}
    std::vector<std::string> starts;
};

struct FakePlayHeaven : platform::native::ExtensionModule, qvlib::native::PlayHeaven {
    bool isFrameworkAvailable() override { return true; }
    void init(const std::string&, const std::string&) override { ++starts; }
    int starts = 0;
};

class AdNetworksTest : public player_tests::PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        Extensions::getInstance().add("hasoffers", hasOffers_);
        Extensions::getInstance().add("appsflyer", appsFlyer_);
        Extensions::getInstance().add("playheaven", playHeaven_);
    }

    // Delivers a login message as the backend would. Null options leave the key out altogether,
    // which tests a missing record separately from an option set to false.
    void logInWith(const Value& sessionOptions) {
        Value login = {{"_type", "login"}, {"sessionId", "s2"}, {"serverVersion", 56}};
        if (!sessionOptions.is_null()) login["sessionOptions"] = sessionOptions;
        receive(Value::array({login}));
    }
    // The id packs several fields separated by "=": "7=user-9=3=tok" yields the user id user-9,
    // while the short "1=2" yields none.
    static void trackingSession(const std::string& id) {
        qvlib::tracking::Tracker::getInstance().userLoginHandler({{"id", id}});
    }

    // The fixture shares ownership with the extension table, so a test can read the records after
    // the fakes are registered.
    std::shared_ptr<FakeHasOffers> hasOffers_ = std::make_shared<FakeHasOffers>();
    std::shared_ptr<FakeAppsFlyer> appsFlyer_ = std::make_shared<FakeAppsFlyer>();
    std::shared_ptr<FakePlayHeaven> playHeaven_ = std::make_shared<FakePlayHeaven>();
};

TEST_F(AdNetworksTest, AttributionStartsOnceWhenTheBackendAsksAndTheTrackingUserIsKnown) {
    adnetworks::init();
    EXPECT_EQ(playHeaven_->starts, 1);

    // Without the option, or with it false, nothing starts.
    for (const Value& options : {Value(), Value{{"useHasOffers", false}}}) {
        logInWith(options);
        trackingSession("7=user-9=3=tok");
        adnetworks::onServerSynced();
        EXPECT_TRUE(hasOffers_->starts.empty());
    }

    // The option alone waits for a tracking session with a user id.
    logInWith({{"useHasOffers", true}});
    // The rounds above left user-9 as the tracking user. This session has no user id and must
    // displace that one, or the synchronisation below would start attribution.
    trackingSession("1=2");
    adnetworks::onServerSynced();
    EXPECT_FALSE(adnetworks::attributionStarted());
    EXPECT_TRUE(hasOffers_->starts.empty());

    // No synchronisation follows: the option is already set, so the tracking login itself triggers
    // the start.
    trackingSession("7=user-9=3=tok");
    EXPECT_EQ(hasOffers_->starts, (std::vector<std::string>{"user-9 new"}));
    EXPECT_EQ(appsFlyer_->starts, (std::vector<std::string>{"user-9"}));

    // Once per process, however often BOOTUP and the synchronisation run again.
    adnetworks::init();
    adnetworks::onServerSynced();
    // A different user does not start the SDKs again either.
    trackingSession("8=user-10=3=tok");
    EXPECT_EQ(hasOffers_->starts.size(), 1u);
    EXPECT_EQ(appsFlyer_->starts.size(), 1u);
}

TEST_F(AdNetworksTest, WindowsPhoneStartsNoAdvertisingAndNoInstallAttribution) {
    // Set before init, because PlayHeaven would be started there.
    platform::runtime::Runtime::getInstance().system().platformName = "Windows Phone";
    // With 3 starts counted, HasOffers is told the user is known; the test above, which sets no
    // count, expects new.
    qvlib::settings::SettingsManager::getInstance().setValue("tracking.numstarts", 3);
    adnetworks::init();
    EXPECT_EQ(playHeaven_->starts, 0);

    logInWith({{"useHasOffers", true}});
    trackingSession("7=user-9=3=tok");
    EXPECT_EQ(hasOffers_->starts, (std::vector<std::string>{"user-9 known"}));
    EXPECT_TRUE(appsFlyer_->starts.empty());
}

// Built on the plain game fixture, so none of the fakes are registered.
class AdNetworksDesktopTest : public support::GameTest {};

TEST_F(AdNetworksDesktopTest, TheDesktopCarriesNoSdk) {
    EXPECT_FALSE(adnetworks::isAvailable());
    // Without the extensions the substitutes take the start and the game goes on.
    adnetworks::init();
    adnetworks::onServerSynced();
    EXPECT_FALSE(adnetworks::attributionStarted());
}

}  // namespace

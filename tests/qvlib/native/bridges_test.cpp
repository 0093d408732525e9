/*
 * Covers the native bridges and the substitutes that answer when no extension is registered. A
 * bridge is created on first use and then shared, so platform, flags and extensions are set before
 * the accessor is called, and a reset is needed to choose again. Delayed answers of the simulated
 * store and ads come from the runtime's clock, which the tests advance by hand. Other cases follow
 * events through global callbacks and check what the substitutes log.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/native/alerts.h"
#include "platform/native/extensions.h"
#include "platform/runtime/runtime.h"
#include "qvlib/cloud/localcloudfake.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/sinks.h"
#include "qvlib/native/appevents.h"
#include "qvlib/native/bridge.h"
#include "qvlib/native/init.h"
#include "qvlib/settings/settingsmanager.h"
#include "support/fixture.h"

namespace {

using namespace qvlib::native;
using platform::runtime::Runtime;

class BridgesTest : public support::GameTest {
protected:
    // Name and model are set together because some substitutes look at the model as well: a
    // Desktop with an iPhone model is the iPhone simulator.
    void setPlatform(const std::string& name, const std::string& model) {
        auto& system = Runtime::getInstance().system();
        system.platformName = name;
        system.model = model;
    }
};

// One row of expected answers: the bridge's name for messages, a call that asks it, and a column
// for each platform.
struct Availability {
    const char* bridge;
    // A closure rather than a result, so that the bridge is fetched anew after every reset and
    // platform change.
    std::function<bool()> isFrameworkAvailable;
    bool desktop;        // the development simulator, not an iPhone model
    bool iPhoneSimulator;
    bool android;
};

TEST_F(BridgesTest, SubstitutesAnswerAvailabilityPerPlatform) {
    // The store shows why the model matters: false on the plain Desktop, true on the Desktop with
    // model "iPhone5,2", false on Android.
    const std::vector<Availability> table = {
        {"androidconnectivity", [] { return androidconnectivity().isFrameworkAvailable(); }, false, false, false},
        {"androidfilepath", [] { return androidfilepath().isFrameworkAvailable(); }, true, true, true},
        {"androidpush", [] { return androidpush().isFrameworkAvailable(); }, false, false, false},
        {"appsflyer", [] { return appsflyer().isFrameworkAvailable(); }, false, false, false},
        {"chartboost", [] { return chartboost().isFrameworkAvailable(); }, true, true, true},
        {"crashreporting", [] { return crashreporting().isFrameworkAvailable(); }, false, false, false},
        {"facebookmai", [] { return facebookmai().isFrameworkAvailable(); }, false, false, false},
        {"flurry", [] { return flurry().isFrameworkAvailable(); }, true, true, true},
        {"gcloud", [] { return gcloud().isFrameworkAvailable(); }, false, false, false},
        {"googleplaystore", [] { return googleplaystore().isFrameworkAvailable(); }, false, false, false},
        {"hasoffers", [] { return hasoffers().isFrameworkAvailable(); }, false, false, false},
        {"helpshift", [] { return helpshift().isFrameworkAvailable(); }, false, false, false},
        {"heyzap", [] { return heyzap().isFrameworkAvailable(); }, false, false, false},
        {"icloud", [] { return icloud().isFrameworkAvailable(); }, false, false, false},
        {"nativeiospushregister", [] { return nativeiospushregister().isFrameworkAvailable(); }, false, false, false},
        {"nativetouch", [] { return nativetouch().isFrameworkAvailable(); }, false, false, false},
        {"playheaven", [] { return playheaven().isFrameworkAvailable(); }, false, false, false},
        {"softkeyboard", [] { return softkeyboard().isFrameworkAvailable(); }, false, false, false},
        {"sponsorpay", [] { return sponsorpay().isFrameworkAvailable(); }, false, false, false},
        {"store", [] { return store().isFrameworkAvailable(); }, false, true, false},
        {"swrve", [] { return swrve().isFrameworkAvailable(); }, false, false, false},
        {"tapjoy", [] { return tapjoy().isFrameworkAvailable(); }, true, true, true},
        {"vungle", [] { return vungle().isFrameworkAvailable(); }, false, false, false},
    };
    struct Platform {
        const char* name;
        const char* model;
        // Points at the column of the table that holds for this platform, so one loop can serve
        // them all.
        bool Availability::*expected;
    };
    const Platform platforms[] = {{"Desktop", "Desktop", &Availability::desktop},
                                  {"Desktop", "iPhone5,2", &Availability::iPhoneSimulator},
                                  {"Android", "Nexus 5", &Availability::android}};
    for (const auto& platform : platforms) {
        for (const auto& row : table) {
            // Reset for every row: a bridge made for the previous platform must not answer for
            // this one.
            support::resetProcessState();
            setPlatform(platform.name, platform.model);
            EXPECT_EQ(row.isFrameworkAvailable(), row.*platform.expected) << row.bridge << " on " << platform.name << "/"
                                                                         << platform.model;
        }
    }
}

TEST_F(BridgesTest, EveryCallerGetsTheSameBridgeAndThePackageHoldsIt) {
    // The package refers to the shared bridges instead of holding copies, so the addresses are
    // equal. The account extension is a pointer because it can be absent.
    const Package package = init();
    EXPECT_EQ(&package.hasoffers, &hasoffers());
    EXPECT_EQ(&package.facebookmai, &facebookmai());
    EXPECT_EQ(&store(), &store());
    EXPECT_EQ(package.accountmanager, nullptr) << "the account extension has no substitute";
}

TEST_F(BridgesTest, WithoutTheExtensionTheFakeCloudFlagGivesTheSimulatedCloud) {
    // Set before the first call of icloud(), which decides between the unavailable substitute and
    // the simulated cloud.
    qvlib::cloud::setFakeCloud(true);
    ICloud& cloud = icloud();
    EXPECT_TRUE(cloud.isFrameworkAvailable());
    EXPECT_TRUE(cloud.isICloudAvailable());
    // With no account chosen in the settings, the first test account is active.
    EXPECT_EQ(cloud.getAccount(), qvlib::cloud::LocalCloudFake::testAccounts[0]);
    cloud.setValue("deck", {{"cards", 5}});
    EXPECT_EQ(cloud.getValue("deck"), (Value{{"cards", 5}}));

    // Each test account has a store of its own; the setting chooses the active one.
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    // The same cloud object follows the setting without a reset. The second account's store is
    // empty, as "deck" was written to the first.
    settings.setValue(qvlib::cloud::LocalCloudFake::accountSetting, qvlib::cloud::LocalCloudFake::testAccounts[1]);
    EXPECT_EQ(cloud.getAccount(), qvlib::cloud::LocalCloudFake::testAccounts[1]);
    EXPECT_EQ(cloud.getAllValues(), Value::object());
    // A name that is not a test account falls back to the first one, so the removal below reaches
    // the "deck" stored at the start.
    settings.setValue(qvlib::cloud::LocalCloudFake::accountSetting, "nobody");
    EXPECT_EQ(cloud.getAccount(), qvlib::cloud::LocalCloudFake::testAccounts[0]);
    cloud.removeValue("deck");
    EXPECT_EQ(cloud.getValue("deck"), Value());

    // Drops the bridge already made; without this the simulated cloud would stay in use after the
    // flag is cleared. The bridge is then fetched again rather than through the old reference.
    qvlib::native::resetForTests();
    qvlib::cloud::setFakeCloud(false);
    EXPECT_FALSE(icloud().isFrameworkAvailable());
}

// A registered extension that offers the bridge's operations replaces the substitute.
class FakeChartboost : public platform::native::ExtensionModule, public Chartboost {
public:
    // Answers true on every device, so the false expected on the HTC Desire has to come from the
    // code around the extension.
    bool isFrameworkAvailable() override { return true; }
    void init(const std::string&, const std::string&) override {}
    void registerEventHandler(std::shared_ptr<ChartboostHandler>) override {}
    void cacheInterstitial(const std::string&) override {}
    bool hasCachedInterstitial(const std::string&) override { return false; }
    void showInterstitial(const std::string&) override {}
};

TEST_F(BridgesTest, ChartboostExtensionIsUnavailableOnTheHtcDesire) {
    platform::native::Extensions::getInstance().add("chartboost", std::make_shared<FakeChartboost>());
    EXPECT_FALSE(chartboost().hasCachedInterstitial("start"));  // the extension, not the substitute
    EXPECT_TRUE(chartboost().isFrameworkAvailable());
    // Changed after the bridge is in use: the model is looked at on each call, not once at
    // creation.
    Runtime::getInstance().system().model = "HTC Desire";
    EXPECT_FALSE(chartboost().isFrameworkAvailable());
}

TEST_F(BridgesTest, SimulatedStoreKnowsItsCurrencyTwoSecondsAfterInit) {
    // The simulated store is active only with an iPhone model.
    Runtime::getInstance().system().model = "iPhone5,2";
    EXPECT_FALSE(store().getISOCurrencyCode());
    store().initWithProductList({"gems"});
    // 1999 ms is the last moment without a currency; the one extra millisecond completes the two
    // seconds.
    Runtime::getInstance().advance(1999);
    EXPECT_FALSE(store().getISOCurrencyCode());
    Runtime::getInstance().advance(1);
    EXPECT_EQ(store().getISOCurrencyCode(), "EUR");
}

TEST_F(BridgesTest, SponsorPaySubstituteCallsBackWithFailures) {
    std::string offers;
    std::string engagement;
    sponsorpay().requestMBEOffers([&](bool available, bool ready, const std::string& message) {
        // Both flags are false and print as 0, giving "00" in front of the message.
        offers = std::to_string(available) + std::to_string(ready) + message;
    });
    sponsorpay().startMBEEngagement([&](const std::string& status) { engagement = status; });
    // The clock is not advanced, so both callbacks must have run inside the calls.
    EXPECT_EQ(offers, "00this is a dummy");
    EXPECT_EQ(engagement, "ERROR");
}

TEST_F(BridgesTest, GlobalCallbacksExistOnceTheirBridgesHaveLoaded) {
    auto& globals = GlobalCallbacks::getInstance();
    // Checked before init, since loading the bridges is what defines the callbacks.
    EXPECT_FALSE(globals.isDefined("onNativeTouchDelegate"));
    EXPECT_FALSE(globals.isDefined("swrveAcceptSwrveTalkCustomAction"));
    init();
    EXPECT_TRUE(globals.isDefined("onNativeTouchDelegate"));
    EXPECT_TRUE(globals.isDefined("swrveAcceptSwrveTalkCustomAction"));

    struct TouchListener : qvlib::EventListener {
        std::vector<Value> touches;
    } listener;
    listener.setHandler("touchHandler", [&](qvlib::EventDispatcher&, const Value& data) { listener.touches.push_back(data); });
    listener.subscribeTo(AppEvents::getInstance(), "touch");
    // The array is the argument list, here a single object. Its "name" selects the event emitted
    // on AppEvents, and the object itself reaches the listener as data.
    globals.call("onNativeTouchDelegate", Value::array({{{"name", "touch"}, {"x", 3}}}));
    // Stops the test here if nothing arrived, since the next line reads the first element.
    ASSERT_EQ(listener.touches.size(), 1u);
    EXPECT_EQ(listener.touches[0]["x"], 3);
}

TEST_F(BridgesTest, ChartboostSubstituteSimulatesAnInterstitial) {
    // Only the callbacks set below are used; the others stay empty, and the substitute has to cope
    // with that.
    auto handler = std::make_shared<ChartboostHandler>();
    std::vector<std::string> calls;
    handler->shouldRequestInterstitial = [&](const std::string& location) {
        calls.push_back("request " + location);
        // Returning true allows the request, so caching goes ahead.
        return true;
    };
    handler->didCacheInterstitial = [&](const std::string& location) { calls.push_back("cached " + location); };
    handler->didClickInterstitial = [&] { calls.push_back("click"); };
    chartboost().registerEventHandler(handler);

    chartboost().cacheInterstitial("menu");
    // The handler is asked at once, but the ad counts as cached only later: not yet at 500 ms,
    // done by 1500 ms.
    Runtime::getInstance().advance(500);
    EXPECT_EQ(calls, (std::vector<std::string>{"request menu"}));
    Runtime::getInstance().advance(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"request menu", "cached menu"}));

    chartboost().showInterstitial("menu");
    // Showing is delayed as well, so the alert is looked up after the clock has moved.
    Runtime::getInstance().advance(200);
    const auto alerts = platform::native::Alerts::getInstance().openAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "Your add here!");
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Click", "Dismiss"}));
    // Buttons are numbered from 1, so this presses "Click" and not "Dismiss".
    platform::native::Alerts::getInstance().press(alerts[0].id, 1);
    EXPECT_EQ(calls.back(), "click");
}

TEST_F(BridgesTest, SubstitutesNeverLogKeysOrTokens) {
    auto& logger = qvlib::logging::DebugLogger::getInstance();
    // Debug output is switched on and collected, so that the substitutes really write the lines to
    // be searched.
    logger.setDebugBuild(true);
    auto lines = std::make_shared<qvlib::logging::UnitTestLogger>();
    logger.setLogger(lines);
    appsflyer().init("user-77", "secret-key", "store-1");
    hasoffers().init("user-77", true, "secret-key", "adv-1");
    playheaven().init("secret-token", "secret-key");
    chartboost().init("app", "secret-signature");
    tapjoy().init("app", "secret-key");
    // Without any lines the loop below would pass while checking nothing.
    ASSERT_FALSE(lines->lines().empty());
    for (const auto& line : lines->lines()) {
        // Every key, token and signature passed above contains this word, so one search covers
        // them all; the user id is looked for separately.
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("user-77"), std::string::npos) << line;
    }
}

}  // namespace

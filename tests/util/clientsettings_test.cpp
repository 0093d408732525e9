/*
 * Drives the setters of the shared client settings against a provider that only counts saves, on a
 * clock moved by hand. A new value must be readable at once, while the save waits until a full
 * second has passed without another change. Several quick changes therefore end in one save.
 */
#include "util/clientsettings.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "qvlib/settings/settingsmanager.h"
#include "support/fixture.h"

namespace util {
namespace {

using qvlib::settings::SettingsManager;

class CountingProvider : public qvlib::settings::SettingsProvider {
public:
    void save(const Value&) override { ++saves; }
    int saves = 0;
};

class ClientSettingsTest : public support::GameTest {
protected:
    // The base set-up runs first; the counter is then installed as provider, so that the saves set
    // off by the setters land in provider_.
    void SetUp() override {
        GameTest::SetUp();
        SettingsManager::getInstance().setProvider(provider_);
    }
    void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
    std::shared_ptr<CountingProvider> provider_ = std::make_shared<CountingProvider>();
};

TEST_F(ClientSettingsTest, EachSetterStoresAtOnceAndSavesOnceAfterASettledSecond) {
    struct Case {
        const char* name;
        std::function<void(ClientSettings&, int step)> set;
        std::function<bool(const ClientSettings&)> holdsLast;
    };
    // The text and on/off setters take a different value only at step 3, so holdsLast can tell the
    // last call from the earlier ones. The volumes are compared with 0.1 * 3 and not 0.3, since
    // the two differ as doubles.
    const Case cases[] = {
        {"music", [](ClientSettings& s, int step) { s.setMusicVolume(0.1 * step); },
         [](const ClientSettings& s) { return s.getMusicVolume() == 0.1 * 3; }},
        {"effects", [](ClientSettings& s, int step) { s.setFxVolume(0.1 * step); },
         [](const ClientSettings& s) { return s.getFxVolume() == 0.1 * 3; }},
        {"notifications", [](ClientSettings& s, int step) { s.setPushNotificationLevel(step == 3 ? "off" : "important"); },
         [](const ClientSettings& s) { return s.getPushNotificationLevel() == "off"; }},
        {"cloud", [](ClientSettings& s, int step) { s.setGoogleCloudEnabled(step != 3); },
         [](const ClientSettings& s) { return !s.isGoogleCloudEnabled(); }},
    };
    for (const Case& c : cases) {
        auto& settings = ClientSettings::getInstance();
        provider_->saves = 0;
        // Three changes 600 ms apart: each one restarts the wait.
        for (int step = 1; step <= 3; ++step) {
            c.set(settings, step);
            advance(600);
        }
        EXPECT_TRUE(c.holdsLast(settings)) << c.name;
        EXPECT_EQ(provider_->saves, 0) << c.name;
        // 600 ms have passed since the last change; 399 more make 999, still too early, and one
        // more completes the second. The 5000 ms after that show that the save is not repeated.
        advance(399);
        EXPECT_EQ(provider_->saves, 0) << c.name;
        advance(1);
        EXPECT_EQ(provider_->saves, 1) << c.name;
        advance(5000);
        EXPECT_EQ(provider_->saves, 1) << c.name;
    }
}

}  // namespace
}  // namespace util

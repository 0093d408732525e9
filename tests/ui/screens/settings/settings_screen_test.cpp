/*
 * Works the settings screen through its sliders and buttons and reads the results back from the
 * singletons behind it: the audio engine, the client settings and the help system. The fixture
 * reaches the screen through navigation, so the tests act on the instance the navigator currently
 * holds.
 */
#include "ui/screens/settings/settings_screen.h"

#include <gtest/gtest.h>

#include "game/helpsystemmanager.h"

#include "qvlib/audio/audioengine.h"
#include "support/press.h"
#include "ui/host_screen_fixture.h"
#include "util/clientsettings.h"

namespace ui::screens::settings {
namespace {

class SettingsScreenTest : public ui_tests::HostScreenTest {
protected:
    void SetUp() override {
        HostScreenTest::SetUp();
        registerScreen();
        nav().pushScreen(screenPath);
        settleBoard();
        // The cast gives null if another type of screen is current; the assertion then keeps the
        // test body from running on an empty pointer.
        screen_ = std::dynamic_pointer_cast<SettingsScreen>(nav().getCurrentBaseScreenInstance());
        ASSERT_TRUE(screen_);
    }
    std::shared_ptr<SettingsScreen> screen_;
};

TEST_F(SettingsScreenTest, VolumesReachTheAudioEngineAndTheSettingsAtOnce) {
    auto& engine = qvlib::audio::AudioEngine::getInstance();
    screen_->musicSlider()->emit("valueChanged", {{"value", 0.25}, {"phase", "moved"}});
    screen_->effectSlider()->emit("valueChanged", {{"value", 0.6}, {"phase", "moved"}});
    EXPECT_DOUBLE_EQ(engine.musicVolume(), 0.25);
    // One slider feeds two channels: the 0.25 reaches music and atmosphere alike, and the later
    // 0.6 for effects must leave both alone.
    EXPECT_DOUBLE_EQ(engine.atmoVolume(), 0.25);
    EXPECT_DOUBLE_EQ(engine.effectVolume(), 0.6);
    EXPECT_DOUBLE_EQ(util::ClientSettings::getInstance().getMusicVolume(), 0.25);
    EXPECT_DOUBLE_EQ(util::ClientSettings::getInstance().getFxVolume(), 0.6);
}

TEST_F(SettingsScreenTest, TheSwitchesCycleTheNotificationLevelAndFlipTheCloud) {
    const auto& settings = util::ClientSettings::getInstance();
    std::vector<std::string> levels;
    for (int i = 0; i < 3; ++i) {
        support::pressButtonIn(screen_->element("notificationsBtn"));
        levels.push_back(settings.getPushNotificationLevel());
    }
    // The order counts, so the test relies on the level a new fixture starts with: the first press
    // has to land on "important".
    EXPECT_EQ(levels, (std::vector<std::string>{"important", "off", "on"}));
    // Read before the press and compared by inequality, so either starting value will do.
    const bool cloud = settings.isGoogleCloudEnabled();
    support::pressButtonIn(screen_->element("cloudBtn"));
    EXPECT_NE(settings.isGoogleCloudEnabled(), cloud);
}

TEST_F(SettingsScreenTest, TheHelpButtonOpensTheHelpView) {
    support::pressButtonIn(screen_->element("helpBtn"));
    EXPECT_TRUE(game::HelpSystemManager::getInstance().isHelpViewActive());
}

}  // namespace
}  // namespace ui::screens::settings

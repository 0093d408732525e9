/*
 * Runs the real start-up from start() on the virtual clock and checks what it leaves behind.
 * Nothing but the launch image happens for 500 ms, then the steps run in a fixed order and lead
 * through BOOTUP and the login chain to LOGIN. Each test therefore prepares its settings or
 * platform first, calls start(), and brings the clock to 500 ms before it looks at the log, the
 * singletons or the recorded requests. Expected values that depend on the build are computed from
 * its flags, so the same tests hold for release and debug builds and for both skins.
 */
#include "game/states/static_init.h"

#include <gtest/gtest.h>

#include "appversion.h"
#include "build_flags.h"
#include "game/states/startup_fixture.h"
#include "pellux-ui-lib/common/textfit.h"
#include "platform/display/stage.h"
#include "platform/native/alerts.h"
#include "platform/native/notifications.h"
#include "qvimage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/qvlib.h"
#include "qvlib/settings/settingsmanager.h"
#include "release.h"
#include "ui/components/comp_no_connection.h"

namespace {

using state_tests::appearInOrder;

class StaticInitTest : public state_tests::StateTest {};

TEST_F(StaticInitTest, OnlyTheLaunchImageDuringTheFirst500ms) {
    auto& root = platform::display::Stage::getInstance().root();
    const auto before = root.numChildren();
    // A badge other than 0 is needed beforehand, or its clearing at the end of the wait could not
    // be seen.
    platform::native::Notifications::getInstance().setBadge(3);
    lifecycle().start();
    EXPECT_EQ(root.numChildren(), before + 1);

    // One millisecond short of the limit: 499 ms must still change nothing, and the single
    // millisecond added below completes the 500.
    advance(499);
    EXPECT_EQ(lifecycle().getCurrentState(), "STATIC_INIT");
    EXPECT_EQ(platform::native::Notifications::getInstance().badge(), 3);
    EXPECT_EQ(log().find("Initializing UI-Lib"), std::string::npos);
    EXPECT_TRUE(qvlib::logging::isAspectEnabled("UNKNOWN"));

    advance(1);
    EXPECT_EQ(platform::native::Notifications::getInstance().badge(), 0);
    // A release build logs at INFO and silences the global log.
    EXPECT_EQ(qvlib::logging::isAspectEnabled("UNKNOWN"), !release::enabled());
    EXPECT_EQ(qvlib::logging::logLevel(), release::enabled() ? qvlib::logging::INFO : qvlib::logging::DEBUG);
}

// The first line names the skin this build carries, never the other one.
TEST_F(StaticInitTest, TheFirstLineNamesTheRunningSkin) {
    lifecycle().start();
    advance(500);
    const std::string skin = build_flags::kestrune ? "Kestrune" : "Zorvane";
    const std::string other = build_flags::kestrune ? "Zorvane" : "Kestrune";
    EXPECT_NE(log().find("Initializing " + skin + " " + appversion::get().version + " with configuration "), std::string::npos)
        << log();
    EXPECT_EQ(log().find("Initializing " + other), std::string::npos);
}

TEST_F(StaticInitTest, StepsRunInOrderThenBootupAndTheLoginChain) {
    lifecycle().start();
    advance(500);
    // The log is taken once and kept, because each call of log() returns only what was written
    // since the previous one.
    const std::string text = log();
    // Each text is searched for behind the end of the previous match, so other lines may stand in
    // between, but no two of these may swap. The spelling has to equal the logged text letter by
    // letter, including "Reseting" and "Notifictaions"; correcting it only here would make the
    // test fail.
    EXPECT_TRUE(appearInOrder(text, {"Initializing ", "Reseting scheduled Notifictaions ...",
                                     "Initializing Helpshift", "Initializing Facebook with app id ",
                                     "Initializing UI-Lib ...", "Initializing Audio ...",
                                     "Configuring Settings-Manager ...", "Configuring Loca ...",
                                     "Transition from STATIC_INIT -> BOOTUP", "Initializing Tracking ...",
                                     "Configuring Remote Asset Loading ...", "Initializing Navigation Controller ...",
                                     "Initializing Server Component ...", "Transition from BOOTUP -> NOT_LOGGED_IN",
                                     "NOT_LOGGED_IN -> CLOUD_LOGIN_SILENT", "Cloud-Subsystem not available. Skipping ...",
                                     "CLOUD_LOGIN_SILENT -> FACEBOOK_LOGIN_SILENT",
                                     "FACEBOOK_LOGIN_SILENT -> GAMECENTER_LOGIN",
                                     "Game Network Subsystem not available. Skipping ...",
                                     "GAMECENTER_LOGIN -> LOGIN"}));
    // With neither cloud nor game network available, the chain passes through its sign-in states
    // without waiting, so the same 500 ms are enough to reach LOGIN.
    EXPECT_EQ(lifecycle().getCurrentState(), "LOGIN");
    // Every framework package of the start-up is known.
    EXPECT_TRUE(qvlib::Qvlib::getInstance().isEnabled("gameservices"));
}

TEST_F(StaticInitTest, ImagesOfFilesOutsideTheIndexAreMadeByTheDoubleResolutionCreation) {
    lifecycle().start();
    advance(500);
    auto& display = qvlib::display::AutoHD::getInstance();
    const auto image = display.newImage(nullptr, "assets/gfx/not_in_the_index.png", 10, 20);
    // The tag tells which of the two creations made the image. The last check of this test uses it
    // the other way round, for a file that must not carry it.
    EXPECT_TRUE(image->tags.count("_qvimage"));
    EXPECT_DOUBLE_EQ(image->x, 10);  // its centre
    EXPECT_DOUBLE_EQ(image->y, 20);
    // The view editor's mode reaches the images made after it.
    qvimage::QvImage::getInstance().setEditorMode();
    EXPECT_DOUBLE_EQ(display.newImage(nullptr, "assets/gfx/not_in_the_index.png")->xScale, 0.25);
    EXPECT_FALSE(display.newImage(nullptr, "assets/gfx/hud/topbar/moneybar_glow.png")->tags.count("_qvimage"));
}

TEST_F(StaticInitTest, EachStartIsCounted) {
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    // Stands for one earlier start, so this start has to make it 2. It must be set before start(),
    // since the counting happens during start-up. The second counter is not written here, yet has
    // to read 2 as well.
    settings.setValue("game.startGame", 1);
    lifecycle().start();
    advance(500);
    EXPECT_EQ(settings.getValue("game.startGame"), 2);
    EXPECT_EQ(settings.getValue("ratings.numstarts"), 2);
}

TEST_F(StaticInitTest, TrackingAlertsOnlyForAReleaseBuildInTheSimulator) {
    lifecycle().start();
    advance(500);
    const auto alerts = platform::native::Alerts::getInstance().openAlerts();
    // The test must stop here on a wrong count, because the checks below index into the list.
    ASSERT_EQ(alerts.size(), release::enabled() ? 2u : 0u);
    if (release::enabled()) {
        EXPECT_EQ(alerts[0].text, "Live Tracking disabled on Simulator!");
        EXPECT_EQ(alerts[1].text, "Please note that this Release Build uses Staging for Tracking!");
    }
}

TEST_F(StaticInitTest, TheProbeShowsTheBannerOnlyWhenTheBackendIsUnreachable) {
    for (const bool reached : {true, false}) {
        log();
        // Installs a new recorded transport and points transport_ at it, so the requests searched
        // below belong to this pass alone.
        SetUp();
        lifecycle().start();
        advance(500);
        platform::network::RecordedTransport::Recorded probe;
        for (const auto& request : transport_->requests()) {
            if (request.request.url.ends_with("/ping/")) probe = request;
        }
        // Also guards against a missing ping: probe would then still be empty, its method would
        // not be "GET", and no answer would be sent to a request that does not exist.
        ASSERT_EQ(probe.request.method, "GET");
        // A ping that reaches the host counts whatever its status.
        reached ? transport_->answer(probe.id, 503) : transport_->fail(probe.id);
        // Status 503 still proves that the host was reached, so the banner stays hidden; only the
        // failed request shows it.
        EXPECT_EQ(ui::components::CompNoConnection::getInstance().isVisible(), !reached);
    }
}

TEST_F(StaticInitTest, AMemoryWarningDropsTheFittedTexts) {
    lifecycle().start();
    advance(500);
    auto& fitted = pellux::common::TextFitCache::getInstance();
    // Puts an entry into the cache, so that the size of 0 after the warning proves a removal and
    // not a cache that was empty all along.
    fitted.fit({.text = "Fitted once", .fontSize = 20});
    ASSERT_GT(fitted.size(), 0u);
    // Discards the start-up lines, so the search below sees only what the warning itself writes.
    log();
    platform::runtime::Runtime::getInstance().dispatchMemoryWarning();
    EXPECT_NE(log().find("Received moemory warning"), std::string::npos);
    EXPECT_EQ(fitted.size(), 0u);
}

TEST_F(StaticInitTest, OnlyWindowsPhoneEnablesNotifications) {
    for (const std::string platformName : {"Windows Phone", "Android"}) {
        SetUp();
        // Has to be set before start(), because the start-up steps decide by this name.
        platform::runtime::Runtime::getInstance().system().platformName = platformName;
        lifecycle().start();
        advance(500);
        // On Android the property must stay unset, which reads as a null Value; an explicit false
        // would fail the comparison.
        EXPECT_EQ(platform::runtime::Runtime::getInstance().getProperty("NOTIFICATION_ENABLED"),
                  platformName == "Windows Phone" ? Value(true) : Value())
            << platformName;
    }
}

}  // namespace

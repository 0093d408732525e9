// The framework's views in a run of the real client, headless against the local backend: the
// developer framework screen shows a default view with an alert, the second alert button opens
// an input overlay, typed text fills its field, and its OK button queues two banners.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using support::brightness;

class FrameworkViewsTest : public support::ClientProcessTest {
protected:
    FrameworkViewsTest() : ClientProcessTest("framework_views_test") {}
};

TEST_F(FrameworkViewsTest, TheSecondAlertButtonOpensTheInputOverlayWhoseTextComesBackInUpperCase) {
    const fs::path script = dir / "input.jsonl";
    const fs::path alert = dir / "alert.png", overlay = dir / "overlay.png", banner = dir / "banner.png",
                   nextBanner = dir / "next_banner.png";
    const auto snapshot = [](int ms, const fs::path& file) {
        return "{\"t\": " + std::to_string(ms) + ", \"kind\": \"snapshot\", \"file\": \"" + file.string() + "\"}\n";
    };
    // Once the screen has settled, its alert's second button, then the typed name and the
    // overlay's OK button. The second banner starts when the first has slid out, 2400 ms after
    // it started.
    std::ofstream(script) << support::trackingNotesAnswered()
                          << "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.dev.framework_screen\", \"timeout\": 90000}\n"
                          << snapshot(1500, alert) << "{\"t\": 2000, \"kind\": \"touch\", \"x\": 207, \"y\": 295}\n"
                          << "{\"t\": 2600, \"kind\": \"text\", \"text\": \"kim\"}\n" << snapshot(2900, overlay)
                          << "{\"t\": 3000, \"kind\": \"touch\", \"x\": 217, \"y\": 160}\n" << snapshot(3700, banner)
                          << snapshot(6100, nextBanner) << "{\"t\": 6200, \"kind\": \"quit\"}\n";
    const auto run = runClient("--platform Desktop --quit-after 180000 --open ui.screens.dev.framework_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("framework screen: alert button 2"), std::string::npos) << output;
    EXPECT_NE(output.find("framework screen: input button 2 text KIM"), std::string::npos) << output;

    const support::Picture first = support::readPng(alert.string());
    const support::Picture second = support::readPng(overlay.string());
    const support::Picture third = support::readPng(banner.string());
    const support::Picture fourth = support::readPng(nextBanner.string());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(fourth.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_FALSE(third.empty());
    // The input overlay dims the screen far more than the alert.
    EXPECT_LT(brightness(second.pixel(10, 400)), brightness(first.pixel(10, 400)));
    // The banner stands at the top of the screen.
    EXPECT_NE(third.pixel(160, 36), second.pixel(160, 36));
    // The next banner stands there with its own title.
    EXPECT_EQ(fourth.pixel(160, 36), third.pixel(160, 36));
    int changed = 0;
    for (int y = 15; y < 50; ++y)
        for (int x = 170; x < 300; ++x) changed += fourth.pixel(x, y) != third.pixel(x, y);
    EXPECT_GT(changed, 20);
}

}  // namespace

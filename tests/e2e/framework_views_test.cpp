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


class FrameworkViewsTest : public support::ClientProcessTest {
protected:
    FrameworkViewsTest() : ClientProcessTest("framework_views_test") {}
};

int brightness(std::uint32_t p) { return int(p >> 16 & 0xff) + int(p >> 8 & 0xff) + int(p & 0xff); }

TEST_F(FrameworkViewsTest, TheSecondAlertButtonOpensTheInputOverlayWhoseTextComesBackInUpperCase) {
    const fs::path script = dir / "input.jsonl";
    // The alert's second button, then the typed name and the overlay's OK button.
    std::ofstream(script) << support::trackingNotesAnswered
                          << "{\"t\": 7500, \"kind\": \"touch\", \"x\": 207, \"y\": 295}\n"
                             "{\"t\": 8100, \"kind\": \"text\", \"text\": \"kim\"}\n"
                             "{\"t\": 8500, \"kind\": \"touch\", \"x\": 217, \"y\": 160}\n";
    const fs::path alert = dir / "alert.png", overlay = dir / "overlay.png", banner = dir / "banner.png",
                   nextBanner = dir / "next_banner.png";
    // The second banner starts when the first has slid out, 2400 ms after it started.
    const auto snapshot = [](int ms, const fs::path& file) {
        return " --snapshot-at " + std::to_string(ms) + ":'" + file.string() + "'";
    };
    const std::string options = "--platform Desktop --quit-after 12000 --open ui.screens.dev.framework_screen";
    const auto run = runClient(options + " --input '" + script.string() + "'" + snapshot(7000, alert) +
                               snapshot(8400, overlay) + snapshot(9200, banner) + snapshot(11600, nextBanner));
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

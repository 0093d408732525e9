// The second developer screen of the toolkit's extras in a run of the real client, headless
// against the local backend: an --input script slides the keypad in and types 1, 2, 3; a snapshot
// before shows the screen's background where the keypad's panel lands, one after shows the panel.
// Another script opens the scaling label popup: its underlay darkens the screen around the panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class ToolkitComponentsTest : public support::ClientProcessTest {
protected:
    // The window scale the client runs at: a design point is scale × scale pixels.
    static constexpr int scale = 2;

    ToolkitComponentsTest() : ClientProcessTest("toolkit_components_test") {}
};

TEST_F(ToolkitComponentsTest, TheKeypadSlidesInAndTakesTypedDigits) {
    const fs::path script = dir / "keys.jsonl";
    const fs::path after = dir / "after.png";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.dev.toolkit_extras")
                          << "{\"t\": 3000, \"kind\": \"tap\", \"widget\": \"toolkit_extras_keypad\"}\n"
                             "{\"t\": 3600, \"kind\": \"touch\", \"x\": 68, \"y\": 215}\n"
                             "{\"t\": 3800, \"kind\": \"touch\", \"x\": 160, \"y\": 215}\n"
                             "{\"t\": 4000, \"kind\": \"touch\", \"x\": 252, \"y\": 215}\n"
                          << support::snapshotStep(6000, after) << support::quitStep(6100);
    const auto run = runClient("--scale " + std::to_string(scale) + " " + support::quitAfterSafetyNet +
                               " --open ui.screens.dev.toolkit_extras --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("toolkit extras: keypad value 123"), std::string::npos) << output;
    const support::Picture picture = support::readPng(after.string());
    ASSERT_FALSE(picture.empty());
    // The screen's slate background above the panel, the keypad's near-black layer on it.
    const std::uint32_t above = picture.pixel(10 * scale, 100 * scale);
    const std::uint32_t panel = picture.pixel(10 * scale, 460 * scale);
    EXPECT_GT(int(above & 0xff), 40) << std::hex << above;
    EXPECT_LT(int(panel & 0xff), 20) << std::hex << panel;
}

TEST_F(ToolkitComponentsTest, TheScalingPopupOpensOverADarkenedScreen) {
    const fs::path script = dir / "popup.jsonl";
    const fs::path open = dir / "open.png";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.dev.toolkit_extras")
                          << "{\"t\": 3000, \"kind\": \"tap\", \"widget\": \"toolkit_extras_popup\"}\n"
                          << support::snapshotStep(5000, open) << support::quitStep(5100);
    const auto run = runClient("--scale " + std::to_string(scale) + " " + support::quitAfterSafetyNet +
                               " --open ui.screens.dev.toolkit_extras --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("toolkit extras: popup open"), std::string::npos) << output;
    const support::Picture picture = support::readPng(open.string());
    ASSERT_FALSE(picture.empty());
    // The slate background under the underlay, and the popup's panel in the middle.
    const std::uint32_t dimmed = picture.pixel(10 * scale, 460 * scale);
    const std::uint32_t panel = picture.pixel(160 * scale, 170 * scale);
    EXPECT_LT(int(dimmed & 0xff), 30) << std::hex << dimmed;
    EXPECT_GT(int(panel & 0xff), int(dimmed & 0xff) + 20) << std::hex << panel;
}

}  // namespace

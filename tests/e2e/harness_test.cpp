// The developer harness in one run of the real client, headless against the local backend:
// --open shows the tap test screen once the home screen is up, an --input script taps its
// button, and two --snapshot-at pictures show the screen before and after the tap.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

constexpr int scale = 2;

int red(std::uint32_t p) { return int(p >> 16 & 0xff); }
int green(std::uint32_t p) { return int(p >> 8 & 0xff); }
int blue(std::uint32_t p) { return int(p & 0xff); }

class HarnessTest : public support::ClientProcessTest {
protected:
    HarnessTest() : ClientProcessTest("harness_test") {}

    // A design point of a picture taken at the harness scale.
    static std::uint32_t at(const support::Picture& picture, int x, int y) {
        return picture.pixel(x * scale, y * scale);
    }
};

TEST_F(HarnessTest, OpensADevScreenTapsItByScriptAndPhotographsBothMoments) {
    const fs::path script = dir / "input.jsonl";
    std::ofstream(script) << "# the button in the middle of the screen\n"
                             "{\"t\": 7500, \"kind\": \"touch\", \"x\": 160, \"y\": 240}\n"
                             "{\"t\": 7600, \"kind\": \"swipe\"}\n";
    const fs::path before = dir / "before.png";
    const fs::path after = dir / "after.png";
    // The first start (registration, content update, intro) shows the home screen within about
    // three seconds; the pictures leave room for a slow machine.
    const auto run = runClient("--scale " + std::to_string(scale) +
                               " --quit-after 9000 --open ui.screens.dev.tap_screen --open ui.screens.dev.missing"
                               " --input '" + script.string() + "' --snapshot-at 7000:'" + before.string() +
                               "' --snapshot-at 8500:'" + after.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("--open: ui.screens.dev.tap_screen"), std::string::npos) << output;
    EXPECT_NE(output.find("no screen or overlay is registered at ui.screens.dev.missing"), std::string::npos);
    EXPECT_NE(output.find("input.jsonl line 3: \"kind\" must be"), std::string::npos);

    const support::Picture first = support::readPng(before.string());
    const support::Picture second = support::readPng(after.string());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(first.width(), 320 * scale);
    EXPECT_EQ(first.height(), 480 * scale);

    // The button (160 x 60 at the centre) turns from blue to green; the rest stays as it was.
    const std::uint32_t untapped = at(first, 90, 215), tapped = at(second, 90, 215);
    EXPECT_GT(blue(untapped), green(untapped) + 60) << std::hex << untapped;
    EXPECT_GT(green(tapped), blue(tapped) + 60) << std::hex << tapped;
    EXPECT_GT(red(at(first, 20, 300)) + green(at(first, 20, 300)), 0);  // the screen's background, not black
    for (const auto& [x, y] : {std::pair{20, 20}, std::pair{300, 460}, std::pair{20, 300}}) {
        EXPECT_EQ(at(first, x, y), at(second, x, y)) << x << "," << y;
    }
}

}  // namespace

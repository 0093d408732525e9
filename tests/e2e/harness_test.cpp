// The developer harness in runs of the real client, headless against the local backend: --open
// shows a developer screen once the home screen is up, an --input script touches it, and two
// --snapshot-at pictures show the screen before and after the touches.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using support::red;
using support::green;
using support::blue;

class HarnessTest : public support::ClientProcessTest {
protected:
    // The window scale the client runs at: a design point is scale × scale pixels.
    static constexpr int scale = 2;

    HarnessTest() : ClientProcessTest("harness_test") {}

    // A design point of a picture taken at the harness scale.
    static std::uint32_t at(const support::Picture& picture, int x, int y) {
        return picture.pixel(x * scale, y * scale);
    }
};

TEST_F(HarnessTest, OpensADevScreenTapsItByScriptAndPhotographsBothMoments) {
    const fs::path script = dir / "input.jsonl";
    const fs::path before = dir / "before.png";
    const fs::path after = dir / "after.png";
    // The first start (registration, content update, intro) takes a while on a busy machine: the
    // script waits for the screen, lets it settle, then photographs it before and after the tap.
    std::ofstream(script) << "{\"kind\": \"waitFor\", \"widget\": \"tap_button\", \"timeout\": 90000}\n"
                             "{\"t\": 1500, \"kind\": \"snapshot\", \"file\": \"" << before.string() << "\"}\n"
                             "# the button in the middle of the screen\n"
                             "{\"t\": 1600, \"kind\": \"touch\", \"x\": 160, \"y\": 240}\n"
                             "{\"t\": 1700, \"kind\": \"swipe\"}\n"
                             "{\"t\": 2600, \"kind\": \"snapshot\", \"file\": \"" << after.string() << "\"}\n"
                             "{\"t\": 2700, \"kind\": \"quit\"}\n";
    const auto run = runClient("--scale " + std::to_string(scale) +
                               " --quit-after 120000 --open ui.screens.dev.tap_screen --open ui.screens.dev.missing"
                               " --input '" + script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("--open: ui.screens.dev.tap_screen"), std::string::npos) << output;
    EXPECT_NE(output.find("no screen or overlay is registered at ui.screens.dev.missing"), std::string::npos);
    EXPECT_NE(output.find("input.jsonl line 5: \"kind\" must be"), std::string::npos);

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

TEST_F(HarnessTest, TheToolkitScreenShowsItsWidgetsAndItsListAndSliderFollowTouches) {
    const fs::path script = dir / "input.jsonl";
    const fs::path before = dir / "before.png";
    const fs::path after = dir / "after.png";
    // Once the screen has settled, the slider's knob (at value 50, the track 100 wide at the design
    // centre) is pulled to the left, then the list below y 290 is dragged up.
    std::ofstream(script) << support::trackingNotesAnswered()
                          << "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.dev.toolkit_screen\", \"timeout\": 90000}\n"
                             "{\"t\": 1500, \"kind\": \"snapshot\", \"file\": \"" << before.string() << "\"}\n"
                             "{\"t\": 2000, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 130, \"y\": 215}\n"
                             "{\"t\": 2050, \"kind\": \"drag\", \"x\": 125, \"y\": 215}\n"
                             "{\"t\": 2100, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 125, \"y\": 215}\n"
                             "{\"t\": 2200, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 160, \"y\": 420}\n"
                             "{\"t\": 2220, \"kind\": \"drag\", \"x\": 160, \"y\": 400}\n"
                             "{\"t\": 2240, \"kind\": \"drag\", \"x\": 160, \"y\": 385}\n"
                             "{\"t\": 2260, \"kind\": \"drag\", \"x\": 160, \"y\": 380}\n"
                             "{\"t\": 2280, \"kind\": \"drag\", \"x\": 160, \"y\": 379}\n"
                             "{\"t\": 2300, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 160, \"y\": 379}\n"
                             "{\"t\": 3500, \"kind\": \"snapshot\", \"file\": \"" << after.string() << "\"}\n"
                             "{\"t\": 3600, \"kind\": \"quit\"}\n";
    // In the development simulator in every build kind: only there does the text input draw its
    // stand-in background under the native field.
    const auto run = runClient("--platform Desktop --scale " + std::to_string(scale) +
                               " --quit-after 180000 --open ui.screens.dev.toolkit_screen --input '" + script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("toolkit screen: slider at 20"), std::string::npos) << output;
    EXPECT_NE(output.find("toolkit screen: slider at 15"), std::string::npos) << output;
    for (const char* fault : {"textfieldlabelrenderer2:", "LAYOUT DATA missing", "ERROR: Layout", "Unknown renderer"})
        EXPECT_EQ(output.find(fault), std::string::npos) << fault;
    const auto listLine = output.find("toolkit screen: list at -");
    ASSERT_NE(listLine, std::string::npos) << output;

    const support::Picture first = support::readPng(before.string());
    const support::Picture second = support::readPng(after.string());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // The first row (blue, 280 wide, 36 high from y 298) before the drag; the rows moved after it.
    const std::uint32_t firstRow = at(first, 40, 310);
    EXPECT_GT(blue(firstRow), red(firstRow) + 60) << std::hex << firstRow;
    int moved = 0;
    for (int y = 296; y < 380; ++y) moved += at(first, 40, y) != at(second, 40, y);
    EXPECT_GT(moved, 4) << "the rows' edges moved";
    // The knob left the middle of the track for its left part.
    EXPECT_NE(at(first, 112, 215), at(second, 112, 215));
    EXPECT_NE(at(first, 160, 212), at(second, 160, 212));
    // The fitted label, the panels and the text field's background stand where they were.
    for (const auto& [x, y] : {std::pair{20, 145}, std::pair{260, 110}, std::pair{160, 255}, std::pair{5, 250}})
        EXPECT_EQ(at(first, x, y), at(second, x, y)) << x << "," << y;
    // The native text field stands over its stand-in background: a white box, its text at the left.
    EXPECT_EQ(at(first, 160, 255) & 0xffffff, 0xffffffu) << "the text field's box";
    EXPECT_GT(red(at(first, 5, 250)) + blue(at(first, 5, 250)), 0) << "the screen's background, not black";
}

}  // namespace

// The toolkit extras' developer screen in a run of the real client, headless against the local
// backend: an --input script turns the combo box's drum by two items and pages the paged view
// on, and two snapshots show both before and after.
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

class ToolkitExtrasTest : public support::ClientProcessTest {
protected:
    // The window scale the client runs at: a design point is scale × scale pixels.
    static constexpr int scale = 2;

    ToolkitExtrasTest() : ClientProcessTest("toolkit_extras_test") {}

    static std::uint32_t at(const support::Picture& picture, int x, int y) {
        return picture.pixel(x * scale, y * scale);
    }
};

TEST_F(ToolkitExtrasTest, TheDrumTurnsAndThePagedViewPagesUnderScriptedTouches) {
    const fs::path script = dir / "input.jsonl";
    // The drum (centre at y 120) is pulled up by 30 points, then the page below y 290 is swiped
    // to the left.
    const fs::path before = dir / "before.png";
    const fs::path after = dir / "after.png";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.dev.toolkit_extras_screen")
                          << support::snapshotStep(1500, before)
                          << "{\"t\": 2000, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 160, \"y\": 125}\n"
                             "{\"t\": 2020, \"kind\": \"drag\", \"x\": 160, \"y\": 115}\n"
                             "{\"t\": 2040, \"kind\": \"drag\", \"x\": 160, \"y\": 105}\n"
                             "{\"t\": 2060, \"kind\": \"drag\", \"x\": 160, \"y\": 95}\n"
                             "{\"t\": 2080, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 160, \"y\": 95}\n"
                             "{\"t\": 2500, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 250, \"y\": 380}\n"
                             "{\"t\": 2520, \"kind\": \"drag\", \"x\": 230, \"y\": 380}\n"
                             "{\"t\": 2540, \"kind\": \"drag\", \"x\": 200, \"y\": 380}\n"
                             "{\"t\": 2560, \"kind\": \"drag\", \"x\": 180, \"y\": 380}\n"
                             "{\"t\": 2580, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 180, \"y\": 380}\n"
                          << support::snapshotStep(4000, after) << support::quitStep(4100);
    const auto run = runClient("--scale " + std::to_string(scale) + " " + support::quitAfterSafetyNet +
                               " --open ui.screens.dev.toolkit_extras_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("toolkit extras screen: combo box at 2"), std::string::npos) << output;
    EXPECT_NE(output.find("toolkit extras screen: page 2"), std::string::npos) << output;

    const support::Picture first = support::readPng(before.string());
    const support::Picture second = support::readPng(after.string());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Page 1 (orange) gave way to page 2 (green).
    const std::uint32_t page1 = at(first, 100, 340), page2 = at(second, 100, 340);
    EXPECT_GT(red(page1), green(page1) + 60) << std::hex << page1;
    EXPECT_GT(green(page2), red(page2) + 60) << std::hex << page2;
    // The items' names on the drum changed (their bands alternate two shades, so only the text
    // tells them apart).
    int moved = 0;
    for (int y = 60; y < 180; ++y)
        for (int x = 140; x < 190; ++x) moved += at(first, x, y) != at(second, x, y);
    EXPECT_GT(moved, 10) << "the drum turned";
    EXPECT_EQ(at(first, 160, 240), at(second, 160, 240)) << "the free band between the two";
}

}  // namespace

// The layouts developer screen in a run of the real client on a screen taller than the design
// surface: the fight board's slots, the shop's tab row and the default popup's frame stand where
// the game's layout table puts them on that screen, a tap moves the active tab, and the bird
// flies across the popup.
#include <gtest/gtest.h>

#include <algorithm>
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

class LayoutsScreenTest : public support::ClientProcessTest {
protected:
    LayoutsScreenTest() : ClientProcessTest("layouts_screen_test") {}
};

TEST_F(LayoutsScreenTest, TheGamesLayoutIdsPlaceTheWidgetsOnATallerScreen) {
    // 568 design units high: the real screen's centre is at y 284 of the picture.
    constexpr int centreY = 284;
    const fs::path script = dir / "input.jsonl";
    // The third tab: 60 x 40, its centre 104 right of the middle and 80 below the real screen's
    // top (the script's points are design units, the top is at -44).
    const fs::path before = dir / "before.png";
    const fs::path after = dir / "after.png";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.dev.layouts_screen") << support::snapshotStep(1500, before)
                          << "{\"t\": 1800, \"kind\": \"touch\", \"x\": 264, \"y\": 36}\n"
                          << support::snapshotStep(2500, after) << support::quitStep(2600);
    const auto run = runClient("--content-size 320x568 " + support::quitAfterSafetyNet + " --open ui.screens.dev.layouts_screen"
                               " --input '" + script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    for (const char* fault : {"Layout is missing", "Unknown renderer", "Unknown animation data", "needs a width"})
        EXPECT_EQ(output.find(fault), std::string::npos) << fault;

    const support::Picture first = support::readPng(before.string());
    const support::Picture second = support::readPng(after.string());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(first.width(), 320);
    EXPECT_EQ(first.height(), 568);

    // The second card slot of each row, 65 left of the middle, 70 below or above the centre.
    const std::uint32_t ownSlot = first.pixel(95, centreY + 60);
    const std::uint32_t enemySlot = first.pixel(95, centreY - 60);
    EXPECT_GT(blue(ownSlot), red(ownSlot) + 60) << std::hex << ownSlot;
    EXPECT_GT(red(enemySlot), blue(enemySlot) + 60) << std::hex << enemySlot;
    // The board fills the whole real screen, also the band beyond the design surface.
    const std::uint32_t board = first.pixel(5, 5);
    EXPECT_GT(green(board), red(board)) << std::hex << board;
    // The popup's yellow frame: 280 x 260 about the centre, its left edge at x 20.
    int frame = 0;
    for (int x = 17; x <= 23; ++x) frame = std::max(frame, red(first.pixel(x, centreY)) + green(first.pixel(x, centreY)));
    EXPECT_GT(frame, 300);

    // An inactive tab's top edge is 60 below the screen's top, an active tab's 5 lower: there the
    // first tab's and the third's pixels change with the tap.
    const int tabEdge = 60 + 2;
    EXPECT_NE(first.pixel(56, tabEdge), second.pixel(56, tabEdge));
    EXPECT_NE(first.pixel(264, tabEdge), second.pixel(264, tabEdge));
    EXPECT_EQ(first.pixel(160, tabEdge), second.pixel(160, tabEdge));
    // The bird has flown on.
    int moved = 0;
    for (int x = 40; x < 280; ++x)
        for (int y = centreY - 22; y < centreY + 2; ++y) moved += first.pixel(x, y) != second.pixel(x, y);
    EXPECT_GT(moved, 20);
}

}  // namespace

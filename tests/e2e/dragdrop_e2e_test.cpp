// The drag-and-drop developer screen in a run of the real client, headless against the local
// backend: an --input script drags the card from the left box into the right one and flings the
// column list; the log shows the drop, the game bus's event and where the list came to rest.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using support::red;
using support::blue;

class DragDropE2eTest : public support::ClientProcessTest {
protected:
    // The window scale the client runs at: a design point is scale × scale pixels.
    static constexpr int scale = 2;

    DragDropE2eTest() : ClientProcessTest("dragdrop_e2e_test") {}

    static std::uint32_t at(const support::Picture& picture, int x, int y) { return picture.pixel(x * scale, y * scale); }
};

TEST_F(DragDropE2eTest, TheCardIsDraggedIntoTheOtherBoxAndAFlungListRestsInsideItsBounds) {
    const fs::path script = dir / "input.jsonl";
    // The card lies at (80, 355) in the left box; the right box spans x 170 to 310. The column
    // list spans y 100 to 310 on the right half. Both keep clear of the HUD's bars. The script starts
    // once the screen has settled; the fling slows down frame by frame, so on a busy machine, with
    // fewer frames, it takes longer to come to rest: the last photograph waits for the list's line.
    const fs::path before = dir / "before.png";
    const fs::path after = dir / "after.png";
    std::ofstream(script) << "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.dev.dragdrop_screen\", \"timeout\": 90000}\n"
                             "{\"t\": 1500, \"kind\": \"snapshot\", \"file\": \"" << before.string() << "\"}\n"
                             "{\"t\": 2000, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 80, \"y\": 355}\n"
                             "{\"t\": 2050, \"kind\": \"drag\", \"x\": 120, \"y\": 355}\n"
                             "{\"t\": 2100, \"kind\": \"drag\", \"x\": 180, \"y\": 355}\n"
                             "{\"t\": 2150, \"kind\": \"drag\", \"x\": 240, \"y\": 355}\n"
                             "{\"t\": 2200, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 240, \"y\": 355}\n"
                             "{\"t\": 2500, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 240, \"y\": 300}\n"
                             "{\"t\": 2516, \"kind\": \"drag\", \"x\": 240, \"y\": 280}\n"
                             "{\"t\": 2532, \"kind\": \"drag\", \"x\": 240, \"y\": 260}\n"
                             "{\"t\": 2548, \"kind\": \"drag\", \"x\": 240, \"y\": 220}\n"
                             "{\"t\": 2564, \"kind\": \"drag\", \"x\": 240, \"y\": 180}\n"
                             "{\"t\": 2580, \"kind\": \"drag\", \"x\": 240, \"y\": 140}\n"
                             "{\"t\": 2590, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 240, \"y\": 140}\n"
                             "{\"kind\": \"waitFor\", \"log\": \"column list at rest\", \"timeout\": 90000}\n"
                             "{\"kind\": \"snapshot\", \"file\": \"" << after.string() << "\"}\n"
                             "{\"t\": 100, \"kind\": \"quit\"}\n";
    const auto run = runClient("--scale " + std::to_string(scale) +
                               " --quit-after 180000 --open ui.screens.dev.dragdrop_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("--open: ui.screens.dev.dragdrop_screen"), std::string::npos) << output;
    const auto drop = output.find("dragdrop screen: dropped card into right");
    const auto event = output.find("dragdrop screen: game event ui.drag_succeeded_card");
    ASSERT_NE(drop, std::string::npos) << output;
    ASSERT_NE(event, std::string::npos) << output;
    EXPECT_LT(drop, event) << "the drop comes before its event";
    EXPECT_EQ(output.find("dropped card into left"), std::string::npos);

    const std::string rest = "dragdrop screen: column list at rest at ";
    const auto line = output.find(rest);
    ASSERT_NE(line, std::string::npos) << output;
    double position = 0, lower = 0, upper = 0;
    ASSERT_EQ(std::sscanf(output.c_str() + line + rest.size(), "%lf within %lf %lf", &position, &lower, &upper), 3)
        << output.substr(line, 120);
    EXPECT_LT(position, upper - 20) << "the fling moved the list";
    EXPECT_GE(position, lower - 0.5);
    EXPECT_LE(position, upper + 0.5);

    const support::Picture first = support::readPng(before.string());
    const support::Picture second = support::readPng(after.string());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // The orange card left the left box for the right one.
    const auto orange = [](std::uint32_t p) { return red(p) > blue(p) + 80; };
    EXPECT_TRUE(orange(at(first, 80, 365))) << std::hex << at(first, 80, 365);
    EXPECT_FALSE(orange(at(first, 240, 365)));
    EXPECT_FALSE(orange(at(second, 80, 365))) << std::hex << at(second, 80, 365);
    EXPECT_TRUE(orange(at(second, 240, 365))) << std::hex << at(second, 240, 365);
}

}  // namespace

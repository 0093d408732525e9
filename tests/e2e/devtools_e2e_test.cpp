// The debug build's test screens in runs of the real client against the local backend: the
// screens exist in a debug build only, the cheat keypad's codes make the round trip to the
// backend, whose reply the keypad shows, the layout test screen shows a stored layout, and the
// typed key word "edit" opens the view editor, whose console prints what it holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "build_flags.h"
#include "support/client_process.h"

namespace {

namespace fs = std::filesystem;

class DevtoolsE2eTest : public support::ClientProcessTest {
protected:
    DevtoolsE2eTest() : ClientProcessTest("devtools_e2e_test") {}
};

TEST_F(DevtoolsE2eTest, TheTestScreensAreRegisteredInADebugBuildOnly) {
    const auto run = runClient("--list-screens");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* path : {"ui.screens.debug.editor_screen", "ui.screens.test.userinfopage_screen", "ui.screens.test.testscreens.cheat.cheatmenu_screen",
                             "ui.screens.test.serverselection_screen", "ui.screens.test.testlist_screen", "ui.screens.test.loa_screen",
                             "ui.screens.test.testscreens.fighttest_screen",
                             "ui.screens.test.testscreens.scrolllisttest_screen"}) {
        EXPECT_EQ(run.output.find(std::string(path) + "\n") != std::string::npos, !build_flags::release) << path;
    }
}

TEST_F(DevtoolsE2eTest, TheCheatKeypadSendsItsCodesAndShowsTheBackendsReplies) {
    if (build_flags::release) GTEST_SKIP() << "the keypad exists in a debug build only";
    // Keys sit 50 points apart around the screen's centre (160, 240): "1" at (110, 230), "0" at
    // (160, 380), "9" at (210, 330); "submit code" at (160, 180).
    const fs::path script = dir / "input.jsonl";
    const auto tap = [](int t, int x, int y) {
        return "{\"t\": " + std::to_string(t) + ", \"kind\": \"touch\", \"x\": " + std::to_string(x) +
               ", \"y\": " + std::to_string(y) + "}\n";
    };
    std::ofstream(script) << "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.test.testscreens.cheat.cheatmenu_screen\", "
                             "\"timeout\": 90000}\n"
                          << tap(1000, 110, 230) << tap(1300, 160, 380) << tap(1600, 160, 380)
                          << tap(1900, 160, 380) << tap(2200, 160, 180) << tap(6000, 210, 330)
                          << tap(6300, 160, 180) << "{\"t\": 10000, \"kind\": \"quit\"}\n";
    const auto run = runClient("--quit-after 180000 --open ui.screens.test.testscreens.cheat.cheatmenu_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    const auto coins = output.find("Cheat code reply: Added 1000 coins");
    const auto unknown = output.find("Cheat code reply: Unknown cheat code 9");
    ASSERT_NE(coins, std::string::npos) << output;
    ASSERT_NE(unknown, std::string::npos) << output;
    EXPECT_LT(coins, unknown);
}

TEST_F(DevtoolsE2eTest, TheLayoutTestScreenListsTheBackendsLayoutsAndShowsTheOneTapped) {
    if (build_flags::release) GTEST_SKIP() << "the layout test screen exists in a debug build only";
    // The list's first name button sits at the top of the 365-point list around the centre.
    const fs::path script = dir / "input.jsonl";
    std::ofstream(script) << "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.test.loa_screen\", \"timeout\": 90000}\n"
                             "{\"t\": 1500, \"kind\": \"touch\", \"x\": 160, \"y\": 80}\n"
                             "{\"t\": 5000, \"kind\": \"quit\"}\n";
    const auto run =
        runClient("--quit-after 180000 --open ui.screens.test.loa_screen --input '" + script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    const auto pressed = output.find("pressed: resultpanel");
    const auto shown = output.find("Layout received: resultpanel");
    ASSERT_NE(pressed, std::string::npos) << output;
    ASSERT_NE(shown, std::string::npos) << output;
    EXPECT_LT(pressed, shown);
}

TEST_F(DevtoolsE2eTest, TypingEditOpensTheViewEditorWhoseConsolePrintsItsElements) {
    if (build_flags::release) GTEST_SKIP() << "the view editor exists in a debug build only";
    // A new account's first synchronised screen is the map. Each key is pressed 60 ms after the
    // one before it; the console reads a line from the tick after the line before it ended.
    int t = 0;
    const auto type = [&t](const std::string& keys) {
        std::string steps;
        for (const char key : keys) {
            const std::string name = key == '\n' ? "enter" : std::string(1, key);
            steps += "{\"t\": " + std::to_string(t += 60) + ", \"kind\": \"key\", \"key\": \"" + name + "\"}\n";
        }
        return steps;
    };
    const std::string keyWord = type("edit");
    t = 0;
    const std::string commands = type("addlabel\nprint\n");
    const fs::path script = dir / "input.jsonl";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.map2.map2_screen") << keyWord
                          << support::waitForScreenStep("ui.screens.debug.editor_screen") << commands
                          << support::snapshotStep(t + 500, dir / "editor.png") << support::quitStep(t + 1000);
    const auto run = runClient(support::quitAfterSafetyNet + " --input '" + script.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[EDITOR] is Activated ..."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nreturn {\n"
                              "  label_1 = {\n"
                              "    type = \"default_label\",\n"
                              "    layout = { x = 0, y = 0, width = 100, height = 20, alignment = \"center\",},\n"
                              "    zOrder = 1,\n"
                              "    txt = _T(\"Label\"),\n"
                              "  },\n"
                              "}\n"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::exists(dir / "editor.png"));
}

}  // namespace

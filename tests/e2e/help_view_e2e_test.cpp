// The help view in a run of the real client, headless against the local backend: the settings
// screen's Help button lays the game data's help texts under the HUD's buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class HelpViewE2eTest : public support::ClientProcessTest {
protected:
    HelpViewE2eTest() : ClientProcessTest("help_view_e2e_test") {}
};

TEST_F(HelpViewE2eTest, TheHelpViewExplainsTheButtonsOfTheBars) {
    const fs::path script = dir / "input.jsonl";
    const fs::path before = dir / "before.png", shown = dir / "help.png";
    // Once the settings screen has settled, its Help button.
    std::ofstream(script) << support::waitForScreenStep("ui.screens.settings.settings_screen")
                          << support::snapshotStep(1700, before)
                          << "{\"t\": 2000, \"kind\": \"touch\", \"x\": 160, \"y\": 380}\n"
                          << support::snapshotStep(3000, shown) << support::quitStep(3100);
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.settings.settings_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    // At least the eight buttons of the two bars (help ids "statusbar_…" and "menubar_…").
    const auto line = output.find("help view shows ");
    ASSERT_NE(line, std::string::npos) << output;
    EXPECT_GE(std::stoi(output.substr(line + 16)), 8) << output.substr(line, 40);

    // A text stands under the menu bar's buttons, over the bar's lower edge.
    const support::Picture plain = support::readPng(before.string());
    const support::Picture help = support::readPng(shown.string());
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(help.empty());
    int changed = 0;
    for (int y = 462; y < 478; ++y)
        for (int x = 0; x < 320; ++x) changed += plain.pixel(x, y) != help.pixel(x, y);
    EXPECT_GT(changed, 100);
}

}  // namespace

// The default-frame popups in runs of the real client, headless against the local backend: the
// back key on the home screen raises the exit question, and the developer screen shows the
// not-enough-coins popup and reports its answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class PopupsE2eTest : public support::ClientProcessTest {
protected:
    PopupsE2eTest() : ClientProcessTest("popups_e2e_test") {}

    // The script `lines`, held until the screen at `screen` is current.
    fs::path script(const std::string& screen, const std::string& lines) {
        const fs::path path = dir / "input.jsonl";
        std::ofstream(path) << support::waitForScreenStep(screen) << lines;
        return path;
    }
};

TEST_F(PopupsE2eTest, TheBackKeyOnTheHomeScreenAsksWhetherToLeaveAndTheCloseButtonStays) {
    // A player past the intro and the tutorial's first steps, whose welcome frame would otherwise
    // come up over the home screen and hold the touches.
    backend.control("config", {{"newAccountState",
                                {{"wasIntroShown", true}, {"tutorialv3", nlohmann::json::array({"welcome", "firstQuest"})}}}});
    const fs::path before = dir / "before.png";
    const fs::path asked = dir / "asked.png";
    // Once the home screen has settled, the back key; the close button stands on the frame's
    // top-right corner.
    const auto input = script("ui.screens.landingpage.landingpage_screen",
                              support::snapshotStep(1500, before) + "{\"t\": 2000, \"kind\": \"key\", \"key\": \"back\"}\n" +
                                  support::snapshotStep(3000, asked) +
                                  "{\"t\": 3500, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 284, \"y\": 112}\n"
                                  "{\"t\": 3550, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 284, \"y\": 112}\n" +
                                  support::quitStep(4500));
    // The back key is the device's own: the client listens for it on Android.
    const auto run = runClient("--platform Android " + support::quitAfterSafetyNet + " --input '" +
                               input.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    const auto exit = output.find("-> EXIT");
    ASSERT_NE(exit, std::string::npos) << output;
    EXPECT_NE(output.find("Transition from EXIT -> SERVER_SYNCED", exit), std::string::npos) << output;

    const support::Picture home = support::readPng(before.string());
    const support::Picture question = support::readPng(asked.string());
    ASSERT_FALSE(home.empty());
    ASSERT_FALSE(question.empty());
    // The question's frame stands on the centre of the screen.
    EXPECT_NE(question.pixel(160, 240), home.pixel(160, 240));
}

TEST_F(PopupsE2eTest, TheDeveloperScreenShowsTheNotEnoughCoinsPopupAndLogsItsAnswer) {
    const fs::path snapshot = dir / "coins.png";
    // The ok button stands 95 points below the frame's centre.
    const auto input = script("ui.screens.dev.popups_screen",
                              support::snapshotStep(1500, snapshot) +
                                  "{\"t\": 2000, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 160, \"y\": 335}\n"
                                  "{\"t\": 2050, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 160, \"y\": 335}\n" +
                                  support::quitStep(3000));
    const auto run = runClient(
        support::quitAfterSafetyNet +
        " --open 'ui.screens.dev.popups_screen={\"popup\": \"comp_not_enough_coins_popup\"}' --input '" + input.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("popups screen: opened comp_not_enough_coins_popup"), std::string::npos) << output;
    EXPECT_NE(output.find("popups screen: comp_not_enough_coins_popup answered true"), std::string::npos) << output;

    const support::Picture picture = support::readPng(snapshot.string());
    ASSERT_FALSE(picture.empty());
    // Inside the frame something is drawn over the dimmed screen around it.
    EXPECT_NE(picture.pixel(160, 240), picture.pixel(4, 4));
}

}  // namespace

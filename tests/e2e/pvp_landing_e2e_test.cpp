// The arena's landing screen in runs of the real client, headless against the local backend: the
// first visit offers a new name once; after the backend's scripted opponent has attacked, the
// "Replays" tab lists the defended fight, its watch button opens the replay of position 1, the
// back key skips the playback, and the landing screen comes back on "Replays" without loading the
// arena's opponents again. An attack notice, as a device gets it by push, shows the badge on
// "Replays" until that tab is opened. A hunt for a piece leads through the preparation and the
// fight back to the "Pieces" tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class PvpLandingE2eTest : public support::ClientProcessTest {
protected:
    PvpLandingE2eTest() : ClientProcessTest("pvp_landing_e2e_test") {}

    fs::path script(const std::string& name, const std::string& lines) {
        const fs::path path = dir / name;
        std::ofstream(path) << lines;
        return path;
    }
    // How often each path was received since `from` (an index into the command log).
    int received(const std::string& path, std::size_t from = 0) {
        const Json log = backend.control("state")["received"];
        int count = 0;
        for (std::size_t i = from; i < log.size(); ++i) count += log[i]["path"] == path;
        return count;
    }
    std::size_t receivedSoFar() { return backend.control("state")["received"].size(); }
};

TEST_F(PvpLandingE2eTest, TheRenameOfferOnceThenHistoryReplayAndBackOnReplays) {
    const std::string landing = "ui.screens.pvplanding.pvplanding_screen";
    // The offer's close button stands at (300, 55).
    const fs::path first = script("first.jsonl", support::waitForScreenStep("ui.screens.overlays.changenamev2") +
                                                     "{\"t\": 1500, \"kind\": \"touch\", \"x\": 300, \"y\": 55}\n" +
                                                     support::waitForScreenStep(landing) + support::quitStep(1500));
    const auto offered = runClient(support::quitAfterSafetyNet + " --open " + landing + " --input '" + first.string() + "'");
    ASSERT_EQ(offered.exitCode, 0) << offered.output;
    EXPECT_EQ(received("clientstore/changeNameArenaPopupShown"), 1);

    backend.control("attack", {{"opponent", "arena_rookie"}});
    const std::size_t before = receivedSoFar();
    // The first entry's watch button stands at (275, 191). The playback starts once its pictures
    // are there; the back key then skips it, and the banner's end leads back.
    const fs::path history = dir / "history.png";
    const fs::path back = dir / "back.png";
    const fs::path watch = script("watch.jsonl",
                                  support::waitForScreenStep(landing) +
                                      "{\"t\": 1500, \"kind\": \"tap\", \"widget\": \"pvplanding_tab_review\"}\n" +
                                      support::snapshotStep(4000, history) +
                                      "{\"t\": 4500, \"kind\": \"touch\", \"x\": 275, \"y\": 191}\n" +
                                      support::waitForScreenStep("ui.screens.pvpreplay.pvpreplay_screen") +
                                      "{\"t\": 3000, \"kind\": \"key\", \"key\": \"back\"}\n" +
                                      support::waitForScreenStep(landing) + support::snapshotStep(3000, back) +
                                      support::quitStep(3500));
    const auto run = runClient(support::quitAfterSafetyNet + " --open " + landing + " --input '" + watch.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    EXPECT_EQ(received("pvp/replay/1", before), 1);
    EXPECT_EQ(received("pvp/history/", before), 2) << "asked on the tab and again on the way back";
    EXPECT_EQ(received("pvp/enemies/", before), 1) << "the way back opened on the replays, not the arena";
    EXPECT_EQ(received("clientstore/changeNameArenaPopupShown"), 1) << "no second offer";

    // The highlighted tab's face is lighter than the others'; before and after the replay it is
    // the replays' tab.
    for (const fs::path& file : {history, back}) {
        SCOPED_TRACE(file.string());
        const support::Picture picture = support::readPng(file.string());
        ASSERT_FALSE(picture.empty());
        const std::uint32_t arena = picture.pixel(30, 80);
        const std::uint32_t replays = picture.pixel(238, 80);
        const auto brightness = [](std::uint32_t rgb) { return (rgb >> 16 & 0xff) + (rgb >> 8 & 0xff) + (rgb & 0xff); };
        EXPECT_GT(brightness(replays), brightness(arena) + 30) << std::hex << replays << " " << arena;
    }
}

TEST_F(PvpLandingE2eTest, AnAttackNoticeShowsTheReplaysBadgeUntilThatTabOpens) {
    backend.control("config", {{"newAccountFields", {{"renameable", false}}}});
    const fs::path before = dir / "notice.png";
    const fs::path after = dir / "opened.png";
    const fs::path lines = script("notice.jsonl", support::waitForScreenStep("ui.screens.pvplanding.pvplanding_screen") +
                                                      support::snapshotStep(2500, before) +
                                                      "{\"t\": 3000, \"kind\": \"tap\", \"widget\": \"pvplanding_tab_review\"}\n" +
                                                      support::snapshotStep(4500, after) + support::quitStep(5000));
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.dev.attack_notice_screen --input '" +
                               lines.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The badge stands at the top right corner of the "Replays" button.
    const auto red = [](std::uint32_t rgb) { return (rgb >> 16 & 0xff) > 150 && (rgb >> 8 & 0xff) < 80; };
    const support::Picture shown = support::readPng(before.string());
    const support::Picture gone = support::readPng(after.string());
    ASSERT_FALSE(shown.empty());
    ASSERT_FALSE(gone.empty());
    EXPECT_TRUE(red(shown.pixel(306, 77))) << std::hex << shown.pixel(306, 77);
    EXPECT_FALSE(red(gone.pixel(306, 77))) << std::hex << gone.pixel(306, 77);
}

TEST_F(PvpLandingE2eTest, AHuntForAPieceFightsAndComesBackOnPieces) {
    // A named player far from the next level, so that no level-up stands over the way back.
    backend.control("config", {{"newAccountFields", {{"renameable", false}, {"level", 3}, {"xp", 100}, {"levelRewardedTo", 3}}}});
    const std::string landing = "ui.screens.pvplanding.pvplanding_screen";
    const fs::path back = dir / "pieces.png";
    // A new player holds no piece: one is bought first (the buy popup's Ok at (160, 314), the
    // viewer closed by a tap anywhere). The opponent's popup shows its fight button at (240, 330).
    // The back key skips the playback (heard on Android); the result's reveal is tapped through
    // until "Proceed" shows.
    const fs::path lines = script(
        "hunt.jsonl",
        support::waitForScreenStep(landing) + "{\"t\": 1500, \"kind\": \"tap\", \"widget\": \"pvplanding_tab_pieces\"}\n" +
            support::waitForWidgetStep("pvplanding_pieces_buy_piece") +
            "{\"t\": 1000, \"kind\": \"tap\", \"widget\": \"pvplanding_pieces_buy_piece\"}\n" +
            "{\"t\": 2000, \"kind\": \"touch\", \"x\": 160, \"y\": 314}\n" +
            "{\"t\": 8000, \"kind\": \"touch\", \"x\": 160, \"y\": 240}\n" +
            support::waitForWidgetStep("pvplanding_pieces_attack_for_piece") +
            "{\"t\": 1000, \"kind\": \"tap\", \"widget\": \"pvplanding_pieces_attack_for_piece\"}\n" +
            "{\"t\": 3500, \"kind\": \"touch\", \"x\": 240, \"y\": 330}\n" +
            support::waitForScreenStep("ui.screens.pvpprepare.pvpprepare_screen") +
            "{\"t\": 1500, \"kind\": \"touch\", \"x\": 160, \"y\": 210}\n" +
            support::waitForScreenStep("ui.screens.pvpfight.pvpfight_screen") + "{\"t\": 2500, \"kind\": \"key\", \"key\": \"back\"}\n" +
            support::waitForScreenStep("ui.screens.pvpcardresult.pvpcardresult_screen") +
            "{\"kind\": \"waitFor\", \"widget\": \"button_pvp_finish\", \"timeout\": 60000, \"tapping\": \"result_front\", \"every\": 1000}\n" +
            "{\"t\": 1000, \"kind\": \"tap\", \"widget\": \"button_pvp_finish\"}\n" + support::waitForScreenStep(landing) +
            support::snapshotStep(3000, back) + support::quitStep(3500));
    const auto run = runClient("--platform Android " + support::quitAfterSafetyNet + " --open " + landing + " --input '" +
                               lines.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Json log = backend.control("state")["received"];
    int fights = 0;
    for (const Json& command : log) {
        const std::string path = command["path"];
        if (!path.starts_with("pvp2/")) continue;
        ++fights;
        EXPECT_TRUE(command["params"].contains("piece")) << "the hunted piece rides along: " << command.dump();
    }
    EXPECT_EQ(fights, 1) << log.dump();
    EXPECT_EQ(received("pvp/enemies/"), 1) << "the way back opened on the pieces, not the arena";
    const support::Picture picture = support::readPng(back.string());
    ASSERT_FALSE(picture.empty());
    const auto brightness = [](std::uint32_t rgb) { return (rgb >> 16 & 0xff) + (rgb >> 8 & 0xff) + (rgb & 0xff); };
    EXPECT_GT(brightness(picture.pixel(134, 80)), brightness(picture.pixel(30, 80)) + 30) << "the pieces' tab is the lit one";
}

}  // namespace

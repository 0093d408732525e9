// The real client program, headless, against a local backend that injects faults: a server
// error shows the connection alert as the game's modal and the player's Enter brings the game
// back; a backend that keeps refusing is asked at the pace of the back-off; a picture that cannot
// be had (refused, answered 500, or a full disk) is given up and start-up goes on without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class FaultsE2eTest : public support::ClientProcessTest {
protected:
    FaultsE2eTest() : ClientProcessTest("faults_e2e_test") {}

    void SetUp() override {
        ClientProcessTest::SetUp();
        backend.control("config", {{"newAccountState", {{"wasIntroShown", true}}}});
    }

    // Input script lines that press a key every second from `fromMs` to `toMs`.
    static std::string keyPresses(const std::string& key, int fromMs, int toMs) {
        std::string lines;
        for (int t = fromMs; t <= toMs; t += 1000)
            lines += "{\"t\": " + std::to_string(t) + ", \"kind\": \"key\", \"key\": \"" + key + "\"}\n";
        return lines;
    }

    // The times (ms of the backend's clock) at which commands of `path` came.
    std::vector<long long> arrivals(const std::string& path) {
        std::vector<long long> times;
        const auto received = backend.control("state")["received"];
        for (const auto& command : received) {
            if (command["path"] == path) times.push_back(command["at"].get<long long>());
        }
        return times;
    }

    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    // Whether `later` comes after `earlier` in the text.
    static bool inOrder(const std::string& text, const std::string& earlier, const std::string& later) {
        const auto first = text.find(earlier);
        return first != std::string::npos && text.find(later, first) != std::string::npos;
    }
};

// The first synchronisation takes a server error: the connection alert shows over everything,
// and Enter, pressed as a player does, starts over into the synced game.
TEST_F(FaultsE2eTest, TheConnectionAlertShowsAndItsOkBringsTheGameBack) {
    backend.control("fault", {{"kind", "error"}, {"errorcode", 17}, {"path", "leagueInfo"}});
    const fs::path shot = dir / "alert.png";
    // Once the alert has opened the player looks at it for a while and answers; the run lasts
    // until the game is back on its home screen.
    const fs::path script = dir / "input.jsonl";
    std::ofstream(script) << support::waitForWidgetStep("alert_button_1") << support::snapshotStep(1500, shot)
                          << keyPresses("enter", 2500, 6500)
                          << support::waitForScreenStep("ui.screens.landingpage.landingpage_screen")
                          << support::quitStep(1000);
    const auto run = runClient("--scale 2 " + support::quitAfterSafetyNet + " --input '" + script.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, "alert \"One moment...\": \"Oops - we lost connection. Let's try again!\" [Ok]"))
        << run.output;
    EXPECT_TRUE(inOrder(run.output, "UPDATE_USER -> ERROR", "ERROR -> RESET")) << run.output;
    EXPECT_TRUE(inOrder(run.output, "ERROR -> RESET", "UPDATE_USER -> SERVER_SYNCED")) << run.output;

    // The modal: a dimmed screen with a light-framed dark panel in the middle and a blue button.
    const support::Picture picture = support::readPng(shot.string());
    ASSERT_FALSE(picture.empty());
    const auto channel = [](std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); };
    int blue = 0;
    for (int y = 400; y < 600; y += 2) {
        for (int x = 150; x < 490; x += 2) {
            const std::uint32_t p = picture.pixel(x, y);
            blue += channel(p, 0) > channel(p, 16) + 80;
        }
    }
    EXPECT_GT(blue, 200) << "the alert's Ok button";
}

// Every login refused with an invalid session (or every registration with an unknown user): the
// client asks again at the pace of the back-off, never in a loop.
TEST_F(FaultsE2eTest, PersistentErrorsAreAskedAtMostAFewTimesASecond) {
    for (const auto& [code, path] : {std::pair{-1, "login"}, std::pair{2, "register"}}) {
        SCOPED_TRACE(path);
        backend.control("clear");
        backend.control("fault", {{"kind", "error"}, {"errorcode", code}, {"path", path}, {"times", 100000}});
        const auto run = runClient("--quit-after 12000");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto times = arrivals(path);
        ASSERT_GE(times.size(), 3u) << run.output;
        // The back-off grows from 100 ms to its cap of 2 s within the first three seconds, so the
        // first few tries may share a second; a loop sent about twenty a second.
        std::size_t mostInASecond = 0;
        for (std::size_t i = 0; i < times.size(); ++i) {
            const auto within = std::count_if(times.begin() + i, times.end(), [&](long long t) { return t < times[i] + 1000; });
            mostInASecond = std::max(mostInASecond, static_cast<std::size_t>(within));
        }
        EXPECT_LE(mostInASecond, 6u);
        EXPECT_LE(times.size(), 20u);
        fs::remove_all(dir / "documents");
        fs::create_directories(dir / "documents");
    }
}

// One picture of the content update whose host refuses the connection, another answered 500:
// each is given up after a few tries, its placeholder stays, and the start reaches the synced game.
TEST_F(FaultsE2eTest, PicturesThatCannotBeHadAreGivenUpAndTheStartGoesOn) {
    backend.control("config", {{"pictureFaults", {{"maps/questbutton", "refused"}, {"maps/questbutton_highlight", 500}}}});
    const auto run = runClient("--quit-after 15000");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run.output, "UPDATE_USER -> SERVER_SYNCED")) << run.output;
    EXPECT_TRUE(has(run.output, "giving up on http://127.0.0.1:1/assets/maps/questbutton@")) << run.output;
    const auto pictures = backend.control("state")["pictures"];
    EXPECT_GE(pictures.value("maps/questbutton_highlight", 0), 1);
    EXPECT_LE(pictures.value("maps/questbutton_highlight", 0), 4);
    EXPECT_FALSE(fs::exists(dir / "documents" / "questbutton_highlight@1.png"));
}

// A documents disk that takes no more data (a file-size limit of 0, which holds for every user,
// root too; the signal it raises is ignored, as a full disk raises none): the content update's
// pictures cannot be written, the log says so once, and the start reaches the synced game.
TEST_F(FaultsE2eTest, AFullDiskIsSaidOnceAndTheStartGoesOn) {
    // The account is made while the disk still takes it (no account is made that cannot be
    // kept); the pictures are gone again, so the next start has to fetch them.
    ASSERT_TRUE(has(runClientUntil("--quit-after 60000", "Files to update:").output, "Files to update:"));
    for (const auto& entry : fs::directory_iterator(dir / "documents")) {
        if (entry.path().extension() == ".png") fs::remove(entry.path());
    }
    const auto run = runClient("--quit-after 15000", "trap '' XFSZ; ulimit -f 0");
    ASSERT_NE(run.exitCode, -1) << run.output;
    EXPECT_TRUE(has(run.output, "UPDATE_USER -> SERVER_SYNCED")) << run.output;
    std::size_t said = 0;
    for (auto at = run.output.find("pictures that are not cached yet stay placeholders"); at != std::string::npos;
         at = run.output.find("pictures that are not cached yet stay placeholders", at + 1)) {
        ++said;
    }
    EXPECT_EQ(said, 1u) << run.output;
}

}  // namespace

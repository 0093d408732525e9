// The deck screen in a run of the real client, headless against the local backend: a new player
// holds three cards in slots 1 to 3 with slots 4 and 5 locked. An --input script drags the card
// of slot 3 into the row below the deck and then the row's first card into the emptied slot; the
// backend stores the deck once, 2000 ms after the last change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class DeckScreenE2eTest : public support::ClientProcessTest {
protected:
    DeckScreenE2eTest() : ClientProcessTest("deck_screen_e2e_test") {}

    static std::string tap(int t, int x, int y) {
        return "{\"t\": " + std::to_string(t) + ", \"kind\": \"touch\", \"phase\": \"began\", \"x\": " + std::to_string(x) +
               ", \"y\": " + std::to_string(y) + "}\n{\"t\": " + std::to_string(t + 50) +
               ", \"kind\": \"touch\", \"phase\": \"ended\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + "}\n";
    }

    // One drag by touch: began, a first move just past the lift distance (it sets the distance the
    // card keeps to the finger), three moves and the end, 50 ms apart.
    static std::string drag(int t, int fromX, int fromY, int toX, int toY) {
        std::string lines;
        const auto line = [&lines](int at, const char* kind, const char* phase, int x, int y) {
            lines += "{\"t\": " + std::to_string(at) + ", \"kind\": \"" + kind + "\"" +
                     (phase ? std::string(", \"phase\": \"") + phase + "\"" : std::string()) + ", \"x\": " +
                     std::to_string(x) + ", \"y\": " + std::to_string(y) + "}\n";
        };
        line(t, "touch", "began", fromX, fromY);
        line(t + 20, "drag", nullptr, fromX, fromY + 9);
        for (int step = 1; step <= 3; ++step)
            line(t + 50 * step, "drag", nullptr, fromX + (toX - fromX) * step / 3, fromY + (toY - fromY) * step / 3);
        line(t + 200, "touch", "ended", toX, toY);
        return lines;
    }
};

TEST_F(DeckScreenE2eTest, ACardDraggedFromTheRowIntoAnEmptySlotReachesTheBackendsDeck) {
    const fs::path script = dir / "input.jsonl";
    // Slot 3 stands at (160, 136), the row's first card at (40, 360).
    const fs::path snapshot = dir / "deck.png";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.deck.deck_screen") << support::snapshotStep(1500, snapshot)
                          << drag(2000, 160, 136, 220, 360) << drag(2600, 40, 360, 160, 136) << support::quitStep(8000);
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.deck.deck_screen --input '" +
                               script.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("--open: ui.screens.deck.deck_screen"), std::string::npos) << run.output;

    const Json state = backend.control("state");
    ASSERT_EQ(state["accounts"].size(), 1u) << state.dump();
    const Json& account = state["accounts"].begin().value();
    const Json& slots = account["decks"][0]["cards"];
    Json updates = Json::array();
    for (const Json& command : state["received"])
        if (command["path"] == "user/me/deck/1/update/") updates.push_back(command);
    ASSERT_EQ(updates.size(), 1u) << "two changes within 2000 ms make one update: " << state["received"].dump();
    const Json& params = updates[0]["params"];
    EXPECT_EQ(params.value("c3", Json()), slots.value("3", Json())) << params.dump();
    EXPECT_TRUE(slots.contains("1") && slots.contains("2") && slots.contains("3")) << slots.dump();
    EXPECT_FALSE(slots.contains("4") || slots.contains("5")) << slots.dump();

    const support::Picture picture = support::readPng(snapshot.string());
    ASSERT_FALSE(picture.empty());
}

TEST_F(DeckScreenE2eTest, ASaleFromTheViewerPaysTheSamePriceOnBothSidesAndEmptiesTheSlot) {
    const fs::path script = dir / "input.jsonl";
    // The card of slot 2 at (98, 136) opens the viewer; its sell button stands at (215, 452),
    // the question's sell button at (160, 333).
    std::ofstream(script) << support::waitForScreenStep("ui.screens.deck.deck_screen") << tap(2000, 98, 136)
                          << tap(2800, 215, 452) << tap(3500, 160, 333) << support::quitStep(7000);
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.deck.deck_screen --input '" +
                               script.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Json state = backend.control("state");
    const Json& account = state["accounts"].begin().value();
    Json sale;
    for (const Json& command : state["received"])
        if (command["path"].get<std::string>().rfind("cards3/", 0) == 0) sale = command;
    ASSERT_TRUE(sale.is_object()) << state["received"].dump();
    const std::string path = sale["path"];
    const std::string sold = path.substr(7, path.size() - 7 - 5);
    EXPECT_EQ(path, "cards3/" + sold + "/sell");
    EXPECT_EQ(account["coins"], 500 + sale["params"]["coins"].get<long long>()) << "the client's price is the backend's";
    EXPECT_EQ(account["cards"].size(), 7u);
    const Json& slots = account["decks"][0]["cards"];
    EXPECT_TRUE(slots.contains("1") && slots.contains("3") && !slots.contains("2")) << slots.dump();
    for (const Json& card : account["cards"]) EXPECT_NE(card["id"], sold);
}

}  // namespace

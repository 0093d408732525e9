// The deck screen in a run of the real client, headless against the local backend: a new player
// holds three cards in slots 1 to 3 (c1, c7 and c2) with slots 4 and 5 locked, and the rest of
// the collection in the card slider. An --input script drags the card of slot 3 into the slider
// and then the slider's c6 (of template ct10, "Card 10") into the emptied slot; the backend stores
// the deck 2000 ms after a change that no other follows within that time. How long the slider
// takes to bring c6 back into view depends on the machine's speed, so the changes may come once
// or twice; that changes close together make one update is tested on the virtual clock
// (tests/ui/controls/ctrl_deckedit_test).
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
};

TEST_F(DeckScreenE2eTest, ASliderCardDraggedIntoAnEmptySlotReachesTheBackendsDeck) {
    const fs::path script = dir / "input.jsonl";
    // Once the screen has settled, the slot's card goes into the slider, which then runs to it; a
    // drag by the card's id takes c6 wherever the slider has carried it. The client runs until the
    // backend has stored an update that fills slot 3 again.
    const fs::path snapshot = dir / "deck.png";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.deck.deck_screen") << support::snapshotStep(1900, snapshot)
                          << "{\"t\": 2000, \"kind\": \"drag\", \"widget\": \"deck_slot3\", \"to\": \"deck_slider\"}\n"
                          << support::waitForWidgetStep("slider_card_Card 10")
                          << "{\"kind\": \"drag\", \"widget\": \"slider_card_Card 10\", \"to\": \"deck_slot3\", \"ms\": 600}\n";
    const auto deckUpdates = [](const Json& state) {
        Json updates = Json::array();
        for (const Json& command : state.value("received", Json::array()))
            if (command.value("path", "") == "user/me/deck/1/update/") updates.push_back(command);
        return updates;
    };
    const auto slotThreeStoredAnew = [&](const std::string&) {
        const Json state = backend.control("state");
        if (!state.is_object() || deckUpdates(state).empty()) return false;
        const Json accounts = state.value("accounts", Json::object());
        const Json decks = accounts.empty() ? Json::array() : accounts.begin().value().value("decks", Json::array());
        return decks.is_array() && !decks.empty() && decks[0].value("cards", Json::object()).contains("3");
    };
    const auto run = runClientUntil(support::quitAfterSafetyNet + " --open ui.screens.deck.deck_screen --input '" +
                                        script.string() + "'",
                                    slotThreeStoredAnew);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("--open: ui.screens.deck.deck_screen"), std::string::npos) << run.output;

    const Json state = backend.control("state");
    ASSERT_EQ(state["accounts"].size(), 1u) << state.dump();
    const Json& account = state["accounts"].begin().value();
    const Json& slots = account["decks"][0]["cards"];
    const Json updates = deckUpdates(state);
    ASSERT_TRUE(!updates.empty() && updates.size() <= 2u) << "at most one update a change: " << state["received"].dump()
                                                          << "\n" << run.output;
    const Json& params = updates.back()["params"];
    EXPECT_EQ(params.value("c3", Json()), slots.value("3", Json())) << params.dump();
    EXPECT_TRUE(slots.contains("1") && slots.contains("2") && slots.contains("3")) << slots.dump();
    EXPECT_NE(slots["3"], slots["1"]);
    EXPECT_NE(slots["3"], slots["2"]);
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
    EXPECT_EQ(account["cards"].size(), 8u);
    const Json& slots = account["decks"][0]["cards"];
    EXPECT_TRUE(slots.contains("1") && slots.contains("3") && !slots.contains("2")) << slots.dump();
    for (const Json& card : account["cards"]) EXPECT_NE(card["id"], sold);
}

}  // namespace

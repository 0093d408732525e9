// Training and fusion on the deck screen in a run of the real client, headless against the local
// backend, by scripted drags. A new player of the local backend holds the cards c1 to c8 (cheapest
// first in the deck: c1, c7, c2) and c9, a second copy of c1; the account here starts with both
// panels unlocked. The script fuses the pair, then trains c5 with c7 (in the deck, and valuable)
// and c3 on the sacrifice stack, answering the warning; each result overlay is tapped through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class TrainAndFuseE2eTest : public support::ClientProcessTest {
protected:
    TrainAndFuseE2eTest() : ClientProcessTest("train_and_fuse_e2e_test") {}

    static std::string step(const Json& line) { return line.dump() + "\n"; }
    static std::string waitFor(const char* what, const std::string& target) {
        return step({{"kind", "waitFor"}, {what, target}, {"timeout", 30000}});
    }
    static std::string drag(int t, const std::string& from, const std::string& to) {
        return step({{"t", t}, {"kind", "drag"}, {"widget", from}, {"to", to}, {"ms", 600}});
    }
    // A drag by touch: began, a first move 12 points up (it pulls the card out of the slider),
    // three moves and the end, 50 ms apart.
    static std::string touchDrag(int t, std::pair<int, int> from, std::pair<int, int> to) {
        const auto touch = [](int at, const char* kind, const char* phase, int x, int y) {
            Json line = {{"t", at}, {"kind", kind}, {"x", x}, {"y", y}};
            if (phase) line["phase"] = phase;
            return step(line);
        };
        std::string lines = touch(t, "touch", "began", from.first, from.second);
        lines += touch(t + 20, "drag", nullptr, from.first, from.second - 12);
        for (int i = 1; i <= 3; ++i)
            lines += touch(t + 50 * i, "drag", nullptr, from.first + (to.first - from.first) * i / 3,
                           from.second + (to.second - from.second) * i / 3);
        return lines + touch(t + 200, "touch", "ended", to.first, to.second);
    }
    static std::string tap(int t, const std::string& widget) { return step({{"t", t}, {"kind", "tap"}, {"widget", widget}}); }
    // Taps until the overlay has closed: the first skips the animation's first part, the next one
    // plays the second. They go right of the fusion mode button, the one place in the lower right
    // quarter (where the training animation hears taps) where a later tap does nothing.
    static std::string tapThrough(const std::string& overlay) {
        std::string lines = waitFor("screen", overlay);
        for (int t = 2000; t <= 10000; t += 2000) {
            lines += step({{"t", t}, {"kind", "touch"}, {"phase", "began"}, {"x", 300}, {"y", 255}});
            lines += step({{"t", t + 50}, {"kind", "touch"}, {"phase", "ended"}, {"x", 300}, {"y", 255}});
        }
        return lines + waitFor("screen", "ui.screens.deck.deck_screen");
    }

    static Json command(const Json& state, const std::string& path) {
        Json found;
        for (const Json& received : state["received"])
            if (received["path"] == path) {
                EXPECT_TRUE(found.is_null()) << path << " sent once: " << state["received"].dump();
                found = received["params"];
            }
        return found;
    }
};

TEST_F(TrainAndFuseE2eTest, AFusionAndATrainingByDragsChangeCollectionDeckAndCoinsOnBothSides) {
    backend.control("config", {{"newAccountFields",
                                {{"unlockedFeatures",
                                  {{"landing_page", true}, {"cardslot1", true}, {"cardslot2", true}, {"cardslot3", true},
                                   {"cardpieces", true}, {"enhance", true}, {"evolve", true}}}}}});
    const fs::path fusionShot = dir / "fusion.png", trainingShot = dir / "training.png";
    const fs::path script = dir / "input.jsonl";
    // The slider runs to its second card after it has been filled: each drag waits for it to rest.
    // Steps between two waits run in time order.
    // Both fused cards are of template ct1 ("Card 1").
    std::ofstream(script) << support::waitForScreenStep("ui.screens.deck.deck_screen") << tap(1500, "deck_evolve_mode_button")
                          // The pair rests left of the middle at (131, 330) and right of it; the
                          // partner, alone in the slider once the first card lies in slot 1 (at
                          // (60, 140)), rests in the middle. A card keeps its slider id in a slot,
                          // so these drags go by place.
                          << waitFor("widget", "slider_card_Card 1") << touchDrag(4000, {131, 330}, {60, 140})
                          << touchDrag(13000, {160, 330}, {260, 140})
                          << support::snapshotStep(15500, fusionShot) << tap(15700, "deck_evolve_button")
                          << tapThrough("ui.screens.overlays.evolveanim") << tap(1500, "deck_enhance_mode_button")
                          << waitFor("widget", "slider_card_Card 9") << drag(3000, "slider_card_Card 9", "deck_enhanceslot")
                          // The training slot's card sends the slider to its end, beside c7 and c3.
                          << waitFor("widget", "slider_card_Card 13") << drag(2000, "slider_card_Card 13", "deck_sacrificeslot")
                          << waitFor("widget", "slider_card_Card 5") << drag(2000, "slider_card_Card 5", "deck_sacrificeslot")
                          << support::snapshotStep(4500, trainingShot) << tap(4700, "deck_enhance_button")
                          << waitFor("widget", "popup_ok") << tap(1000, "popup_ok")
                          << tapThrough("ui.screens.overlays.enhanceanim2")
                          << step({{"t", 1500}, {"kind", "read"}, {"widget", "statusbar_wealth"}}) << support::quitStep(1600);
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.deck.deck_screen --input '" + script.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Json state = backend.control("state");
    ASSERT_EQ(state["accounts"].size(), 1u) << state.dump();
    const Json& account = state["accounts"].begin().value();
    std::set<std::string> owned;
    for (const Json& card : account["cards"]) owned.insert(card["id"].get<std::string>());
    const auto cardOf = [&account](const std::string& id) {
        for (const Json& card : account["cards"])
            if (card["id"] == id) return card;
        return Json();
    };

    // The fusion: the pair, paid in coins; a new card in the pair's deck place.
    const Json fusion = Json::parse(command(state, "cards2/fuse").value("fusedata", "{}"));
    EXPECT_TRUE(fusion["cards"] == Json({"c9", "c1"}) || fusion["cards"] == Json({"c1", "c9"})) << fusion.dump();
    for (const char* gone : {"c1", "c9"}) EXPECT_FALSE(owned.count(gone)) << gone << " was fused";
    const Json& slots = account["decks"][0]["cards"];
    const std::string fused = slots.value("1", "");
    EXPECT_FALSE(fused.empty() || fused == "c1" || fused == "c9") << slots.dump();
    EXPECT_EQ(cardOf(fused).value("card_template_id", ""), "ct2") << "two cards of ct1 fuse into ct2";

    // The training: c5 with the stack in the order it was laid, two first-stage cards of level 1
    // giving 20 XP each, which reach level 2 on its curve.
    const Json training = Json::parse(command(state, "cards3/enhance").value("enhancedata", "{}"));
    EXPECT_EQ(training["enhanceCard"], "c5") << training.dump();
    EXPECT_EQ(training["sacrificedCards"], (Json{"c7", "c3"})) << training.dump();
    EXPECT_EQ(cardOf("c5").value("xp", 0), 40) << account["cards"].dump();
    EXPECT_EQ(cardOf("c5").value("level", 0), 2);
    for (const char* gone : {"c7", "c3"}) EXPECT_FALSE(owned.count(gone)) << gone << " was sacrificed";
    EXPECT_FALSE(slots.contains("2")) << "the sacrificed deck card left its slot: " << slots.dump();

    // Both were paid in coins at the backend's own prices (it refuses any other payment), and the
    // client shows what the backend holds.
    for (const Json* paid : {&fusion, &training}) {
        EXPECT_GT(paid->value("money", 0), 0) << paid->dump();
        EXPECT_EQ(paid->value("gems", -1), 0) << paid->dump();
    }
    EXPECT_EQ(account["coins"], 500 - fusion.value("money", 0) - training.value("money", 0));
    EXPECT_EQ(account["gems"], 20);
    const std::string wealth = "\"statusbar_wealth\" shows \"20 | " + std::to_string(account["coins"].get<long long>()) + "\"";
    EXPECT_NE(run.output.find(wealth), std::string::npos) << run.output;

    for (const fs::path& shot : {fusionShot, trainingShot}) EXPECT_FALSE(support::readPng(shot.string()).empty()) << shot;
}

}  // namespace

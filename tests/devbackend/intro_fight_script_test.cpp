// The intro fight's scripts of both skins, played over the local backend's game-data model: rounds
// that use every instruction kind, named animations the model holds and whose sounds the sound
// table holds, decks of the model's cards, and a final state that the script's health changes
// lead to from the decks' stats.
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "audioassets_kestrune.h"
#include "devbackend/campaign_fight.h"
#include "devbackend/command_support.h"
#include "devbackend/route_accounts.h"

namespace {

using Json = nlohmann::json;
using devbackend_tests::targetName;

// Parsing runs without exceptions, so a missing or malformed file gives a discarded value. That is
// not an object, and the tests' first assertion then fails cleanly. The path starts at the source
// directory, so the working directory does not matter.
Json script(const std::string& path) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/resources/" + path);
    return Json::parse(file, nullptr, false);
}

// "1" for player 1, "2.3" for player 2's slot 3.
class IntroFightScriptTest : public testing::TestWithParam<const char*> {};

// The kinds are gathered anew for each round, so a round cannot borrow a kind from an earlier one.
// Animations are looked up by id in two places: the model's list, and the sound table under the id
// with "anim_" before it.
TEST_P(IntroFightScriptTest, RoundsOfEveryKindOverTheModelsAnimationsAndSounds) {
    const Json intro = script(GetParam());
    ASSERT_TRUE(intro.is_object());
    const Json& rounds = intro.at("visualized");
    ASSERT_GE(rounds.size(), 3u);
    const Json sounds = audioassets_kestrune::table();
    for (const Json& round : rounds) {
        EXPECT_GT(round.at("time").get<int>(), 0);
        std::set<std::string> kinds;
        for (const Json& instruction : round.at("visualization")) {
            kinds.insert(instruction.at("type").get<std::string>());
            if (instruction.at("type") != "animation") continue;
            const std::string id = instruction.at("animationId");
            EXPECT_TRUE(devbackend::findById(devbackend::model().at("animations"), id)) << id;
            EXPECT_TRUE(sounds.contains("anim_" + id)) << id;
        }
        // Equality works both ways: a missing kind fails, and so does a kind outside these five.
        EXPECT_EQ(kinds, (std::set<std::string>{"sound", "animation", "card", "text", "attribChange"})) << round.at("time");
    }
}

// Replays the script as a small ledger. Health starts from the decks, each health change
// overwrites its target's entry in script order, and the result is compared with the final state.
// Players and cards share one map, keyed "1" for a player and "1.3" for a card, the form
// targetName gives for an instruction's target.
TEST_P(IntroFightScriptTest, TheFinalStateIsWhereTheHealthChangesLeadFromTheDecks) {
    const Json intro = script(GetParam());
    ASSERT_TRUE(intro.is_object());
    const Json& model = devbackend::model();
    // Start values: the players' health and the stats the deck cards show.
    std::map<std::string, long long> hp, attack;
    for (int p = 1; p <= 2; ++p) {
        const std::string player = std::to_string(p);
        hp[player] = intro.at("player" + player + "Health");
        const Json& deck = intro.at("player" + player + "Deck");
        ASSERT_EQ(deck.size(), 5u);
        for (int slot = 1; slot <= 5; ++slot) {
            // Slots count from 1 but the array from 0. An empty slot gets no entry at all, which
            // later tells it from a card that was beaten.
            const Json& card = deck[slot - 1];
            if (card.is_null()) continue;
            const Json* tmpl = devbackend::findById(model.at("card_templates"), card.at("card_template_id"));
            ASSERT_TRUE(tmpl) << card;
            // The stats come from the model and not from the script, so a change to card data that
            // the script's final state does not follow shows up here.
            const auto stats = devbackend::campaign::cardStats(*tmpl, card.at("level"), 0, model.at("cardLevelData"));
            hp[player + "." + std::to_string(slot)] = stats.hp;
            attack[player + "." + std::to_string(slot)] = stats.attack;
        }
    }
    for (const Json& round : intro.at("visualized")) {
        for (const Json& instruction : round.at("visualization")) {
            if (instruction.at("type") == "sound") continue;
            if (instruction.contains("cardId")) {
                // Looked up with count, because indexing would create the missing entry and hide
                // the error from the checks that follow.
                EXPECT_TRUE(hp.count(targetName(instruction.at("cardId")))) << "no card at " << instruction;
            }
            if (instruction.at("type") == "attribChange") {
                ASSERT_EQ(instruction.at("attribSetter"), "setHp");
                // The script gives the new health itself, not a difference, so the last change
                // wins: a card set to 120 and then to 0 ends at 0.
                hp[targetName(instruction.at("cardId"))] = instruction.at("newAttrib");
            }
        }
    }
    const Json& finalState = intro.at("finalState");
    ASSERT_EQ(finalState.size(), 2u);
    for (int p = 1; p <= 2; ++p) {
        const std::string player = std::to_string(p);
        EXPECT_EQ(finalState[p - 1].at("hp"), hp[player]) << player;
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string name = player + "." + std::to_string(slot);
            const Json& card = finalState[p - 1].at("cards").at(slot - 1);
            // A slot must end as null if it was empty from the start or its card's health reached
            // 0. The count comes first so that indexing does not add an entry for an empty slot.
            if (!hp.count(name) || hp[name] == 0) {
                EXPECT_TRUE(card.is_null()) << name;
                continue;
            }
            ASSERT_TRUE(card.is_object()) << name;
            EXPECT_EQ(card.at("hp"), hp[name]) << name;
            // The starting attack must still hold, since the replay accepts no change other than
            // setHp.
            EXPECT_EQ(card.at("attack"), attack[name]) << name;
        }
    }
}

// Both tests run once for each path, which is taken relative to the resources directory.
INSTANTIATE_TEST_SUITE_P(BothSkins, IntroFightScriptTest,
                         testing::Values("assets_kestrune/scripts/script_intro_fight.json",
                                         "assets/scripts/script_intro_fight.json"));

}  // namespace

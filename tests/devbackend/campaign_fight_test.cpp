// The local backend's fights: the verdict of the fight rules, the playback script written from the
// rounds' events and the final state, on small decks and through the fight command over the
// game-data model.
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/campaign_fight.h"
#include "devbackend/campaign_quests.h"
#include "devbackend/card_routes.h"
#include "devbackend/command_support.h"
#include "devbackend/route_accounts.h"

namespace {

using devbackend::campaign::FightCard;
using devbackend::campaign::FightOutcome;
using devbackend::campaign::FightSide;
using devbackend::campaign::fightOut;
using Json = nlohmann::json;
using devbackend_tests::targetName;

// A card that strikes the card in front of it every round and dies when its damage reaches its
// health, as every card of the model does.
FightCard fighter(long long hp, long long attack) {
    return {hp, attack,
            Json::array({{{"type", "die"}, {"directions", {"self"}}, {"event", "always"}},
                         {{"type", "attack"}, {"strength", 1}, {"directions", {"front"}}, {"event", "always"}}}),
            ""};
}

FightSide side(long long hp, std::map<int, FightCard> cards) {
    FightSide built{hp, {}};
    for (const auto& [slot, card] : cards) built.slots[slot - 1] = card;
    return built;
}

// "1" for player 1, "2.3" for player 2's slot 3.
std::vector<Json> instructions(const Json& rounds) {
    std::vector<Json> all;
    for (const Json& round : rounds) {
        for (const Json& instruction : round.at("visualization")) all.push_back(instruction);
    }
    return all;
}

// The last health that the script gives each target, in playing order.
std::map<std::string, long long> lastHealth(const Json& rounds) {
    std::map<std::string, long long> last;
    for (const Json& instruction : instructions(rounds)) {
        if (instruction.at("type") == "attribChange" && instruction.at("attribSetter") == "setHp") {
            last[targetName(instruction.at("cardId"))] = instruction.at("newAttrib").get<long long>();
        }
    }
    return last;
}

// The script shows what the final state says: every health the script leaves a card or player
// with is the final one, a card the script takes to 0 is gone, an untouched one keeps its stats.
void expectFinalStateFollowsTheScript(const FightOutcome& outcome, const FightSide& one, const FightSide& two) {
    const auto last = lastHealth(outcome.visualization);
    ASSERT_EQ(outcome.finalState.size(), 2u);
    for (int p = 1; p <= 2; ++p) {
        const FightSide& start = p == 1 ? one : two;
        const Json& final = outcome.finalState[p - 1];
        const std::string player = std::to_string(p);
        EXPECT_EQ(final.at("hp"), last.count(player) ? last.at(player) : start.hp) << player;
        ASSERT_EQ(final.at("cards").size(), 5u);
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string name = player + "." + std::to_string(slot);
            const Json& card = final.at("cards")[slot - 1];
            if (!start.slots[slot - 1]) {
                EXPECT_TRUE(card.is_null()) << name;
                EXPECT_FALSE(last.count(name)) << name;
            } else if (last.count(name) && last.at(name) == 0) {
                EXPECT_TRUE(card.is_null()) << name;
            } else {
                EXPECT_EQ(card.at("hp"), last.count(name) ? last.at(name) : start.slots[slot - 1]->hp) << name;
                EXPECT_EQ(card.at("attack"), start.slots[slot - 1]->attack) << name;
            }
        }
    }
}

TEST(CampaignFightTest, TheVerdictFollowsTheCardsAndTheFinalStateFollowsTheScript) {
    struct Case {
        const char* name;
        FightSide one, two;
        int result;
        std::size_t rounds;
        long long hp1, hp2;
    };
    const Case cases[] = {
        // Player 1's slot 1 faces player 2's slot 5: the card falls in round 1, the boss in round 2.
        {"player 1 wins", side(20, {{1, fighter(10, 10)}}), side(10, {{5, fighter(5, 1)}}), 1, 2, 20, 0},
        {"player 2 wins", side(10, {{5, fighter(5, 1)}}), side(20, {{1, fighter(10, 10)}}), 2, 2, 0, 20},
        // Nobody stands opposite player 2's slot 4 (player 1's slot 2 is empty): it hits the player.
        {"through a gap", side(6, {{1, fighter(50, 1)}}), side(100, {{4, fighter(9, 3)}}), 2, 2, 0, 98},
        {"no cards", side(10, {}), side(10, {}), 3, 1, 10, 10},
        // Attacks of 0 keep the fight going to its last round; the higher health left wins.
        {"nobody hurts", side(10, {{1, fighter(5, 0)}}), side(30, {{5, fighter(5, 0)}}), 2, 20, 10, 30},
        {"the health left decides", side(50, {{1, fighter(1000, 1)}}), side(100, {{1, fighter(1000, 1)}}), 2, 20, 30, 80},
        {"a draw", side(40, {{1, fighter(1000, 1)}}), side(40, {{1, fighter(1000, 1)}}), 3, 20, 20, 20},
        {"a dead start", side(0, {{1, fighter(5, 5)}}), side(10, {}), 2, 1, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FightOutcome outcome = fightOut(c.one, c.two);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.visualization.size(), c.rounds);
        EXPECT_EQ(outcome.finalState[0]["hp"], c.hp1);
        EXPECT_EQ(outcome.finalState[1]["hp"], c.hp2);
        expectFinalStateFollowsTheScript(outcome, c.one, c.two);
        EXPECT_EQ(fightOut(c.one, c.two).visualization, outcome.visualization) << "equal sides, equal fights";
    }
}

TEST(CampaignFightTest, TheScriptIsMadeOfTimedInstructionsOverCardsThatStand) {
    const FightSide one = side(40, {{1, fighter(12, 6)}, {2, fighter(4, 9)}, {4, fighter(20, 2)}});
    const FightSide two = side(60, {{1, fighter(8, 5)}, {4, fighter(5, 7)}, {5, fighter(30, 4)}});
    const FightOutcome outcome = fightOut(one, two);
    const std::set<std::string> named(devbackend::campaign::fightAnimationIds().begin(),
                                      devbackend::campaign::fightAnimationIds().end());
    std::set<std::string> kinds, animations;
    // A player, or a slot of a player that held a card when the fight began.
    const auto expectStandingTarget = [&](const Json& ref) {
        const int pid = ref.at("pid");
        ASSERT_TRUE(pid == 1 || pid == 2) << ref;
        if (!ref.contains("id")) return;
        const int slot = ref.at("id");
        ASSERT_TRUE(slot >= 1 && slot <= 5) << ref;
        EXPECT_TRUE((pid == 1 ? one : two).slots[slot - 1].has_value()) << "no card at " << ref;
    };
    for (const Json& round : outcome.visualization) {
        const int time = round.at("time");
        EXPECT_GT(time, 0);
        for (const Json& instruction : round.at("visualization")) {
            const std::string type = instruction.at("type");
            kinds.insert(type);
            EXPECT_LT(instruction.value("delay", 0), time) << instruction;
            if (type == "sound") continue;
            expectStandingTarget(instruction.at("cardId"));
            if (type == "animation") {
                animations.insert(instruction.at("animationId").get<std::string>());
                EXPECT_TRUE(named.count(instruction.at("animationId"))) << instruction;
            }
            for (const Json& move : instruction.value("transitions", Json::array())) {
                if (move.contains("cardId")) expectStandingTarget(move.at("cardId"));
            }
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"sound", "animation", "card", "text", "attribChange"}));
    EXPECT_EQ(animations, named) << "cards fall in this fight, so every animation is used";
}

TEST(CampaignFightTest, CardsEnterWithTheStatsTheirTemplateShowsAtTheirLevel) {
    const Json& model = devbackend::model();
    const Json levels = model.at("cardLevelData");
    const Json* plain = devbackend::findById(model.at("card_templates"), "ct1");   // attack 5, hp 12, no ability points
    const Json* skilled = devbackend::findById(model.at("card_templates"), "ct2");  // attack 7, hp 16, ability points
    ASSERT_TRUE(plain && skilled);
    const Json undistributed = {{"attack", 3}, {"hp", 4}, {"levelCurve", "c"}, {"ability", {{{"type", "attack"}}}}};
    const Json ownLevels = {{"c", {{{"level", 2}, {"attributePoints", 4}}}}};
    struct Case {
        const char* name;
        const Json& tmpl;
        double level, bonus;
        const Json& levelData;
        long long hp, attack;
    };
    const Case cases[] = {
        {"level points split over attack and health", *plain, 1, 0, levels, 13, 6},
        {"with the card's bonus", *plain, 1, 3, levels, 15, 7},
        {"a third to the ability", *skilled, 3, 4, levels, 18, 9},
        {"without a distribution", undistributed, 2, 0, ownLevels, 6, 5},
        {"a level the curve lacks", undistributed, 7, 0, ownLevels, 4, 3},
    };
    for (const Case& c : cases) {
        const FightCard card = devbackend::campaign::cardStats(c.tmpl, c.level, c.bonus, c.levelData);
        EXPECT_EQ(card.hp, c.hp) << c.name;
        EXPECT_EQ(card.attack, c.attack) << c.name;
    }
}

TEST(CampaignFightTest, TheModelHoldsEveryFightAnimationWithTheCardsizeTemplateAndSkinPictures) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/resources/imagedata_kestrune.json");
    const Json images = Json::parse(file, nullptr, false);
    ASSERT_TRUE(images.is_object());
    for (const std::string& id : devbackend::campaign::fightAnimationIds()) {
        SCOPED_TRACE(id);
        const Json* document = devbackend::findById(devbackend::model().at("animations"), id);
        ASSERT_TRUE(document);
        const Json& templates = document->at("templates");
        ASSERT_EQ(templates.size(), 1u);
        const int index = templates.at("cardsize");
        EXPECT_EQ(document->at("images").at(index - 1).at("type"), "template");
        for (const Json& image : document->at("images")) {
            if (image.at("type") == "image") {
                EXPECT_TRUE(images.contains(image.at("src"))) << image.at("src");
            }
        }
        EXPECT_GT(document->at("duration").get<int>(), 0);
    }
}

// The fight command over the model: the player's deck keeps its slots, the boss fights with the
// deck it was given, and neither side's health rises above its start.
TEST(CampaignFightTest, TheFightCommandFightsTheDecksItHolds) {
    Json account = {{"hp", 50}, {"xp", 0}, {"coins", 0}, {"level", 1}};
    devbackend::ensureStarterCollection(account);
    account["quests"]["q1_2"] = {{"clicks", 15}, {"state", "boss"}};
    ASSERT_TRUE(devbackend::campaign::questCommand("quest3/q1_2/getBoss", Json::object(), account));
    const Json bossDeck = account["bossDecks"]["q1_2"];
    const Json cards = account["cards"];
    ASSERT_GE(cards.size(), 4u);
    const Json deck = {cards[0]["id"], nullptr, cards[1]["id"], cards[2]["id"], cards[3]["id"]};
    // As the client reports it: keyed by slot number, the empty slot 2 left out.
    const Json reported = {{"1", deck[0]}, {"3", deck[2]}, {"4", deck[3]}, {"5", deck[4]}};
    const auto fightWith = [&](const Json& playerdeck) {
        Json copy = account;
        const Json body = {{"questdata", Json{{"playerdeck", playerdeck}, {"bossdeck", Json::object()}}.dump()}};
        return devbackend::campaign::questCommand("quest3/q1_2/fight", body, copy).value_or(Json()).at(0);
    };
    for (const Json& bad : {Json{{"6", deck[0]}}, Json{{"0", deck[0]}}, Json{{"1", deck[0]}, {"2", deck[0]}},
                            Json::array({deck[0], nullptr, nullptr, nullptr, nullptr, nullptr}), Json("c1")}) {
        EXPECT_EQ(fightWith(bad).at("_type"), "error") << bad;
    }
    // The list form with null for an empty slot stands for the same deck.
    EXPECT_EQ(fightWith(deck).at("finalState"), fightWith(reported).at("finalState"));

    const Json body = {{"questdata", Json{{"playerdeck", reported}, {"bossdeck", Json::object()}}.dump()}};
    const auto answer = devbackend::campaign::questCommand("quest3/q1_2/fight", body, account);
    ASSERT_TRUE(answer && answer->size() == 1u);
    const Json& fight = (*answer)[0];
    ASSERT_EQ(fight.at("_type"), "bossresult");
    const Json& finalState = fight.at("finalState");
    EXPECT_LE(finalState[0].at("hp"), 50);
    EXPECT_LE(finalState[1].at("hp"), 40 * 2);
    EXPECT_TRUE(finalState[0].at("cards")[1].is_null());
    const int result = fight.at("fightResult");
    if (finalState[1].at("hp") == 0) {
        EXPECT_EQ(result, 1);
    }
    if (finalState[0].at("hp") == 0) {
        EXPECT_EQ(result, 2);
    }
    ASSERT_FALSE(fight.at("visualization").empty());
    for (const Json& instruction : instructions(fight.at("visualization"))) {
        if (instruction.value("animationId", "") != "fight_attack") continue;
        const int slot = instruction.at("cardId").at("id");
        const bool holds = instruction.at("cardId").at("pid") == 1 ? !deck[slot - 1].is_null() : bossDeck[slot - 1].is_object();
        EXPECT_TRUE(holds) << "an attack from an empty slot: " << instruction;
    }
    EXPECT_FALSE(account["bossDecks"].contains("q1_2"));
}

// The boss deck shows the quest's own boss picture; a won fight gives each deck card the fight's
// experience, named by card id in `cardXp` and added to the cards.
TEST(CampaignFightTest, TheBossDeckCarriesItsPictureAndAWonFightItsCardsExperience) {
    Json account = {{"hp", 100000}, {"xp", 0}, {"coins", 0}, {"level", 1}};
    devbackend::ensureStarterCollection(account);
    account["quests"]["q1_2"] = {{"clicks", 15}, {"state", "boss"}};
    const auto boss = devbackend::campaign::questCommand("quest3/q1_2/getBoss", Json::object(), account);
    ASSERT_TRUE(boss && boss->size() == 1u);
    const Json* quest = devbackend::findById(devbackend::model().at("quests"), "q1_2");
    ASSERT_TRUE(quest);
    EXPECT_EQ((*boss)[0].at("bossImage"), quest->at("bossImage"));
    EXPECT_FALSE((*boss)[0].at("bossImage").get<std::string>().empty());

    // A boss left without cards takes every hit itself: the fight is won.
    account["bossDecks"]["q1_2"] = Json::array({nullptr, nullptr, nullptr, nullptr, nullptr});
    const Json cards = account["cards"];
    ASSERT_GE(cards.size(), 5u);
    const Json deck = {cards[0]["id"], cards[1]["id"], cards[2]["id"], cards[3]["id"], nullptr};
    const Json body = {{"questdata", Json{{"playerdeck", deck}, {"bossdeck", Json::array()}}.dump()}};
    const auto answer = devbackend::campaign::questCommand("quest3/q1_2/fight", body, account);
    ASSERT_TRUE(answer && answer->size() == 1u);
    const Json& fight = (*answer)[0];
    ASSERT_EQ(fight.at("fightResult"), 1) << fight.at("finalState");
    const long long xp = fight.at("xp");
    EXPECT_GT(xp, 0);
    Json gained = Json::object();
    for (int n = 0; n < 4; ++n) gained[devbackend::idText(cards[n]["id"])] = xp;
    EXPECT_EQ(fight.at("cardXp"), gained);
    EXPECT_EQ(account["cards"][0]["xp"], cards[0].value("xp", 0LL) + xp);
    EXPECT_EQ(account["cards"][4]["xp"], cards[4].value("xp", 0LL));  // not in the deck
}

}  // namespace

// The local backend's arena: the opponents of fixed strength, the fights it decides and applies,
// and the fights it refuses.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/card_routes.h"
#include "devbackend/player_routes.h"
#include "devbackend/pvp_routes.h"
#include "devbackend/route_accounts.h"
#include "devbackend/shop_routes.h"

namespace {

using Json = nlohmann::json;
using devbackend_tests::starterAccount;
using devbackend_tests::deckBody;

// Both expectations are non-fatal, so the message is returned even when its type is wrong and the
// caller's checks still run.
Json onlyMessage(const Json& answer, const char* type) {
    EXPECT_EQ(answer.size(), 1u) << answer;
    EXPECT_EQ(answer[0].value("_type", ""), type) << answer;
    return answer[0];
}

TEST(PvpRoutesTest, TheOpponentsCarryRacesAndOneHoldsTheStarterDeck) {
    Json account = starterAccount();
    const Json answer = onlyMessage(devbackend::enemiesAnswer(account, Json::array()), "enemies");
    const Json& list = answer["enemies"];
    ASSERT_EQ(list.size(), 3u) << list;
    for (const Json& enemy : list) {
        SCOPED_TRACE(enemy.dump());
        // One entry for each of the five deck slots.
        EXPECT_EQ(enemy["pvp"]["deckInfo"].size(), 5u);
        EXPECT_TRUE(enemy["name"].is_string());
    }
    // The mirror's races are those of a new player's deck, slot by slot.
    const Json& mirror = list[1];
    ASSERT_EQ(mirror["id"], devbackend::pvp::equalId);
    for (auto& [slot, id] : account["decks"][0]["cards"].items()) {
        // Slots are named from 1 and the deckInfo array counts from 0, so slot "1" is looked up at
        // index 0. A race has to be present for each slot that the starter deck fills.
        EXPECT_FALSE(mirror["pvp"]["deckInfo"][std::stoi(slot) - 1].is_null()) << slot;
    }
}

// The client calls an opponent more than 1000 stronger hard and more than 1000 weaker easy: the
// rookie is easy, the mirror even and the champion hard for a new player; the two stronger ones
// carry PvP points, and the banners ride along unchanged.
TEST(PvpRoutesTest, TheOpponentsSpanTheDifficultiesAgainstTheOwnStrength) {
    Json account = starterAccount();
    const Json banners = Json::array({{{"image", "b.png"}, {"timeout", 5}}});
    const Json answer = onlyMessage(devbackend::enemiesAnswer(account, banners), "enemies");
    EXPECT_EQ(answer["banners"], banners);
    const double own = answer["ownstrength"].get<double>();
    const Json& list = answer["enemies"];
    ASSERT_EQ(list.size(), 3u);
    // The list is ordered by strength, weakest first, and the tests rely on that order for the
    // indexes 0 to 2. The margins are strict: a difference of exactly 1000 would not count as easy
    // or hard.
    EXPECT_LT(list[0]["pvp"]["strength"].get<double>(), own - 1000);
    // The mirror's strength has to equal the player's own up to floating-point rounding.
    EXPECT_DOUBLE_EQ(list[1]["pvp"]["strength"].get<double>(), own);
    EXPECT_GT(list[2]["pvp"]["strength"].get<double>(), own + 1000);
    EXPECT_FALSE(list[0].contains("pvpPoints"));
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(list[i]["pvpPoints"].is_number());
        for (const char* field : {"questsCompleted", "maxMana", "maxStamina"}) EXPECT_TRUE(list[i][field].is_number()) << field;
        EXPECT_TRUE(list[i]["pvp"]["matchesWon"].is_number());
        EXPECT_FALSE(list[i]["pvp"]["strongestCard"]["template"].is_null());
    }
}

TEST(PvpRoutesTest, AFightIsDecidedFromTheDecksAndApplied) {
    struct Case {
        const char* path;
        const char* type;
        // 1 is a win for the player and 2 a loss, while 0 means that the outcome is left open.
        int result;
    };
    const Case cases[] = {
        {"pvp2/arena_rookie/fight", "fightenemy", 1},
        {"pvp2/arena_champion/fight", "fightenemy", 2},
        {"league/rival/fight", "league_fight", 0},  // the result of equal decks is not pinned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case starts from a new account, so the win and loss counts checked below go from 0
        // to 1.
        Json account = starterAccount();
        const Json before = account;
        const auto answer = devbackend::pvpCommand(c.path, deckBody(account), account);
        ASSERT_TRUE(answer);
        const Json fight = onlyMessage(*answer, c.type)["fightresult"];
        const int result = fight["result"];
        if (c.result != 0) {
            EXPECT_EQ(result, c.result);
        }
        // Taken from the answer and not from the case, so the checks below also fit the rival's
        // fight, whichever way it ends.
        const bool won = result == 1;
        EXPECT_EQ(fight["enemydeck"].size(), 5u);
        EXPECT_EQ(fight["mydeck"].size(), 5u);
        EXPECT_EQ(fight["finalState"].size(), 2u) << fight["finalState"];
        EXPECT_FALSE(fight["visualization"].empty());
        // Mana, experience, counts and reward on the backend's side.
        EXPECT_LT(account["mana"].get<double>(), before["mana"].get<double>());
        // The answer carries the player's total experience after the fight, not the gain, so it
        // has to equal the stored value.
        EXPECT_EQ(account["xp"], fight["playerXp"]);
        EXPECT_EQ(account["pvp"][won ? "matchesWon" : "matchesLost"], 1);
        // A win pays a fixed sum and a loss pays nothing. The reward in the answer follows the
        // same split: it is an object only after a win.
        EXPECT_EQ(account["coins"].get<long long>() - before["coins"].get<long long>(), won ? devbackend::pvp::wonCoins : 0);
        EXPECT_EQ(fight["reward"].is_object(), won);
        ASSERT_FALSE(fight["cardXp"].empty());
        // The card experience is keyed by card id and holds the new totals, so each is compared
        // with the card of that id in the collection.
        for (auto& [id, xp] : fight["cardXp"].items()) {
            for (const Json& card : account["cards"]) {
                if (card["id"] == id) {
                    EXPECT_EQ(card["xp"], xp) << id;
                }
            }
        }
    }
}

TEST(PvpRoutesTest, CardExperienceRaisesTheLevelNowAndThen) {
    Json account = starterAccount();
    // Four fights in a row each take mana, so the account is given enough for all of them.
    account["mana"] = 1000;
    int levelled = 0;
    for (int fight = 0; fight < 4; ++fight) {
        // A copy, because the fight changes the cards in place. They are compared by index, which
        // relies on the fight keeping their order.
        const Json before = account["cards"];
        ASSERT_TRUE(devbackend::pvpCommand("pvp2/arena_rookie/fight", deckBody(account), account));
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Counted for each card and fight, so a card that rises in two fights counts twice.
            // One rise over the four fights is enough for the test.
            if (account["cards"][i]["level"] != before[i]["level"]) ++levelled;
        }
    }
    EXPECT_GT(levelled, 0);
}

TEST(PvpRoutesTest, AFightOutsideTheRulesIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        const char* path;
        std::function<void(Json& body, Json& account)> change;
    };
    // Each change spoils one thing in an otherwise valid request. The last two leave the body
    // alone and vary the path: the rookie can be fought in the arena, but the same id is refused
    // under the league.
    const Case cases[] = {
        {"a card not owned", "pvp2/arena_rookie/fight", [](Json& body, Json&) { body["c1"] = "c999"; }},
        {"a card twice", "pvp2/arena_rookie/fight", [](Json& body, Json&) { body["c2"] = body["c1"]; }},
        {"no cards", "pvp2/arena_rookie/fight", [](Json& body, Json&) { body = Json::object(); }},
        {"an unknown opponent", "pvp2/nobody/fight", [](Json&, Json&) {}},
        {"a league player not fightable", "league/arena_rookie/fight", [](Json&, Json&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json account = starterAccount();
        Json body = deckBody(account);
        c.change(body, account);
        // Copied after the change, so a case that alters the account is still compared with the
        // state the command was given.
        const Json before = account;
        const auto answer = devbackend::pvpCommand(c.path, body, account);
        // A refused fight still returns an answer, an error message, instead of the empty optional
        // that would mean the path was not handled.
        ASSERT_TRUE(answer);
        EXPECT_EQ((*answer)[0].value("_type", ""), "error") << *answer;
        EXPECT_EQ(account, before);
    }
}

TEST(PvpRoutesTest, AManaPotionRefillsTheMana) {
    Json account = starterAccount();
    // Set below the maximum so that the refill is visible.
    account["mana"] = 2;
    const auto answer = devbackend::shopCommand("user/me/inventory/mana_potion/use", Json::object(), account, "7", Json::object());
    ASSERT_TRUE(answer);
    EXPECT_EQ(account["mana"], account["maxMana"]);
    // The starter account holds a single potion and the first use takes it. The second use meets a
    // count of 0 and is answered with an error.
    EXPECT_EQ(account["inventory"]["mana_potion"]["count"], 0);
    const auto again = devbackend::shopCommand("user/me/inventory/mana_potion/use", Json::object(), account, "7", Json::object());
    EXPECT_EQ((*again)[0].value("_type", ""), "error");
}

}  // namespace

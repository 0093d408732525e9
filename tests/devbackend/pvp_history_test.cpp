// The local backend's fight history: the arena fights it judges and the scripted opponent's
// attacks join it newest first, each replayable by its position; positions outside are refused.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/card_routes.h"
#include "devbackend/player_routes.h"
#include "devbackend/pvp_history.h"
#include "devbackend/pvp_routes.h"
#include "devbackend/route_accounts.h"

namespace {

using Json = nlohmann::json;
using devbackend_tests::deckBody;
using devbackend_tests::starterAccount;

// Fights cost mana, so the account gets plenty and no fight here fails for lack of it.
Json starterWithMana() {
    Json account = starterAccount();
    account["mana"] = 1000;
    return account;
}

// Reading takes a const account, so it cannot change the history. A missing "history" key gives
// null, which differs from the empty array expected of a new player.
Json historyOf(const Json& account) {
    const Json answer = devbackend::historyAnswer(account, "u1");
    EXPECT_EQ(answer.size(), 1u) << answer;
    EXPECT_EQ(answer[0].value("_type", ""), "fight_history") << answer;
    return answer[0].value("history", Json());
}

TEST(PvpHistoryTest, ArenaFightsAndAttacksJoinTheHistoryNewestFirstWithTheirSides) {
    Json account = starterWithMana();
    EXPECT_EQ(historyOf(account), Json::array()) << "a new player has no history";
    ASSERT_TRUE(devbackend::pvpCommand(std::string("pvp2/") + devbackend::pvp::weakId + "/fight", deckBody(account), account));
    // Copied between the player's own fight and the attack, so the comparison below isolates what
    // the attack alone changed.
    const Json before = account;
    devbackend::opponentAttacks(account, devbackend::pvp::strongId);
    Json changed = account;
    // The history is removed from both copies, which leaves mana, coins, cards and counts to be
    // compared in one go.
    changed.erase("fightHistory");
    Json earlier = before;
    earlier.erase("fightHistory");
    EXPECT_EQ(changed, earlier) << "an attack on the player changes nothing but the history";

    const Json history = historyOf(account);
    ASSERT_EQ(history.size(), 2u) << history;
    struct Case {
        std::size_t at;
        std::string enemyId;
        std::string attackerId;
        int status;
    };
    // The rookie always loses and the champion always wins.
    const Case cases[] = {{0, devbackend::pvp::strongId, devbackend::pvp::strongId, 2},
                          {1, devbackend::pvp::weakId, "u1", 1}};
    for (const Case& c : cases) {
        const Json& entry = history[c.at];
        SCOPED_TRACE(entry.dump());
        EXPECT_EQ(entry["enemyId"], c.enemyId);
        EXPECT_EQ(entry["enemy"]["id"], c.enemyId);
        EXPECT_EQ(entry["attackerId"], c.attackerId);
        EXPECT_EQ(entry["status"], c.status);
        EXPECT_TRUE(entry["time"].is_number());
        EXPECT_FALSE(entry.contains("replay")) << "the playback travels only with a replay";
        for (const char* side : {"me", "enemy"}) {
            const Json& deck = entry["fightData"][side]["deck"];
            ASSERT_EQ(deck.size(), 5u) << side;
            // A card template id may be text or a number, so both are accepted, but null is not.
            EXPECT_TRUE(deck[0]["card_template_id"].is_string() || deck[0]["card_template_id"].is_number()) << side;
            EXPECT_GT(entry["fightData"][side]["hp"].get<double>(), 0) << side;
        }
    }
}

TEST(PvpHistoryTest, AReplayAnswersThePlaybackOfItsPositionAndRefusesOthers) {
    Json account = starterWithMana();
    devbackend::opponentAttacks(account, devbackend::pvp::strongId);
    devbackend::opponentAttacks(account, devbackend::pvp::weakId);
    // Two fights are stored, so 1 and 2 are the valid positions, and 0 and 3 lie just outside.
    // "1x" must not be read as 1, and the last number is too large for a 32-bit integer. All of
    // them get an error answer rather than an empty optional.
    for (const char* position : {"0", "3", "-1", "1x", "99999999999"}) {
        const auto answer = devbackend::pvpCommand(std::string("pvp/replay/") + position, Json::object(), account);
        ASSERT_TRUE(answer) << position;
        EXPECT_EQ((*answer)[0].value("_type", ""), "error") << position << *answer;
    }
    struct Case {
        const char* position;
        int fightResult;
    };
    // Position 1 is the newest: the rookie's attack, which the player wins.
    for (const Case& c : {Case{"1", 1}, Case{"2", 2}}) {
        const auto answer = devbackend::pvpCommand(std::string("pvp/replay/") + c.position, Json::object(), account);
        ASSERT_TRUE(answer) << c.position;
        const Json& replay = (*answer)[0];
        EXPECT_EQ(replay.value("_type", ""), "fight_replay") << replay;
        EXPECT_EQ(replay["fightResult"], c.fightResult) << c.position;
        EXPECT_TRUE(replay["visualization"].is_array()) << c.position;
        EXPECT_TRUE(replay["finalState"].is_array()) << c.position;
    }
}

TEST(PvpHistoryTest, TheHistoryKeepsItsNewestFights) {
    Json account = starterWithMana();
    // Fills the history to its limit with the same opponent. The one further attack by another
    // opponent then has to push an old entry out, because the size stays at the limit while the
    // newcomer stands first.
    for (std::size_t n = 0; n < devbackend::history::limit; ++n) devbackend::opponentAttacks(account, devbackend::pvp::strongId);
    devbackend::opponentAttacks(account, devbackend::pvp::weakId);
    const Json history = historyOf(account);
    ASSERT_EQ(history.size(), devbackend::history::limit);
    EXPECT_EQ(history[0]["enemyId"], devbackend::pvp::weakId);
}

}  // namespace

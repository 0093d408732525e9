// The local backend's card-piece hunt: who holds a piece, the reroll for gems and its refusal,
// and the piece that a won hunt fight gives.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/card_routes.h"
#include "devbackend/command_support.h"
#include "devbackend/piece_hunt.h"
#include "devbackend/player_routes.h"
#include "devbackend/pvp_routes.h"
#include "devbackend/route_accounts.h"

namespace {

using Json = nlohmann::json;
using devbackend_tests::starterAccount;

// Templates ct1 to ct4 are the four evolution stages of one chain.
std::string ofStage(int stage) { return "ct" + std::to_string(stage); }

// Read from the model rather than written out, so the tests follow a changed cost.
long long rematchCost() { return static_cast<long long>(devbackend::model()["fightConfig"]["rematchCost"]); }

// ASSERT macros need a void function, so the empty answer is recorded by EXPECT and then left by
// hand, because dereferencing an empty optional is undefined.
Json huntAnswer(const std::optional<Json>& answer) {
    EXPECT_TRUE(answer);
    if (!answer) return Json();
    EXPECT_EQ(answer->size(), 1u) << *answer;
    EXPECT_EQ((*answer)[0].value("_type", ""), "enemy_by_piece") << *answer;
    return (*answer)[0];
}

// An empty optional, meaning the command did not take the path, is not a refusal. The two outcomes
// stay distinct: a refusal is exactly one error message with code 5.
bool isRefusal(const std::optional<Json>& answer) {
    return answer && answer->size() == 1 && (*answer)[0].value("_type", "") == "error" && (*answer)[0]["errorcode"] == 5;
}

TEST(PieceHuntTest, PiecesBelowTheLastStageAreHeldByTheArenaOpponents) {
    struct Case {
        int stage;
        const char* holder;  // none: nobody holds it
    };
    // A fresh hunt starts at the weakest opponent for stages 1 to 3. Stage 4 is the end of the
    // chain, so its hunt is answered normally but with no enemies and no next one.
    const Case cases[] = {{1, devbackend::pvp::weakId}, {2, devbackend::pvp::weakId}, {3, devbackend::pvp::weakId}, {4, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Json account = starterAccount();
        const Json before = account;
        const Json answer = huntAnswer(devbackend::pieceHuntCommand("pvp/enemies/" + ofStage(c.stage), Json::object(), account));
        EXPECT_EQ(answer["piece"], ofStage(c.stage));
        if (!c.holder) {
            EXPECT_EQ(answer["enemies"], Json::array());
            EXPECT_EQ(answer["nextEnemy"], false);
            continue;
        }
        ASSERT_EQ(answer["enemies"].size(), 1u) << answer;
        // The whole record is compared, not just the id, so the hunt and the opponent list cannot
        // drift apart in a field.
        EXPECT_EQ(answer["enemies"][0], *devbackend::arenaEnemy(c.holder)) << "the opponent list's own record";
        EXPECT_EQ(answer["nextEnemy"], true);
        EXPECT_EQ(account["gems"], before["gems"]) << "a hunt is free";
    }
}

TEST(PieceHuntTest, ARematchTakesItsCostAndMovesToTheNextHolderInTurn) {
    Json account = starterAccount();
    // Enough for exactly three rematches, one for each step of the full turn checked below.
    account["gems"] = 3 * rematchCost();
    const std::string piece = ofStage(2);
    // The first hunt settles on the weakest holder without taking gems. The turn is counted from
    // there: equal, strong, then back to weak.
    huntAnswer(devbackend::pieceHuntCommand("pvp/enemies/" + piece, Json::object(), account));
    const char* expected[] = {devbackend::pvp::equalId, devbackend::pvp::strongId, devbackend::pvp::weakId};
    long long gems = account["gems"];
    for (const char* holder : expected) {
        SCOPED_TRACE(holder);
        const Json answer = huntAnswer(
            devbackend::pieceHuntCommand("pvp/enemies/" + piece + "/rematch", {{"gems", rematchCost()}}, account));
        ASSERT_EQ(answer["enemies"].size(), 1u) << answer;
        EXPECT_EQ(answer["enemies"][0]["id"], holder);
        gems -= rematchCost();
        EXPECT_EQ(account["gems"], gems);
    }
    // The last rematch started with gems equal to the cost, so the limit is inclusive: only an
    // account with less than the cost is refused.
    EXPECT_EQ(account["gems"], 0) << "exactly the cost of the last rematch was left";
    // A fresh hunt starts at the first holder again.
    const Json again = huntAnswer(devbackend::pieceHuntCommand("pvp/enemies/" + piece, Json::object(), account));
    EXPECT_EQ(again["enemies"][0]["id"], devbackend::pvp::weakId);
}

// The body names the full cost in every case, so in the first one the shortage lies in the account
// alone. The other two show that an unknown template is refused with and without the rematch
// ending.
TEST(PieceHuntTest, ARematchShortOfGemsAndAnUnknownTemplateAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        std::string path;
        long long gems;
    };
    const Case cases[] = {
        {"one gem short", "pvp/enemies/" + ofStage(1) + "/rematch", rematchCost() - 1},
        {"unknown template", "pvp/enemies/nosuchcard", 100},
        {"unknown template, rematch", "pvp/enemies/nosuchcard/rematch", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json account = starterAccount();
        account["gems"] = c.gems;
        // Copied after the gems are set, so the comparison covers the whole account as the command
        // received it.
        const Json before = account;
        EXPECT_TRUE(isRefusal(devbackend::pieceHuntCommand(c.path, {{"gems", rematchCost()}}, account)));
        EXPECT_EQ(account, before);
    }
    Json account = starterAccount();
    // Without a template after the slash the command returns an empty optional, which leaves the
    // path to another handler instead of refusing it.
    EXPECT_FALSE(devbackend::pieceHuntCommand("pvp/enemies/", Json::object(), account)) << "the opponent list is not a hunt";
}

TEST(PieceHuntTest, AWonHuntFightGivesThePieceInsteadOfTheCoins) {
    struct Case {
        const char* what;
        // Null means that the body carries no "piece" key at all.
        Json piece;
        const char* opponent;
        bool givesPiece;
    };
    // Only a piece that somebody holds replaces the coins. A last-stage or unknown piece does not
    // make the fight fail: it is decided as usual and pays the usual coins.
    const Case cases[] = {
        {"a held piece", ofStage(2), devbackend::pvp::weakId, true},
        {"no piece named", Json(), devbackend::pvp::weakId, false},
        {"a last-stage piece nobody holds", ofStage(4), devbackend::pvp::weakId, false},
        {"an unknown template", "nosuchcard", devbackend::pvp::weakId, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json account = starterAccount();
        Json body = Json::object();
        // Deck slots are keyed by their number and the fight body by "c" and that number, so slot
        // "1" becomes "c1".
        for (auto& [slot, id] : account["decks"][0]["cards"].items()) body["c" + slot] = id;
        if (!c.piece.is_null()) body["piece"] = c.piece;
        const Json before = account;
        const auto answer = devbackend::pvpCommand(std::string("pvp2/") + c.opponent + "/fight", body, account);
        ASSERT_TRUE(answer);
        const Json fight = (*answer)[0]["fightresult"];
        // A lost fight pays nothing, so the reward checks below hold only for a win.
        ASSERT_EQ(fight["result"], 1) << "the rookie always loses";
        const long long coins = account["coins"].get<long long>() - before["coins"].get<long long>();
        if (c.givesPiece) {
            const std::string piece = c.piece;
            EXPECT_EQ(fight["reward"], Json({{"type", "Cardpiece"}, {"amount", 1}, {"card", piece}, {"animation", "reward_get_card"}}));
            // The piece count is compared with the one before the fight, since the starter account
            // may already hold pieces.
            EXPECT_EQ(devbackend::number(account["cardPieces"], piece.c_str()),
                      devbackend::number(before["cardPieces"], piece.c_str()) + 1);
            EXPECT_EQ(coins, 0);
        } else {
            EXPECT_EQ(fight["reward"]["type"], "Money");
            EXPECT_EQ(coins, devbackend::pvp::wonCoins);
            // The whole table is compared, so a piece credited under another name would show too.
            EXPECT_EQ(account["cardPieces"], before["cardPieces"]);
        }
    }
}

}  // namespace

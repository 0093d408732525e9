// The local backend's league: points from league fights move the player's rank, and the
// standings, the rules screen, the game data and the end of a league pay the same prizes.
#include "devbackend/league_standings.h"

#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/card_routes.h"
#include "devbackend/command_support.h"
#include "devbackend/league_rules.h"
#include "devbackend/player_routes.h"
#include "devbackend/pvp_routes.h"

namespace {

using Json = nlohmann::json;

// {gems, coins} of a prize.
using Amounts = std::pair<int, int>;

// The starter collection supplies the deck that the fight against the rival is fought with.
Json player() {
    Json account = devbackend::newPlayer();
    account["username"] = "Mira";
    devbackend::ensureStarterCollection(account);
    return account;
}

// Finds the row with id "7", the id these tests pass when they ask for the list. The result refers
// into the list, so the caller must keep that list alive. If no row matches, a failure is recorded
// and a null returned, on which the caller's at() throws.
const Json& ownRow(const Json& list) {
    for (const Json& row : list.at("players"))
        if (row.at("id") == "7") return row;
    static const Json none;
    ADD_FAILURE() << "no own row in " << list;
    return none;
}

// The rank is worked out twice, by leagueRank and by the row in the standings, and both must agree
// with the table.
TEST(LeagueStandingsTest, LeagueFightsAddTheirPointsAndMoveTheRank) {
    struct Case {
        const char* name;
        std::vector<int> results;  // 1 won, 2 lost, 0 drawn
        int points;
        int rank;
    };
    // Five wins give 55 points and six give 58, so a win is worth 3. At 55 the player is level
    // with the rival and still third, so a tie goes to the rival; the sixth win passes it.
    const Case cases[] = {
        {"a new league", {}, devbackend::leagueStartPoints, 3},
        {"a loss", {2}, devbackend::leagueStartPoints, 3},
        {"a draw", {0}, devbackend::leagueStartPoints + devbackend::leagueDrawPoints, 3},
        {"level with the rival stays below", {1, 1, 1, 1, 1}, 55, 3},
        {"past the rival", {1, 1, 1, 1, 1, 1}, 58, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json account = player();
        for (int result : c.results) devbackend::addLeagueFightPoints(account, result);
        EXPECT_EQ(devbackend::leaguePoints(account), c.points);
        EXPECT_EQ(devbackend::leagueRank(account), c.rank);
        const Json list = devbackend::leagueListMessage(account, "7", 0, Json::array());
        EXPECT_EQ(ownRow(list).at("rank"), c.rank);
        EXPECT_EQ(ownRow(list).at("leaguePoints"), c.points);
        int rank = 0;
        // Counts up from 1 across the rows, so a gap, a shared rank or a wrong order fails.
        for (const Json& row : list.at("players")) EXPECT_EQ(row.at("rank"), ++rank) << "rows stand in rank order";
    }

    // A fight against the rival counts by its own result.
    Json account = player();
    Json body = Json::object();
    // The fight takes its cards as c1, c2 and so on, so the deck's slot numbers become the keys of
    // the request.
    for (auto& [slot, id] : account["decks"][0]["cards"].items()) body["c" + slot] = id;
    const auto answer = devbackend::pvpCommand(std::string("league/") + devbackend::pvp::leagueRivalId + "/fight", body, account);
    ASSERT_TRUE(answer);
    // The outcome is read from the answer instead of being assumed, and the expected points follow
    // from it, so the check holds for a win, a loss or a draw.
    const int result = answer->at(0).at("fightresult").at("result");
    EXPECT_EQ(devbackend::leaguePoints(account), devbackend::leagueStartPoints + devbackend::leagueFightPoints(result));
}

// Each source states the prizes in its own form, so all are reduced to gems and coins for a rank.
// The map read from the rules screen is the yardstick for the game data, the standings and the
// payment at the league's end.
TEST(LeagueStandingsTest, TheListTheRulesTheGameDataAndTheLeaguesEndPayTheSamePrizes) {
    // The rules screen's rows of the bronze league: rank -> prize.
    std::map<int, Amounts> rules;
    const Json answer = devbackend::leagueRulesAnswer();
    for (const Json& section : answer.at("leaguesRewards")) {
        if (section.at("header").at("headline") != "Bronze League") continue;
        for (const Json& row : section.at("rewards")) {
            std::smatch ranks;
            const std::string rankText = row.at("rank");
            // Matches a single rank such as "3." or a range such as "4.-10.". In the range the
            // groups hold 4 and 10 and the loop below fills seven ranks; for a single rank the
            // second group is unmatched and the first serves as both ends. The text needs a named
            // string, because the match refers into it.
            ASSERT_TRUE(std::regex_match(rankText, ranks, std::regex(R"((\d+)\.(?:-(\d+)\.)?)"))) << rankText;
            const std::string text = row.at("description");
            std::smatch gems, coins;
            // A prize may name just one of the two currencies, and the missing one counts as 0.
            const bool hasGems = std::regex_search(text, gems, std::regex(R"((\d+) Gems)"));
            const bool hasCoins = std::regex_search(text, coins, std::regex(R"((\d+) Coins)"));
            const int to = ranks[2].matched ? std::stoi(ranks[2]) : std::stoi(ranks[1]);
            for (int rank = std::stoi(ranks[1]); rank <= to; ++rank)
                rules[rank] = {hasGems ? std::stoi(gems[1]) : 0, hasCoins ? std::stoi(coins[1]) : 0};
        }
    }
    // Two empty maps would be equal, so without this a renamed league headline could let the
    // comparison below pass on nothing.
    ASSERT_FALSE(rules.empty()) << answer;
    // The game data's bronze league.
    std::map<int, Amounts> model;
    for (const Json& league : devbackend::model().at("leagues")) {
        if (league.at("id") != "bronze") continue;
        for (const Json& reward : league.at("rewards")) {
            // Gems and coins of one rank are separate rewards here. Indexing starts a new rank at
            // zero for both, and each reward then fills its half of the pair.
            auto& amounts = model[reward.at("rank")];
            (reward.at("image") == "gems" ? amounts.first : amounts.second) = reward.at("amount");
        }
    }
    EXPECT_EQ(model, rules);

    // The standings' row of each rank, and what the league's end pays at that rank.
    for (const int wins : {0, 6, 20}) {
        // No wins leave the player third and six make it second, as the test above shows; twenty
        // add more points still. The payment is thus checked from several standings.
        Json account = player();
        for (int n = 0; n < wins; ++n) devbackend::addLeagueFightPoints(account, 1);
        const Json list = devbackend::leagueListMessage(account, "7", 0, Json::array());
        for (const Json& row : list.at("players")) {
            const int rank = row.at("rank");
            Amounts shown{0, 0};
            for (const Json& icon : row.value("rewards", Json::array())) {
                const std::string image = icon.at("image");
                (image.find("gem") != std::string::npos ? shown.first : shown.second) = icon.at("amount");
            }
            // The lookup asks count first, because indexing would add an empty prize to the rules,
            // which are used again for the later rows and win counts. A rank without a rule must
            // show and pay nothing.
            const Amounts expected = rules.count(rank) ? rules[rank] : Amounts{0, 0};
            EXPECT_EQ(shown, expected) << "rank " << rank;
        }
        // Rank and balances must be read before the league ends, since ending it pays the prize
        // and puts the points back to their starting value.
        const int rank = devbackend::leagueRank(account);
        const double gems = account.at("gems"), coins = account.at("coins");
        const Json ended = devbackend::endRunningLeague(account);
        EXPECT_EQ(ended.at("rank"), rank);
        // The payment is the growth of the balances, as a new player may already hold gems and
        // coins. The casts are needed because braces do not allow a double to narrow to int.
        const Amounts paid{static_cast<int>(account.at("gems").get<double>() - gems),
                           static_cast<int>(account.at("coins").get<double>() - coins)};
        const Amounts expected = rules.count(rank) ? rules[rank] : Amounts{0, 0};
        EXPECT_EQ(paid, expected) << "rank " << rank;
        EXPECT_EQ(devbackend::leaguePoints(account), devbackend::leagueStartPoints) << "the next league starts";
    }
}

}  // namespace

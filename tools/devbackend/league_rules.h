// The leagues the local backend runs: the points a league fight earns, the prizes of each league
// by rank, and the rules text that explains both. The standings (league_standings.h), the rules
// screen's answer, the game data's `leagues` and the rewards paid when a league ends all read
// this one table, so they never disagree.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devbackend {

// League points of a league fight by its result: a win, a draw, a loss.
inline constexpr int leagueWinPoints = 3;
inline constexpr int leagueDrawPoints = 1;

struct LeaguePrize {
    int fromRank;
    int toRank;
    int gems;
    int coins;
};

struct League {
    const char* id;  // "bronze", "silver", "gold"
    const char* title;
    nlohmann::json colour;
    bool bigHeadline;
    std::vector<LeaguePrize> prizes;
};

// The three leagues, lowest first.
const std::vector<League>& leagues();
const League& leagueById(const std::string& id);

// The prize of the rank in the league, or nothing.
const LeaguePrize* prizeFor(const League& league, int rank);

// The points a league fight with the result (1 won, 2 lost, else drawn) earns.
int leagueFightPoints(int result);

// The answer to "leagueRules": one `league_rules` message.
nlohmann::json leagueRulesAnswer();

// The game data's `leagues`: per league {id, title, minLevel, rewards [{rank, image, amount}]}.
nlohmann::json leaguesModel();

}  // namespace devbackend

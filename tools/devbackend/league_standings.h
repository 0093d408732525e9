// The running league as the player meets it: a bronze league of six, five others at fixed points
// and the player at the points its league fights have earned (`leaguePoints` in the account,
// `leagueStartPoints` when a league starts), ranked by points (the player below an equal score),
// each row with its rank's prizes from the league table (league_rules.h).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

inline constexpr int leagueStartPoints = 40;

// The player's league points and rank in the running league.
int leaguePoints(const nlohmann::json& account);
int leagueRank(const nlohmann::json& account);

// A league fight with the result (1 won, 2 lost, else drawn) adds the points it earns.
void addLeagueFightPoints(nlohmann::json& account, int result);

// The `leaguelist` message: the six rows by rank, the player's own and the rival's fightable.
nlohmann::json leagueListMessage(const nlohmann::json& account, const std::string& userId, long long timeout,
                                 nlohmann::json banners);

// Ends the running league: pays the prize of the player's rank into the account, starts the next
// league's points and answers the `league_rewards` message of the ended one.
nlohmann::json endRunningLeague(nlohmann::json& account);

}  // namespace devbackend

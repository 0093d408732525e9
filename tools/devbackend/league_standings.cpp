/*
 * Ranks the player among fixed opponents and pays out when the league ends. The only state that
 * changes is in the account: fights raise `leaguePoints`, and the ending adds the prize to `gems`
 * and `coins` and sets the points back to the start. The rank is worked out in two ways, by
 * counting in leagueRank and by sorting in leagueListMessage, and both must treat equal scores
 * alike, or the list would show a different rank from the one that is paid.
 */
#include "league_standings.h"

#include <algorithm>
#include <vector>

#include "league_rules.h"
#include "messages.h"
#include "pvp_routes.h"

namespace devbackend {

namespace {

using Json = nlohmann::json;

constexpr const char* gemIcon = "assets/gfx/hud/icons/hud_gemicon01.png";
constexpr const char* coinIcon = "assets/gfx/hud/icons/hud_coinsicon01.png";

// The name is JSON and not a string because the player's row takes over the account's `username`
// value as it is stored.
struct Row {
    std::string id;
    Json name;
    int points;
    const char* type;  // "user" or "npc"
};

// The others of the league; the rival is the one the player may fight.
const std::vector<Row>& others() {
    static const std::vector<Row> rows = {{"league_a", "Valka Stormborn", 96, "user"},
                                          {pvp::leagueRivalId, "Rival", 55, "user"},
                                          {"league_b", "Osric the Grey", 31, "user"},
                                          {"league_c", "Mirela", 18, "user"},
                                          {"league_d", "Wandering Bard", 3, "npc"}};
    return rows;
}

// The title, the colour and the prizes in both messages come through here, so the list and the
// payout use the same league.
const League& running() { return leagueById("bronze"); }

// Gives an empty array for a rank without a prize, so callers can put the result into a message
// without a check.
Json prizeIcons(int rank) {
    Json icons = Json::array();
    if (const LeaguePrize* prize = prizeFor(running(), rank)) {
        if (prize->gems > 0) icons.push_back({{"image", gemIcon}, {"amount", prize->gems}});
        if (prize->coins > 0) icons.push_back({{"image", coinIcon}, {"amount", prize->coins}});
    }
    return icons;
}

}  // namespace

// An account without the entry counts as holding the start points, so a new account needs no setup
// before its first list or fight.
int leaguePoints(const Json& account) { return account.value("leaguePoints", leagueStartPoints); }

int leagueRank(const Json& account) {
    const int points = leaguePoints(account);
    int rank = 1;
    // Each comparison adds 1 for an opponent with at least the player's points. At 40 points the
    // rows with 96 and 55 count, which gives rank 3; at 55 the tie still counts against the
    // player, and only 56 gives rank 2.
    for (const Row& row : others()) rank += row.points >= points;
    return rank;
}

// Reads through leaguePoints, so the first win of a new account stores 40 + 3 = 43 and not 3.
void addLeagueFightPoints(Json& account, int result) {
    account["leaguePoints"] = leaguePoints(account) + leagueFightPoints(result);
}

Json leagueListMessage(const Json& account, const std::string& userId, long long timeout, Json banners) {
    // A copy, because the player's row is added and the rows are sorted, while the shared list has
    // to stay as it is for the next call.
    std::vector<Row> rows = others();
    rows.push_back({userId, account.value("username", Json("")), leaguePoints(account), "user"});
    // The player was appended last and the sort is stable, so an opponent with equal points stays
    // above, which matches the >= in leagueRank. A plain sort could swap them.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.points > b.points; });
    Json players = Json::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const int rank = static_cast<int>(i) + 1;
        Json entry = {{"_type", row.type}, {"id", row.id}, {"name", row.name}, {"rank", rank}, {"leaguePoints", row.points}};
        // The type is a char pointer; comparing with a std::string compares the text and not the
        // addresses. An "npc" row goes out without rewards, `fightable` and `markRank`.
        if (row.type == std::string("user")) {
            const bool fightable = row.id == userId || row.id == pvp::leagueRivalId;
            entry.update({{"rewards", prizeIcons(rank)}, {"fightable", fightable}, {"markRank", prizeFor(running(), rank) != nullptr}});
            if (row.id == pvp::leagueRivalId) entry["pvp"] = leagueRivalPvp();
        }
        players.push_back(std::move(entry));
    }
    const League& league = running();
    return message("leaguelist", {{"leagueType", league.id},
                                  {"leagueTitle", league.title},
                                  {"leagueTitleColor", league.colour},
                                  {"timeout", timeout},
                                  {"players", players},
                                  {"banners", std::move(banners)}});
}

Json endRunningLeague(Json& account) {
    const League& league = running();
    // Has to be read before the points are reset below, or the player would be paid for the rank
    // of the start points.
    const int rank = leagueRank(account);
    // The same prize in two shapes: `paid` names the currencies, `shown` carries the icons. A
    // bronze rank 3 pays 500 coins, so each list gets one entry; from rank 4 down both stay empty
    // and the message still goes out.
    Json paid = Json::array();
    Json shown = Json::array();
    if (const LeaguePrize* prize = prizeFor(league, rank)) {
        if (prize->gems > 0) {
            // The balance is read as a floating-point number and cut to a whole one before the
            // prize is added, so it is stored back as an integer.
            account["gems"] = static_cast<long long>(account.value("gems", 0.0)) + prize->gems;
            paid.push_back({{"type", "Gems"}, {"amount", prize->gems}});
        }
        if (prize->coins > 0) {
            account["coins"] = static_cast<long long>(account.value("coins", 0.0)) + prize->coins;
            paid.push_back({{"type", "Money"}, {"amount", prize->coins}});
        }
        shown = prizeIcons(rank);
    }
    account["leaguePoints"] = leagueStartPoints;
    return message("league_rewards", {{"currentLeague", league.title},
                                      {"currentLeagueColor", league.colour},
                                      {"currentLeagueBackground", "assets/gfx/hud/popupframe/promo/popup_header_grey.jpg"},
                                      {"rank", rank},
                                      {"rewardDefinition", shown},
                                      {"nextLeague", leagueById("silver").title},
                                      {"rewards", paid}});
}

}  // namespace devbackend

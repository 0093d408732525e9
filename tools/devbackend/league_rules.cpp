/*
 * Holds the league table in code and turns it into two outputs. For the rules screen a span of
 * ranks stays one row of text; for the game data it is spread into separate entries per rank and
 * currency. The order of the table carries meaning: the first league is the fallback for an
 * unknown id, the rules list runs backwards through it, and the minimum level follows from the
 * position.
 */
#include "league_rules.h"

#include "messages.h"

namespace devbackend {

namespace {

using Json = nlohmann::json;

// One rank reads "1."; a span such as 4 to 10 reads "4.-10.", with a dot after both ends.
std::string rankText(const LeaguePrize& prize) {
    const std::string from = std::to_string(prize.fromRank) + ".";
    return prize.fromRank == prize.toRank ? from : from + "-" + std::to_string(prize.toRank) + ".";
}

// A zero amount is left out and the comma appears only between two parts: bronze rank 1 gives "50
// Gems, 1000 Coins", silver ranks 2 to 5 give "5000 Coins".
std::string prizeText(const LeaguePrize& prize) {
    std::string text;
    if (prize.gems > 0) text = std::to_string(prize.gems) + " Gems";
    if (prize.coins > 0) text += (text.empty() ? "" : ", ") + std::to_string(prize.coins) + " Coins";
    return text;
}

Json rulesSection(const League& league) {
    Json rows = Json::array();
    for (const LeaguePrize& prize : league.prizes) rows.push_back({{"rank", rankText(prize)}, {"description", prizeText(prize)}});
    return {{"header",
             {{"headline", league.title},
              {"headlineColor", league.colour},
              {"headlineFontBig", league.bigHeadline},
              {"background", "assets/gfx/hud/league/ligaboard_top_bg.png"}}},
            {"rewards", rows}};
}

}  // namespace

// Built on the first call and kept until the program ends, so the references and pointers that
// leagueById and prizeFor return into it stay valid. Each prize row reads first rank, last rank,
// gems, coins.
const std::vector<League>& leagues() {
    static const std::vector<League> all = {
        {"bronze", "Bronze League", {{"r", 205}, {"g", 127}, {"b", 50}}, false,
         {{1, 1, 50, 1000}, {2, 2, 25, 750}, {3, 3, 0, 500}}},
        {"silver", "Silver League", {{"r", 200}, {"g", 200}, {"b", 210}}, false,
         {{1, 1, 0, 10000}, {2, 5, 0, 5000}}},
        {"gold", "Gold League", {{"r", 255}, {"g", 215}, {"b", 0}}, true,
         {{1, 1, 500, 0}, {2, 2, 300, 0}, {3, 3, 150, 0}, {4, 10, 50, 0}}},
    };
    return all;
}

const League& leagueById(const std::string& id) {
    for (const League& league : leagues())
        if (id == league.id) return league;
    // The function returns a reference and so must name some league; an id that matches none gets
    // the lowest one.
    return leagues().front();
}

// Both ends of a span count, and the first matching row wins, so spans within a league should not
// overlap. Bronze has rows for ranks 1 to 3, so rank 4 there gives null, which callers must check.
const LeaguePrize* prizeFor(const League& league, int rank) {
    for (const LeaguePrize& prize : league.prizes)
        if (rank >= prize.fromRank && rank <= prize.toRank) return &prize;
    return nullptr;
}

int leagueFightPoints(int result) {
    if (result == 1) return leagueWinPoints;
    return result == 2 ? 0 : leagueDrawPoints;
}

Json leagueRulesAnswer() {
    // The highest league first, as the rules screen lists them.
    Json sections = Json::array();
    for (auto league = leagues().rbegin(); league != leagues().rend(); ++league) sections.push_back(rulesSection(*league));
    return message("league_rules",
                   {{"rules", "Every fight in the league earns points: a win brings " + std::to_string(leagueWinPoints) +
                                  ", a draw " + std::to_string(leagueDrawPoints) +
                                  ". When the league ends, the best players move up to the next league and win its "
                                  "rewards; the last ones move down."},
                    {"leaguesRewards", sections}});
}

Json leaguesModel() {
    Json list = Json::array();
    // The level comes from the position in the table: bronze 10, silver 15, gold 20. A league
    // inserted in the middle would shift those after it.
    int minLevel = 10;
    for (const League& league : leagues()) {
        Json rewards = Json::array();
        for (const LeaguePrize& prize : league.prizes) {
            // Each rank of a span gets its own entry, so gold's row for 4 to 10 becomes seven
            // entries of 50 gems. A rank that wins both currencies gets two entries, gems before
            // coins.
            for (int rank = prize.fromRank; rank <= prize.toRank; ++rank) {
                if (prize.gems > 0) rewards.push_back({{"rank", rank}, {"image", "gems"}, {"amount", prize.gems}});
                if (prize.coins > 0) rewards.push_back({{"rank", rank}, {"image", "coins"}, {"amount", prize.coins}});
            }
        }
        list.push_back({{"id", league.id}, {"title", league.title}, {"minLevel", minLevel}, {"rewards", rewards}});
        minLevel += 5;
    }
    return list;
}

}  // namespace devbackend

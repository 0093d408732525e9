/*
 * Keeps judged fights in the account's `fightHistory` array, newest first, and answers the list
 * and single replays from it. Positions in a replay request are places in that array, so each
 * newly recorded fight moves the older ones up by one. Both answers read through entries(), which
 * makes an account without a history look like one with an empty list.
 */
#include "pvp_history.h"

#include <cstdlib>

#include "command_support.h"
#include "messages.h"

namespace devbackend {

namespace {

constexpr const char* field = "fightHistory";

const Json& entries(const Json& account) {
    // Static because the function returns a reference, which has to outlive the call.
    static const Json none = Json::array();
    const Json& list = member(account, field);
    return list.is_array() ? list : none;
}

// A whole number from 1 written in decimal digits only.
std::optional<std::size_t> positionOf(const std::string& text) {
    // Six digits give at most 999999, so the conversion can't overflow. Signs and spaces, which
    // strtoul would accept, are ruled out first; leading zeros are allowed, so "007" means 7.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const std::size_t position = std::strtoul(text.c_str(), nullptr, 10);
    if (position == 0) return std::nullopt;
    return position;
}

}  // namespace

void recordFight(Json& account, const JudgedFight& fight) {
    Json& list = account[field];
    if (!list.is_array()) list = Json::array();
    // The result is stored twice: as `status` for the list and as `fightResult` inside `replay`,
    // so that replayCommand can send that object unchanged.
    const Json entry = {{"status", fight.result},
                        {"time", fight.time},
                        {"enemy", fight.enemy},
                        {"enemyAttacked", fight.enemyAttacked},
                        {"fightData",
                         {{"me", {{"deck", fight.myDeck}, {"hp", fight.myHp}}},
                          {"enemy", {{"deck", fight.enemyDeck}, {"hp", fight.enemyHp}}}}},
                        {"replay",
                         {{"visualization", fight.visualization},
                          {"finalState", fight.finalState},
                          {"fightResult", fight.result}}}};
    list.insert(list.begin(), entry);
    // Cuts from the back, where the oldest fights are: the 21st entry goes, and a longer stored
    // list shrinks to 20 at once.
    if (list.size() > history::limit) list.erase(list.begin() + history::limit, list.end());
}

Json historyAnswer(const Json& account, const std::string& userId) {
    Json history = Json::array();
    // Each fight is copied field by field without its `replay`; the client has to request the
    // playback by position.
    for (const Json& kept : entries(account)) {
        const Json& enemyId = member(member(kept, "enemy"), "id");
        history.push_back({{"status", member(kept, "status")},
                           {"time", member(kept, "time")},
                           {"enemyId", enemyId},
                           {"attackerId", member(kept, "enemyAttacked") == true ? enemyId : Json(userId)},
                           {"enemy", member(kept, "enemy")},
                           {"fightData", member(kept, "fightData")}});
    }
    return Json::array({message("fight_history", {{"history", history}})});
}

std::optional<Json> replayCommand(const std::string& path, const Json& account) {
    const auto text = pathId(path, "pvp/replay/", "");
    if (!text) return std::nullopt;
    const auto position = positionOf(*text);
    const Json& list = entries(account);
    // An unreadable position is caught before it is dereferenced. With an empty history, every
    // position is refused.
    if (!position || *position > list.size()) return refused("no fight at position " + *text + " of the history");
    // Position 1 is index 0, the latest fight.
    return Json::array({message("fight_replay", member(list[*position - 1], "replay"))});
}

}  // namespace devbackend

// The player's fight history on the local backend: every arena fight it judges, the player's
// attacks and the attacks of the scripted opponent alike, newest first and at most
// `history::limit` of them, each kept with its playback so that it can be replayed.
//
// "pvp/history/" answers `fight_history` {`history`}: per fight `status` (1 won, 2 lost, else a
// draw, for the player), `time`, `enemyId`, `attackerId` (the player's user id, or the
// opponent's when the opponent attacked), `enemy` (the opponent's record) and `fightData` {`me`,
// `enemy`}, each side's `deck` (five card records or null) and `hp`. "pvp/replay/<position>"
// answers `fight_replay` {`visualization`, `finalState`, `fightResult`} of the entry at that
// 1-based position of the list last answered; a position outside the list is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

namespace history {
inline constexpr std::size_t limit = 20;
}

// A fight the backend judged, seen from the player.
struct JudgedFight {
    nlohmann::json enemy;  // the opponent's record
    bool enemyAttacked = false;
    int result = 3;
    nlohmann::json myDeck;     // five card records or null
    long long myHp = 0;
    nlohmann::json enemyDeck;  // five card records or null
    long long enemyHp = 0;
    nlohmann::json visualization;
    nlohmann::json finalState;
    long long time = 0;
};

void recordFight(nlohmann::json& account, const JudgedFight& fight);

nlohmann::json historyAnswer(const nlohmann::json& account, const std::string& userId);

// The answer to "pvp/replay/<position>"; nothing for any other path.
std::optional<nlohmann::json> replayCommand(const std::string& path, const nlohmann::json& account);

}  // namespace devbackend

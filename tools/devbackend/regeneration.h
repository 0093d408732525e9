// Mana and stamina of an account over time, counted as the client counts them: one point per the
// game data's `restore` interval (`restore.mana`, `restore.stamina`, in seconds) up to the maximum,
// and both full when the account's XP reaches a new level.
//
// The account keeps, per value, the second from which its next point counts (`manaSince`,
// `staminaSince`). Spending below the maximum keeps that second, so the backend never holds fewer
// points than the client shows (the client counts its next point from the spend); while a value is
// full the second follows the clock, so the first point after a spend from full comes one whole
// interval later on both sides.
#pragma once

#include <nlohmann/json.hpp>

namespace devbackend {

// Adds the points that have come back by `now` (seconds since the epoch) to mana and stamina.
void regenerate(nlohmann::json& account, long long now);

// Brings the account up to `now`: the regenerated points, then the levels its XP reaches, each of
// which fills mana and stamina.
void settleAccount(nlohmann::json& account, long long now);

// Moves the account's regeneration clocks back by `seconds`, as if that time had passed.
void letTimePass(nlohmann::json& account, long long seconds);

}  // namespace devbackend

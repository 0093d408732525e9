// The features that open with the player's level: the quest maps' scrolling and event maps from
// the start, the arena (`pvp`) and the leagues (`leagues`) at the levels their locked popups name.
// The popups' texts and the levels come from one table, so the two never disagree.
#pragma once

#include <nlohmann/json.hpp>

namespace devbackend {

struct FeatureLevel {
    const char* feature;  // the id in `unlockedFeatures`
    int level;
};

inline constexpr FeatureLevel arenaUnlock{"pvp", 3};
inline constexpr FeatureLevel leaguesUnlock{"leagues", 5};

// The model's `lockedFeatureMessages`: the arena's ("pvp") and the leagues' ("league") popups
// with the level of their unlock, and the event portal's.
nlohmann::json lockedFeatureMessages();

// Sets every feature that the record's `level` has reached in its `unlockedFeatures`.
void unlockFeaturesByLevel(nlohmann::json& record);

// Marks in the account the features beyond level 1 that its level has newly reached; the message
// `unlock_game_feature` {features} that announces them, or null when none is new.
nlohmann::json announceUnlockedFeatures(nlohmann::json& account);

}  // namespace devbackend

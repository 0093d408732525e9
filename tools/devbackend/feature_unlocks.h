// The features that open with the player's level: the quest maps' scrolling and event maps from
// the start; the arena (`pvp`), card training (`enhance`), the fourth deck slot (`cardslot4`), the
// leagues (`leagues`), card fusion (`evolve`) and the fifth deck slot (`cardslot5`) at the levels
// their locked popups name. The popups' texts and the levels come from one table, so the two
// never disagree.
#pragma once

#include <nlohmann/json.hpp>

namespace devbackend {

struct FeatureLevel {
    const char* feature;  // the id in `unlockedFeatures`
    int level;
};

inline constexpr FeatureLevel arenaUnlock{"pvp", 3};
inline constexpr FeatureLevel trainingUnlock{"enhance", 4};
inline constexpr FeatureLevel fourthSlotUnlock{"cardslot4", 4};
inline constexpr FeatureLevel leaguesUnlock{"leagues", 5};
inline constexpr FeatureLevel fusionUnlock{"evolve", 5};
inline constexpr FeatureLevel fifthSlotUnlock{"cardslot5", 6};

// The model's `lockedFeatureMessages`: the popups of the arena ("pvp"), the leagues ("league"),
// training ("enhance"), fusion ("evolve") and deck slots 4 and 5 ("cardslot4", "cardslot5") with
// the level of their unlock, and the event portal's.
nlohmann::json lockedFeatureMessages();

// Sets every feature that the record's `level` has reached in its `unlockedFeatures`.
void unlockFeaturesByLevel(nlohmann::json& record);

// Marks in the account the features beyond level 1 that its level has newly reached; the message
// `unlock_game_feature` {features} that announces them, or null when none is new.
nlohmann::json announceUnlockedFeatures(nlohmann::json& account);

}  // namespace devbackend

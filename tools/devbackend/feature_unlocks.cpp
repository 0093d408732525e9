/*
 * Compares a record's level with one table of thresholds to open features, and builds the popups
 * for locked ones from the same constants. unlockFeaturesByLevel sets the flags silently, while
 * announceUnlockedFeatures also reports those it had to set, so a record that went through the
 * first has nothing left to announce at the same level.
 */
#include "feature_unlocks.h"

#include <array>
#include <string>

#include "command_support.h"

namespace devbackend {

namespace {

// In the order of their levels, so an announcement lists them so.
constexpr std::array<FeatureLevel, 8> featureLevels = {{{"map_scrolling", 1},
                                                        {"eventmap", 1},
                                                        arenaUnlock,
                                                        trainingUnlock,
                                                        fourthSlotUnlock,
                                                        leaguesUnlock,
                                                        fusionUnlock,
                                                        fifthSlotUnlock}};

// `what` has to read on from "the": for "Arena" and level 3 the text becomes "You can access the
// Arena after you reached level 3".
Json lockedPopup(const char* what, const FeatureLevel& unlock) {
    return {{"title", "Please be patient"},
            {"text", std::string("You can access the ") + what + " after you reached level " + std::to_string(unlock.level)}};
}

}  // namespace

Json lockedFeatureMessages() {
    // Keyed "league" here, whereas the flag in `unlockedFeatures` is "leagues".
    return {{"league", lockedPopup("Leagues", leaguesUnlock)},
            {"pvp", lockedPopup("Arena", arenaUnlock)},
            {"enhance", lockedPopup("Card Training", trainingUnlock)},
            {"evolve", lockedPopup("Card Fusion", fusionUnlock)},
            {"cardslot4", lockedPopup("fourth deck slot", fourthSlotUnlock)},
            {"cardslot5", lockedPopup("fifth deck slot", fifthSlotUnlock)},
            {"portal", {{"title", "Please be patient"}, {"text", "The event maps open once you have gained some experience"}}}};
}

void unlockFeaturesByLevel(Json& record) {
    const double level = number(record, "level", 1);
    for (const auto& [feature, from] : featureLevels) {
        // Flags are set but not cleared, so a feature stays open if the level falls.
        if (level >= from) record["unlockedFeatures"][feature] = true;
    }
}

Json announceUnlockedFeatures(Json& account) {
    const double level = number(account, "level", 1);
    Json opened = Json::array();
    for (const auto& [feature, from] : featureLevels) {
        // The features of level 1 are open in every user record from the start.
        if (from <= 1 || level < from) continue;
        // A missing entry is created as null, which differs from true, so it counts as new: level
        // 4 without flags announces pvp, enhance and cardslot4.
        Json& unlocked = account["unlockedFeatures"][feature];
        if (unlocked == true) continue;
        unlocked = true;
        opened.push_back(feature);
    }
    return opened.empty() ? Json() : message("unlock_game_feature", {{"features", opened}});
}

}  // namespace devbackend

// The tutorial's getters: a table of named readers of the current state, which the conditions of
// the tutorial steps name (see tutorialdefinition.h). The table starts with the built-in getters
// below; any module adds its own with `add`:
//
//   game::tutorial::TutorialGetters::getInstance().add("myGetter", [] { return Value(42); });
//
// A later `add` under the same name replaces the earlier getter. The built-in getters that read a
// screen call the named method (`Screen::methods`) of the current base screen, and only while that
// screen is the one they belong to; a screen that lacks the method answers null.
//
// Built in:
//   context                      the tutorial context (TutorialManagerV3::getContext)
//   fightRound, lastFightAnimation, fightStatus, forecastFightResult, fightResult
//                                the tutorial state keys "fight_round", "last_fight_animation",
//                                "fight_screen_status", "forecast_fight_result", "fight_result"
//   currentQuest                 getActiveQuestCid of the quest screen or the boss result screen
//   currentQuestStatus, isBossFightActive, needsStaminaPotion
//                                getActiveQuestStatus, isBossFightActive, needsStaminaPotion of the
//                                quest screen
//   clicksInQuest                getQuestClicks of the quest screen, −1 on any other base screen
//   clickQuestRewardDisplayed    isRewardCardDisplayed of the quest screen, false elsewhere
//   isPortalUnlockedAndActive    getEnabledPortalList of the quest map screen
//   regionId                     getRegionId of the event map screen
//   enhanceSlot, sacrificeStack, sacrificeStackMaxMana, evolveSlotLeft, evolveSlotRight
//                                getEnhanceSlot, getSacrificeStack, getMaxManaOnSacrificeStack,
//                                getEvolveSlotLeft, getEvolveSlotRight of the deck screen
//   enhanceCount                 the user record's `enhanceCount`
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "qvlib/value.h"

namespace game::tutorial {

namespace screens {
constexpr const char* quest = "ui.screens.quest.quest_screen";
constexpr const char* bossResult = "ui.screens.bosscardresult.bosscardresult_screen";
constexpr const char* questMap = "ui.screens.map2.map2_screen";
constexpr const char* eventMap = "ui.screens.eventmaps.eventmap_screen";
constexpr const char* deck = "ui.screens.deck.deck_screen";
}  // namespace screens

class TutorialGetters {
public:
    using Getter = std::function<Value()>;

    static TutorialGetters& getInstance();
    static void resetForTests();

    void add(const std::string& name, Getter getter);
    bool has(const std::string& name) const { return getters_.count(name) != 0; }
    // The getter's value; none for an unknown name (logged the first time).
    std::optional<Value> get(const std::string& name) const;

    // Calls the current base screen's method when that screen is `screenPath`; null otherwise
    // or when the screen has no such method.
    static Value callBaseScreen(const std::string& screenPath, const std::string& method);

private:
    TutorialGetters();
    void addBuiltIns();

    std::map<std::string, Getter> getters_;
    mutable std::set<std::string> reportedUnknown_;
};

}  // namespace game::tutorial

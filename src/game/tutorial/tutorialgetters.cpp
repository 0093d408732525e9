/*
 * Fills and serves the table of named readers that tutorial conditions are checked against. The
 * constructor registers the built-ins, so a later add() can replace them. Each reader looks up its
 * source when it is called, so a value is as fresh as the call and nothing is cached. The screen
 * readers go through callBaseScreen(), which checks that the expected screen is the base screen
 * before calling its method by name.
 */
#include "game/tutorial/tutorialgetters.h"

#include <utility>

#include "game/tutorial/tutorialmanagerv3.h"
#include "game/tutorial/tutorialstate.h"
#include "game/usermanager.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/common/nav_controllerv3.h"

namespace game::tutorial {

namespace {

using TutorialGettersSlot = platform::Singleton<TutorialGetters>;

// The method gets a null argument. A missing instance and a missing method both give null, so a
// caller cannot tell them apart from a method that answers null.
Value baseScreenMethod(const ui::common::screenhelper::ScreenPtr& screen, const std::string& method) {
    if (!screen) return Value();
    const auto it = screen->methods.find(method);
    return it == screen->methods.end() ? Value() : it->second(Value());
}

// Empty without a base screen, which equals none of the paths in `screens`.
std::string baseScreenName() {
    const auto base = ui::common::NavControllerV3::getInstance().getCurrentBaseScreen();
    return base ? base->name : std::string();
}

}  // namespace

TutorialGetters& TutorialGetters::getInstance() {
    return TutorialGettersSlot::get([] { return new TutorialGetters(); });
}

void TutorialGetters::resetForTests() { TutorialGettersSlot::reset(); }

TutorialGetters::TutorialGetters() { addBuiltIns(); }

void TutorialGetters::add(const std::string& name, Getter getter) { getters_[name] = std::move(getter); }

// No value and a null value mean different things to the caller: nullopt fails the condition
// whatever its comparison, while null is still compared and can satisfy "notEquals". An empty
// function counts as unknown, since calling it would throw.
std::optional<Value> TutorialGetters::get(const std::string& name) const {
    const auto it = getters_.find(name);
    if (it == getters_.end() || !it->second) {
        // Once per name: the steps are evaluated again at every screen change.
        if (reportedUnknown_.insert(name).second)
            qvlib::logging::getLogger("TUTORIAL").warn("unknown tutorial getter:", name);
        return std::nullopt;
    }
    return it->second();
}

Value TutorialGetters::callBaseScreen(const std::string& screenPath, const std::string& method) {
    const auto base = ui::common::NavControllerV3::getInstance().getCurrentBaseScreen();
    if (!base || base->name != screenPath) return Value();
    return baseScreenMethod(base->instance, method);
}

void TutorialGetters::addBuiltIns() {
    // The manager is fetched when the getter runs, so filling the table does not create it.
    add("context", [] { return Value(TutorialManagerV3::getInstance().getContext()); });

    const std::pair<const char*, const char*> stateKeys[] = {{"fightRound", "fight_round"},
                                                             {"lastFightAnimation", "last_fight_animation"},
                                                             {"fightStatus", "fight_screen_status"},
                                                             {"forecastFightResult", "forecast_fight_result"},
                                                             {"fightResult", "fight_result"}};
    for (const auto& [name, key] : stateKeys) {
        // A named copy, because a lambda cannot capture a structured binding before C++20; it also
        // gives each getter its own key.
        const std::string stateKey = key;
        add(name, [stateKey] { return TutorialState::getInstance().getState(stateKey); });
    }

    // Stands outside the table below because two screens can answer it, and a table row names just
    // one.
    add("currentQuest", [] {
        const std::string base = baseScreenName();
        if (base != screens::quest && base != screens::bossResult) return Value();
        return callBaseScreen(base, "getActiveQuestCid");
    });
    // Getters that read one method of one screen: {getter, screen, method, value on other screens}.
    struct ScreenGetter {
        const char* name;
        const char* screen;
        const char* method;
        Value elsewhere;
    };
    // The last column matters to conditions. Off the quest screen clicksInQuest gives -1, so
    // "atMost" 0 holds there, where null would fail it; likewise "equals" false holds for
    // clickQuestRewardDisplayed. On the right screen a missing method still gives null, not this
    // value.
    const ScreenGetter screenGetters[] = {
        {"currentQuestStatus", screens::quest, "getActiveQuestStatus", Value()},
        {"isBossFightActive", screens::quest, "isBossFightActive", Value()},
        {"needsStaminaPotion", screens::quest, "needsStaminaPotion", Value()},
        {"clicksInQuest", screens::quest, "getQuestClicks", -1},
        {"clickQuestRewardDisplayed", screens::quest, "isRewardCardDisplayed", false},
        {"isPortalUnlockedAndActive", screens::questMap, "getEnabledPortalList", Value()},
        {"regionId", screens::eventMap, "getRegionId", Value()},
        {"enhanceSlot", screens::deck, "getEnhanceSlot", Value()},
        {"sacrificeStack", screens::deck, "getSacrificeStack", Value()},
        {"sacrificeStackMaxMana", screens::deck, "getMaxManaOnSacrificeStack", Value()},
        {"evolveSlotLeft", screens::deck, "getEvolveSlotLeft", Value()},
        {"evolveSlotRight", screens::deck, "getEvolveSlotRight", Value()},
    };
    for (const ScreenGetter& entry : screenGetters) {
        // Captures a copy of the row: the array ends with this function, while the getters stay in
        // the table.
        add(entry.name, [entry] {
            if (baseScreenName() != entry.screen) return entry.elsewhere;
            return callBaseScreen(entry.screen, entry.method);
        });
    }

    // Null while there is no user record, so a condition "equals" 0 does not hold before the
    // account is there.
    add("enhanceCount", [] {
        const auto user = UserManager::getInstance().getUserData();
        return user ? qvlib::member(*user, "enhanceCount") : Value();
    });
}

}  // namespace game::tutorial

// The older booster packs that the item shop shows: static packs drawn at once and dynamic
// packs that stay open for repeated draws until their `validTill`.
//
// Emits "boostersUpdated" (no data) after a pack list was merged, and "staticBoosterReceived",
// "dynamicBoosterReceived" and "boosterDiscarded" with the backend message after the pack and
// banner in it have replaced the stored ones.
#pragma once

#include <optional>
#include <vector>

#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace game {

class BoosterPackManager : public qvlib::EventDispatcher, public qvlib::EventListener {
public:
    static BoosterPackManager& getInstance();
    static void resetForTests();

    const Value& getBoosterPacks() const { return packs_; }
    const Value& getBanners() const { return banners_; }
    // The pack with that id; null when none.
    Value getDataFromId(const Value& id) const;
    void drawStaticBooster(const Value& id);
    void drawDynamicBooster(const Value& id);
    void discardBooster(const Value& id);
    // An opened dynamic pack whose `validTill` has not passed.
    bool isOpened(const Value& pack) const;
    std::optional<double> getValidTime(const Value& pack) const;
    Value getGemCosts(const Value& pack) const;
    double getCardCount(const Value& pack) const;
    // Up to n entries of `cardlist`, best first, each as often as it has cards left.
    std::vector<Value> getBestCards(const Value& pack, std::size_t n) const;

private:
    BoosterPackManager();
    void onPackList(const Value& message);
    void onPackAnswer(const std::string& event, const Value& message);

    Value packs_ = Value::array();
    Value banners_ = Value::array();
};

}  // namespace game

// The card sets the backend last sent: banners for newly unlocked cards (held back while a
// reveal runs), set rewards collected until they can be played and granted, and the card-unlock
// animations the album has already played.
//
// Emits (no data): "setsReceived" (a sets message was taken), "newCardsUnlocked" (new cards
// joined sets), "cardSetRewardReceied" (a set reward was queued and the sets updated).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "server/server.h"

namespace game {

class SetsManager : public qvlib::EventDispatcher {
public:
    static constexpr const char* playedAnimationsKey = "playedCardAnimations";
    static constexpr const char* newCardsUnlockedKey = "newCardsUnlocked";

    static SetsManager& getInstance();
    static void resetForTests();

    // The held sets, in the backend's order (empty before the first sets message).
    const Value& getSets() const { return sets_; }
    // Each given set replaces the held set of its `id`; a set of an unknown id is appended.
    void updateSets(const Value& sets);
    // Asks the backend for the reward of a completed set; the answer is queued as pending.
    void getRewardForSetId(const Value& setId);
    void handleRewardsAutomatically(bool flag) { automatic_ = flag; }
    // Plays the pending rewards, grants them when their request was made after the last full
    // synchronisation, then calls the callback.
    void processPendingRewards(std::function<void()> callback = {});
    const Value& getPendingRewards() const { return pending_; }

    // The value of "playedCardAnimations"; null when absent.
    Value getPlayedAnimations() const;
    void addPlayedAnimationToSet(const Value& templateId, const Value& setId);
    // The played cards of the set (template id -> true); an empty map when none.
    Value getPlayedAnimationsInSet(const Value& setId) const;

    // While blocked, banners for new cards wait; allowing shows the waiting ones in turn.
    void blockNewCardNotifications() { blocked_ = true; }
    void allowNewCardNotifications();

private:
    SetsManager();
    void onSets(const Value& message);
    void onNewCards(const Value& message);
    void onSetReward(const Value& message);
    void showBanners(std::vector<Value> templateIds);
    void showBanner(std::shared_ptr<std::vector<Value>> templateIds, std::size_t next);
    void reindex();

    qvlib::EventListener listener_;
    Value sets_ = Value::array();
    std::map<std::string, std::size_t> positions_;
    Value pending_ = Value::array();
    server::Sequence lastRewardRequest_;
    bool automatic_ = true;
    bool blocked_ = false;
    std::vector<Value> queued_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game

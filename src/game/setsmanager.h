// The card sets the backend last sent: banners for newly unlocked cards (held back while a
// reveal runs), set rewards collected until they can be played and granted, and the card-unlock
// animations the album has already played.
//
// Emits (no data): "setsReceived" (a sets message was taken), "newCardsUnlocked" (new cards
// joined sets), "cardSetRewardReceied" (a set reward was queued and the sets updated).
//
// What it shows and grants goes through its presenter, which the screens' layer installs at
// start-up (ui/screens/sets); without one the banners are skipped and the rewards stay pending,
// each with a log line.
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
    // The banners and rewards as the player sees them.
    class Presenter {
    public:
        virtual ~Presenter() = default;
        // Shows the new-card banner of a set of `cardsInSet` cards, counts its unlocked cards up
        // from `unlockedBefore` by one, removes it, then calls `done`.
        virtual void showNewCardBanner(const Value& setName, std::size_t cardsInSet, int unlockedBefore,
                                       std::function<void()> done) = 0;
        // Plays the rewards one after another, then calls `done`.
        virtual void playRewards(const Value& rewards, std::function<void()> done) = 0;
        // Grants each reward of the list to the local player state.
        virtual void grantRewards(Value& rewards) = 0;
    };

    static constexpr const char* playedAnimationsKey = "playedCardAnimations";
    static constexpr const char* newCardsUnlockedKey = "newCardsUnlocked";

    static SetsManager& getInstance();
    // Also removes the presenter.
    static void resetForTests();
    static void setPresenter(std::shared_ptr<Presenter> presenter);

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

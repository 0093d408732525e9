/*
 * Keeps the card sets in step with the backend's messages and turns those messages into banners
 * and rewards for the presenter. A full sets message replaces the list, while new cards and set
 * rewards only patch single sets through the id index. Set rewards gather in a pending list that
 * is played on the next sets message, or on request when automatic handling is off. Banners run as
 * a chain in which each one's `done` starts the next.
 */
#include "game/setsmanager.h"

#include "game/clientstatestore.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace game {

namespace {

using SetsManagerSlot = platform::Singleton<SetsManager>;

// The presenter lives in a slot of its own: it is installed at start-up, before the manager exists.
struct PresenterHolder {
    std::shared_ptr<SetsManager::Presenter> presenter;
};
using PresenterSlot = platform::Singleton<PresenterHolder>;

// Uses `find`, so asking does not create the slot. The shared pointer lets a caller keep the
// presenter alive until its callbacks have run.
std::shared_ptr<SetsManager::Presenter> presenter() {
    const auto* holder = PresenterSlot::find();
    return holder ? holder->presenter : nullptr;
}

using server::backend;
const qvlib::logging::Logger& setsLogger() { return qvlib::logging::getLogger("SETS"); }

using qvlib::logging::textForm;

using qvlib::member;

bool isUnlocked(const Value& entry) { return member(entry, "unlocked") == true; }

}  // namespace

SetsManager& SetsManager::getInstance() {
    return SetsManagerSlot::get([] {
        qvlib::logging::enableAspectDebugging({"SETS", "UNKNOWN"});
        return new SetsManager();
    });
}

void SetsManager::resetForTests() { SetsManagerSlot::reset(); }

void SetsManager::setPresenter(std::shared_ptr<Presenter> presenter) {
    PresenterSlot::get([] { return new PresenterHolder(); }).presenter = std::move(presenter);
}

SetsManager::SetsManager() {
    const auto subscribe = [this](const char* event, void (SetsManager::*handler)(const Value&)) {
        listener_.setHandler(std::string(event) + "Handler",
                             [this, handler](qvlib::EventDispatcher&, const Value& message) { (this->*handler)(message); });
        listener_.subscribeTo(backend(), event);
    };
    subscribe("setsReceived", &SetsManager::onSets);
    subscribe("newCardsReceived", &SetsManager::onNewCards);
    subscribe("cardSetRewardReceied", &SetsManager::onSetReward);
}

// Maps each id's text form to its index in `sets_`. It has to run whenever the list is replaced as
// a whole, or old indexes could point at the wrong set or past the end.
void SetsManager::reindex() {
    positions_.clear();
    for (std::size_t i = 0; i < sets_.size(); ++i) positions_[textForm(member(sets_[i], "id"))] = i;
}

void SetsManager::updateSets(const Value& sets) {
    if (!sets.is_array()) return;
    for (const Value& set : sets) {
        const auto it = positions_.find(textForm(member(set, "id")));
        if (it != positions_.end()) {
            // Overwriting in place keeps the order and leaves the index valid.
            sets_[it->second] = set;
            continue;
        }
        // The size before the push is the index of the new set: with 3 sets held, it is stored as
        // 3. A repeated id later in the same list then replaces this set.
        positions_[textForm(member(set, "id"))] = sets_.size();
        sets_.push_back(set);
    }
}

// Only the latest request is remembered, and `processPendingRewards` judges the whole pending list
// by it.
void SetsManager::getRewardForSetId(const Value& setId) { lastRewardRequest_ = backend().getRewardForSetId(setId); }

void SetsManager::processPendingRewards(std::function<void()> callback) {
    auto shows = presenter();
    if (!shows) {
        if (!pending_.empty()) setsLogger().warn("No presenter plays the set rewards: they stay pending");
        // The callback runs without a presenter too, so a caller waiting for it can go on.
        if (callback) callback();
        return;
    }
    // Empties the pending list before playback starts, so rewards arriving meanwhile form a new
    // list and these are not played twice. The shared pointer keeps the list valid until the
    // presenter calls back.
    auto taken = std::make_shared<Value>(std::exchange(pending_, Value::array()));
    shows->playRewards(*taken, lifetime_.guard([this, taken, shows, callback = std::move(callback)] {
        // Checked after playback, so a synchronisation that happened while the rewards were
        // playing counts as well. Without a remembered request nothing is granted, and the taken
        // list does not return to pending.
        const bool afterLastSync = lastRewardRequest_ && backend().wasBeforeLastSync(*lastRewardRequest_) == false;
        if (afterLastSync) shows->grantRewards(*taken);
        else if (!taken->empty()) setsLogger().info("Set rewards are not granted: their request was before the last sync");
        if (callback) callback();
    }));
}

Value SetsManager::getPlayedAnimations() const { return ClientStateStore::getInstance().get(playedAnimationsKey); }

void SetsManager::addPlayedAnimationToSet(const Value& templateId, const Value& setId) {
    // This is a copy of the stored value, so the change lasts only through the `set` at the end.
    // The shape is set id -> template id -> true, and anything that is not an object is replaced
    // by an empty one.
    Value played = getPlayedAnimations();
    if (!played.is_object()) played = Value::object();
    Value& inSet = played[textForm(setId)];
    if (!inSet.is_object()) inSet = Value::object();
    inSet[textForm(templateId)] = true;
    ClientStateStore::getInstance().set(playedAnimationsKey, played);
}

Value SetsManager::getPlayedAnimationsInSet(const Value& setId) const {
    const Value played = getPlayedAnimations();
    const Value& inSet = member(played, textForm(setId).c_str());
    return inSet.is_object() ? inSet : Value::object();
}

void SetsManager::allowNewCardNotifications() {
    // Has to be cleared first, otherwise `showBanners` would put the waiting ids straight back
    // into the queue.
    blocked_ = false;
    showBanners(std::exchange(queued_, {}));
}

void SetsManager::onSets(const Value& message) {
    setsLogger().debug("setsReceivedHandler()");
    // A message without a list leaves the held sets as they are, but the event and the reward
    // processing below still happen.
    if (member(message, "sets").is_array()) {
        sets_ = message["sets"];
        reindex();
    }
    emit("setsReceived");
    if (automatic_) processPendingRewards();
}

void SetsManager::onNewCards(const Value& message) {
    setsLogger().debug("newCardsReceivedHandler()");
    const Value& updated = member(message, "updatedCardSets");
    // Cards that change no set cause neither a banner nor the "newCardsUnlocked" event.
    if (!updated.is_array() || updated.empty()) return;
    ClientStateStore::getInstance().set(newCardsUnlockedKey, true);
    emit("newCardsUnlocked");
    const Value& cards = member(message, "cards");
    showBanners(cards.is_array() ? std::vector<Value>(cards.begin(), cards.end()) : std::vector<Value>{});
    updateSets(updated);
}

void SetsManager::onSetReward(const Value& message) {
    const Value& rewards = member(message, "rewards");
    if (rewards.is_array()) {
        for (const Value& reward : rewards) pending_.push_back(reward);
    }
    // A missing list is fine here, since `updateSets` ignores whatever is not an array.
    updateSets(member(message, "updatedCardSets"));
    emit("cardSetRewardReceied");
}

void SetsManager::showBanners(std::vector<Value> templateIds) {
    // Blocking holds back new calls only; a chain of banners that is already running continues to
    // its end.
    if (blocked_) {
        queued_.insert(queued_.end(), templateIds.begin(), templateIds.end());
        return;
    }
    showBanner(std::make_shared<std::vector<Value>>(std::move(templateIds)), 0);
}

// Shows the banner of the id at `next` (skipping ids in no held set) and the rest after it.
void SetsManager::showBanner(std::shared_ptr<std::vector<Value>> templateIds, std::size_t next) {
    // Fetched anew for each banner, so a presenter installed in the meantime takes over the rest
    // of the chain.
    const auto shows = presenter();
    if (!shows) {
        if (next < templateIds->size()) setsLogger().warn("No presenter shows the new-card banners");
        return;
    }
    for (; next < templateIds->size(); ++next) {
        const Value& templateId = (*templateIds)[next];
        const Value* found = nullptr;
        // The first held set that contains the card wins, even if a later set lists it too.
        for (const Value& set : sets_) {
            const Value& cards = member(set, "cards");
            if (!cards.is_array()) continue;
            for (const Value& entry : cards) {
                if (member(entry, "card_template_id") == templateId) {
                    found = &set;
                    break;
                }
            }
            if (found) break;
        }
        if (!found) continue;

        const Value& cards = (*found)["cards"];
        int unlocked = 0;
        bool selfUnlocked = false;
        for (const Value& entry : cards) {
            unlocked += isUnlocked(entry);
            if (member(entry, "card_template_id") == templateId) selfUnlocked = selfUnlocked || isUnlocked(entry);
        }
        // The held set may or may not include the new unlock yet. With 4 cards unlocked before it,
        // the count is 4 without the new card, or 5 with it and 5 - 1 = 4, so the banner counts
        // from 4 either way.
        const int before = unlocked - (selfUnlocked ? 1 : 0);

        shows->showNewCardBanner(member(*found, "name"), cards.size(), before,
                                 lifetime_.guard([this, templateIds, next] { showBanner(templateIds, next + 1); }));
        return;
    }
}

}  // namespace game

// The backend's current booster offers: the offer list and its banners, opening an offer,
// drawing a card at a chosen position (paid with gems or a booster token), discarding an offer,
// and a timer that asks for the list again when the earliest offer or banner time is reached.
//
// Emits, each with the backend message: "boosters3Received" (list stored, refresh timer set),
// "booster3OpenReceived", "booster3DrawCardReceived", "booster3DiscardReceived" (the answer's
// offer has replaced the stored one).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace game {

class BoosterManager2 : public qvlib::EventDispatcher {
public:
    // How long a refresh whose time has passed waits before it asks again.
    static constexpr double pastDueRefreshMs = 10000;
    static constexpr const char* tokenUsedKey = "hasTokenUsed";

    static BoosterManager2& getInstance();
    static void resetForTests();

    void requestBoosters();
    const Value& getBoosters() const { return boosters_; }
    const Value& getBanners() const { return banners_; }
    // The stored offer with that id; null when none.
    Value getBoosterFromId(const Value& id) const;
    void openBooster(const Value& id);
    // payment: {position, paymentType ("token" or "gems"), paymentAmount}.
    void drawBoosterCard(const Value& id, const Value& payment);
    void drawCard(const Value& id);
    void discardBooster(const Value& id);
    bool hasTokens() const;
    bool hasTokensUsed() const;
    // The offer's `validTill` on the local clock, in seconds.
    std::optional<double> getValidTime(const Value& offer) const;

private:
    // The refresh timer fell due: the booster list is asked for again.
    void refreshDue();
    BoosterManager2();
    void onOfferList(const Value& message);
    void onOfferAnswer(const std::string& event, const Value& message);
    void startRefreshTimer();
    void cancelRefreshTimer();

    qvlib::EventListener listener_;
    Value boosters_ = Value::array();
    std::map<std::string, std::size_t> positions_;
    Value banners_ = Value::array();
    platform::runtime::Lifetime::Id refreshTimer_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game

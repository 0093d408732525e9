/*
 * Holds the latest booster offers and banners from the backend and passes news of them on.
 * Requests go straight to the backend; the answers arrive as events, update the stored offers
 * first and are then emitted again under the same name. Each full list also sets a single timer
 * for the earliest timeout found in it, and when that fires the list is requested anew. A
 * promotion update that carries a booster discount triggers the same request.
 */
#include "game/boostermanager2.h"

#include <cmath>

#include "game/clientstatestore.h"
#include "game/promotionmanager.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"

namespace game {

namespace {

using platform::runtime::Runtime;

using BoosterManagerSlot = platform::Singleton<BoosterManager2>;

using server::backend;

using qvlib::logging::textForm;

using qvlib::member;

void prefetchImagesOf(const Value& message) {
    auto& assets = server::RemoteAssetManager::getInstance();
    assets.prefetchFiles(server::RemoteAssetManager::extractPrefetchableFiles(message));
}

}  // namespace

BoosterManager2& BoosterManager2::getInstance() {
    return BoosterManagerSlot::get([] { return new BoosterManager2(); });
}

void BoosterManager2::resetForTests() { BoosterManagerSlot::reset(); }

BoosterManager2::BoosterManager2() {
    // Handlers are named after the event plus "Handler", while subscribeTo is given only the
    // event, so the two names must stay in step.
    listener_.setHandler("boosters3ReceivedHandler", [this](qvlib::EventDispatcher&, const Value& m) { onOfferList(m); });
    for (const char* event : {"booster3OpenReceived", "booster3DrawCardReceived", "booster3DiscardReceived"}) {
        // The lambda keeps its own copy of the event name, which lets three events share
        // onOfferAnswer and still be emitted under their own names.
        listener_.setHandler(std::string(event) + "Handler", [this, name = std::string(event)](
                                                                 qvlib::EventDispatcher&, const Value& m) {
            onOfferAnswer(name, m);
        });
        listener_.subscribeTo(backend(), event);
    }
    listener_.subscribeTo(backend(), "boosters3Received");
    listener_.setHandler("promotionsUpdatedHandler", [this](qvlib::EventDispatcher&, const Value& data) {
        // A level missing along the way ends in null as well, so an update without a booster
        // discount causes no request.
        if (member(member(member(data, "promotionData"), "modifiers"), "booster_discount").is_null()) return;
        requestBoosters();
    });
    listener_.subscribeTo(PromotionManager::getInstance(), "promotionsUpdated");
}

void BoosterManager2::requestBoosters() { backend().requestBoosters3(); }

Value BoosterManager2::getBoosterFromId(const Value& id) const {
    // Looks up by the text form of the id, the same key onOfferList stores, so both have to keep
    // using it. The caller gets a copy of the offer, or null for an unknown id.
    auto it = positions_.find(textForm(id));
    return it == positions_.end() ? Value() : boosters_[it->second];
}

void BoosterManager2::openBooster(const Value& id) { backend().openBoosters3(id); }

void BoosterManager2::drawBoosterCard(const Value& id, const Value& payment) {
    // The flag is set when the draw is sent, whatever the backend answers, and is not written
    // again once it is set.
    if (!hasTokensUsed() && member(payment, "paymentType") == "token") ClientStateStore::getInstance().set(tokenUsedKey, true);
    backend().drawCardFromBooster3(id, payment);
}

void BoosterManager2::drawCard(const Value& id) { backend().drawCardFromBooster3(id, Value::object()); }

void BoosterManager2::discardBooster(const Value& id) { backend().discardBooster3(id); }

bool BoosterManager2::hasTokens() const {
    for (const Value& offer : boosters_) {
        const Value& amount = member(member(offer, "token"), "amount");
        if (amount.is_number() && amount.get<double>() > 0) return true;
    }
    return false;
}

bool BoosterManager2::hasTokensUsed() const { return ClientStateStore::getInstance().get(tokenUsedKey) == true; }

std::optional<double> BoosterManager2::getValidTime(const Value& offer) const {
    const Value& validTill = member(offer, "validTill");
    // An offer without a numeric validTill yields no time at all, not a time of 0.
    if (!validTill.is_number()) return std::nullopt;
    return backend().convertServerToLocalTime(validTill.get<double>());
}

void BoosterManager2::onOfferList(const Value& message) {
    // The pending timer belongs to the list being replaced; left running, it would fire in
    // addition to the new one.
    cancelRefreshTimer();
    const Value& boosters = member(message, "boosters");
    // A message without a proper array empties the stored list; the old offers are not kept.
    boosters_ = boosters.is_array() ? boosters : Value::array();
    positions_.clear();
    // Positions index into boosters_, so they are rebuilt with it. If two offers share an id, the
    // later one is found.
    for (std::size_t i = 0; i < boosters_.size(); ++i) positions_[textForm(member(boosters_[i], "id"))] = i;
    prefetchImagesOf(message);
    const Value& banners = member(message, "banners");
    banners_ = banners.is_array() ? banners : Value::array();
    startRefreshTimer();
    // Emitted last, so a listener that queries the manager already sees the new offers.
    emit("boosters3Received", message);
}

void BoosterManager2::onOfferAnswer(const std::string& event, const Value& message) {
    if (event == "booster3OpenReceived") prefetchImagesOf(message);
    const Value& offer = member(message, "booster");
    // Replaces a known offer in place, which keeps the positions valid. An offer that is not in
    // the list is not added, but the event is emitted either way.
    if (auto it = positions_.find(textForm(member(offer, "id"))); offer.is_object() && it != positions_.end()) {
        boosters_[it->second] = offer;
    }
    emit(event, message);
}

void BoosterManager2::startRefreshTimer() {
    std::optional<double> earliest;
    const auto consider = [&earliest](const Value& time) {
        if (time.is_number() && (!earliest || time.get<double>() < *earliest)) earliest = time.get<double>();
    };
    for (const Value& banner : banners_) {
        consider(member(banner, "timeout"));
        consider(member(banner, "preBoosterTimeout"));
    }
    for (const Value& offer : boosters_) {
        consider(member(offer, "preBoosterTimeout"));
        consider(member(offer, "boosterTimeout"));
    }
    // With no numeric timeout in any banner or offer, no timer is set.
    if (!earliest) return;
    auto& runtime = Runtime::getInstance();
    // The server time is converted to local time before the wall clock is subtracted. A timeout 90
    // seconds ahead becomes a delay of 90000 ms.
    const double delay = backend().convertServerToLocalTime(*earliest) - static_cast<double>(runtime.wallClockSeconds());
    // A time that has passed (a clock that differs, or a backend that keeps sending it) is asked
    // about again after a pause, never at once in a loop.
    const double delayMs = delay < 0 ? pastDueRefreshMs : delay * 1000;
    refreshTimer_ = lifetime_.performWithDelay(delayMs, *this, &BoosterManager2::refreshDue);
}

void BoosterManager2::refreshDue() {
    // This timer has fired, so its id is cleared before the new request; 0 means that none is
    // pending.
    refreshTimer_ = 0;
    requestBoosters();
}

void BoosterManager2::cancelRefreshTimer() {
    lifetime_.cancel(refreshTimer_);
    refreshTimer_ = 0;
}

}  // namespace game

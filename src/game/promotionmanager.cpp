/*
 * Four backend events feed this manager. Promotion data is cleaned, swapped in as a whole,
 * announced, and then used to time the next request, which closes the loop when the answer
 * arrives. First-generation popups go to the overlay queue as soon as their images are cached,
 * while second-generation ones wait in a list until a suitable screen asks for one. Actions are
 * checked against the stored settings at once.
 */
#include "game/promotionmanager.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"

namespace game {

namespace {

using platform::runtime::Runtime;
using server::RemoteAssetManager;

constexpr const char* questMapScreen = "ui.screens.map2.map2_screen";
constexpr const char* landingPageScreen = "ui.screens.landingpage.landingpage_screen";

using PromotionManagerSlot = platform::Singleton<PromotionManager>;

// Both keys are present from the start, so the getters can read banners and modifiers before any
// message has come.
Value emptyData() { return Value{{"banners", Value::array()}, {"modifiers", Value::object()}}; }

bool hasImage(const Value& banner) {
    const Value image = banner.is_object() ? banner.value("image", Value()) : Value();
    return image.is_string() && !image.get<std::string>().empty();
}

// The result refers either into the message or to a static empty list, so it must not outlive the
// message. Callers can loop over it without testing for a missing or malformed list.
const Value& listIn(const Value& message, const char* key) {
    static const Value empty = Value::array();
    if (!message.is_object()) return empty;
    const auto it = message.find(key);
    return it != message.end() && it->is_array() ? *it : empty;
}

void keepEarliest(std::optional<double>& earliest, const Value& record) {
    const Value timeout = record.is_object() ? record.value("timeout", Value()) : Value();
    if (!timeout.is_number()) return;
    // Timeouts come in server time but are later compared with the local wall clock, so they are
    // converted before the smallest is kept. Records without a numeric timeout do not affect the
    // result.
    const double local = server::ServerInterface::getInstance().convertServerToLocalTime(timeout.get<double>());
    if (!earliest || local < *earliest) earliest = local;
}

}  // namespace

PromotionManager& PromotionManager::getInstance() {
    return PromotionManagerSlot::get([] { return new PromotionManager(); });
}

void PromotionManager::resetForTests() { PromotionManagerSlot::reset(); }

PromotionManager::PromotionManager() : data_(std::make_shared<Value>(emptyData())) {
    // Each handler name is the event name with "Handler" appended, and all four are set before the
    // subscriptions below.
    setHandler("promotionsReceivedHandler", [this](qvlib::EventDispatcher&, const Value& m) { onPromotions(m); });
    setHandler("promotionPopupReceivedHandler", [this](qvlib::EventDispatcher&, const Value& m) { onPopups(m); });
    setHandler("promotionPopupv2ReceivedHandler", [this](qvlib::EventDispatcher&, const Value& m) { onPopupsV2(m); });
    setHandler("promotionActionsReceivedHandler", [this](qvlib::EventDispatcher&, const Value& m) { onActions(m); });
    auto& backend = server::ServerInterface::getInstance();
    for (const char* event : {"promotionsReceived", "promotionPopupReceived", "promotionPopupv2Received",
                              "promotionActionsReceived"}) {
        subscribeTo(backend, event);
    }
}

std::vector<std::string> PromotionManager::getAssetList() const {
    std::vector<std::string> images;
    // Reading the image as text needs no test here, because banners without a non-empty image text
    // are dropped before the data is stored.
    for (const auto& banner : getBanners()) images.push_back(banner["image"].get<std::string>());
    return images;
}

// A missing or malformed modifier counts as 1, which leaves a price or amount unchanged when
// multiplied.
double PromotionManager::modifier(const std::string& name) const {
    const Value& modifiers = (*data_)["modifiers"];
    if (!modifiers.is_object() || !modifiers.contains(name) || !modifiers[name].is_object()) return 1;
    const Value value = modifiers[name].value("value", Value());
    return value.is_number() ? value.get<double>() : 1;
}

void PromotionManager::reset() {
    lifetime_.cancel(refreshTimer_);
    refreshTimer_ = 0;
    // References obtained earlier from the getters point into the old data and must not be used
    // after this.
    data_ = std::make_shared<Value>(emptyData());
}

void PromotionManager::onPromotions(const Value& message) {
    RemoteAssetManager::getInstance().prefetchFiles(RemoteAssetManager::extractPrefetchableFiles(message));

    // Works on a copy, so the current data stays intact until the new set is complete. Other
    // fields of the message are kept as they came.
    auto data = std::make_shared<Value>(message.is_object() ? message : Value::object());
    Value banners = Value::array();
    for (const auto& banner : listIn(message, "banners")) {
        if (hasImage(banner)) banners.push_back(banner);
    }
    (*data)["banners"] = std::move(banners);
    // Indexing a missing key adds it as null, which this test then turns into an empty object.
    if (!(*data)["modifiers"].is_object()) (*data)["modifiers"] = Value::object();

    std::optional<double> earliestEnd;
    for (const auto& banner : (*data)["banners"]) keepEarliest(earliestEnd, banner);
    for (const auto& [name, modifier] : (*data)["modifiers"].items()) keepEarliest(earliestEnd, modifier);

    // The swap comes before the event, so a listener that calls the getters already sees the new
    // data.
    data_ = std::move(data);
    emit("promotionsUpdated", Value{{"promotionData", *data_}});
    setRefreshTimer(earliestEnd);
}

void PromotionManager::setRefreshTimer(std::optional<double> earliestEnd) {
    // Cancelling first keeps at most one refresh timer running, however many promotion messages
    // arrive.
    lifetime_.cancel(refreshTimer_);
    refreshDelay_ = maxRefreshDelayMs;
    if (earliestEnd) {
        const double untilEnd = (*earliestEnd - static_cast<double>(Runtime::getInstance().wallClockSeconds())) * 1000;
        // Seconds become milliseconds and are then limited. An end 5 s away gives 5000, raised to
        // 10000; one 2 hours away gives 7200000, lowered to 3600000; an end already past gives a
        // negative number and so also 10000, which prevents a rapid series of requests.
        refreshDelay_ = std::clamp(untilEnd, minRefreshDelayMs, maxRefreshDelayMs);
    }
    refreshTimer_ = lifetime_.performWithDelay(refreshDelay_, *this, &PromotionManager::refreshDue);
}

void PromotionManager::refreshDue() {
    // The timer has fired, so its id is cleared and no delay is reported. The next timer starts
    // only when a promotions message is handled.
    refreshTimer_ = 0;
    server::ServerInterface::getInstance().requestPromotions();
}

void PromotionManager::whenImagesCached(const Value& data, std::function<void()> done) {
    RemoteAssetManager::getInstance().prefetchFiles(RemoteAssetManager::extractPrefetchableFiles(data),
                                                    lifetime_.guard(std::move(done)));
}

void PromotionManager::onPopups(const Value& message) {
    for (const auto& popup : listIn(message, "popups")) {
        // The popup is captured by value because the callback may run after the message is gone.
        // Each popup waits for its own images, so one with slow images does not hold up the
        // others.
        whenImagesCached(popup, [popup] {
            ui::common::NavControllerV3::getInstance().queueOverlay("ui.screens.overlays.promotion_popup_overlay",
                                                                    Value{{"promotionPopup", popup}});
        });
    }
}

void PromotionManager::onPopupsV2(const Value& message) {
    // The images are fetched ahead of time without waiting, since the popup is shown only when a
    // screen asks for it.
    RemoteAssetManager::getInstance().prefetchFiles(RemoteAssetManager::extractPrefetchableFiles(message));
    for (const auto& popup : listIn(message, "popups")) {
        const Value id = popup.is_object() ? popup.value("id", Value()) : Value();
        // The id is compared only with popups still waiting, so one that has already been taken
        // from the list can be added again. Popups without an id all compare as null, so one of
        // them at most waits at a time.
        const bool pending = std::any_of(pendingPopups_.begin(), pendingPopups_.end(),
                                         [&id](const Value& other) { return other.value("id", Value()) == id; });
        if (!pending) pendingPopups_.push_back(popup);
    }
}

void PromotionManager::checkAndShowPopupForContext(const std::string& screenName) {
    if (screenName != questMapScreen && screenName != landingPageScreen) return;
    if (pendingPopups_.empty()) return;
    const Value popup = pendingPopups_.front();
    // Removed before its images are ready, so another call in the meantime takes the next popup
    // instead of queueing this one twice. One call takes one popup, in order of arrival.
    pendingPopups_.erase(pendingPopups_.begin());
    whenImagesCached(popup, [popup] {
        ui::common::NavControllerV3::getInstance().queueOverlay("ui.screens.overlays.promotion_popup2_overlay",
                                                                Value{{"promotionPopup", popup}});
    });
}

void PromotionManager::onActions(const Value& message) {
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    for (const auto& action : listIn(message, "actions")) {
        if (!action.is_object() || action.value("actionid", Value()) != "open_ratings_dialog") continue;
        const Value hasRated = settings.getValue("ratings.hasrated", 0);
        const Value askAgain = settings.getValue("ratings.askagain", 0);
        const double now = static_cast<double>(Runtime::getInstance().wallClockSeconds());
        // The question is asked only while the rated setting is 0 and the ask-again time lies
        // strictly in the past. With ask-again at 1000, nothing happens at 1000 and the overlay is
        // queued from 1001 on; the default of 0 lets the first request through.
        if (hasRated != 0 || !askAgain.is_number() || askAgain.get<double>() >= now) continue;
        ui::common::NavControllerV3::getInstance().queueOverlay("ui.screens.overlays.rating", action);
    }
}

}  // namespace game

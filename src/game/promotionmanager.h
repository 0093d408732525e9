// The backend's timed promotions: landing-page banners, price and coin modifiers, offer popups
// and actions such as the rating question. The manager keeps the latest promotion data, hands
// out the modifiers, queues the popups as overlays once their images are cached, and asks the
// backend again when the earliest promotion runs out (between 10 s and one hour from now).
//
// Listens to the backend client's "promotionsReceived", "promotionPopupReceived",
// "promotionPopupv2Received" and "promotionActionsReceived"; emits "promotionsUpdated" with
// {promotionData}.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace game {

class PromotionManager : public qvlib::EventDispatcher, public qvlib::EventListener {
public:
    static constexpr double minRefreshDelayMs = 10000;
    static constexpr double maxRefreshDelayMs = 3600000;

    static PromotionManager& getInstance();
    static void resetForTests();

    const Value& getBanners() const { return (*data_)["banners"]; }
    std::vector<std::string> getAssetList() const;
    double getGoldModifier() const { return modifier("gold_modifier"); }
    double getCardPieceDiscount() const { return modifier("cardpiece_discount"); }
    double getPotionDiscount() const { return modifier("potion_discount"); }
    // On the quest map or the landing page, queues the first pending second-generation popup.
    void checkAndShowPopupForContext(const std::string& screenName);
    // Stops the refresh timer and empties the promotion data; the pending popups stay.
    void reset();

    const Value& getPromotionData() const { return *data_; }
    const std::vector<Value>& pendingPopups() const { return pendingPopups_; }
    // The delay of the running refresh timer, none while no timer runs.
    std::optional<double> refreshDelayMs() const { return refreshTimer_ ? std::optional(refreshDelay_) : std::nullopt; }

private:
    // The refresh timer fell due: the promotions are asked for again.
    void refreshDue();
    PromotionManager();
    double modifier(const std::string& name) const;
    void onPromotions(const Value& message);
    void onPopups(const Value& message);
    void onPopupsV2(const Value& message);
    void onActions(const Value& message);
    // Calls done once every remote image named in data is in the cache (at once without any),
    // unless this manager is gone by then.
    void whenImagesCached(const Value& data, std::function<void()> done);
    void setRefreshTimer(std::optional<double> earliestEnd);

    std::shared_ptr<Value> data_;
    std::vector<Value> pendingPopups_;
    platform::runtime::Lifetime::Id refreshTimer_ = 0;
    double refreshDelay_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game

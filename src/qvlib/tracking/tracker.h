// The one entry point for analytics. Calls that report what the player and the device did
// become tracking events of seven kinds (SESSION_START, SESSION_END, EVENT, CURRENCY_GIVEN,
// PURCHASE_ITEM, BUY_IN, USER_ATTR) handed to the tracking interface. The tracker drives the user
// service to a tracking session and announces it as "newTrackingSession" (data: the session
// id), preceded by "variantsData" when the session carries A/B variants. It counts the first
// start of an installation in the settings ("tracking.numstarts", "tracking.hadfirststart",
// "tracking.firststartts") and records session starts and ends on application events unless
// suppressed. Events logged while no interface is set are dropped.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/runtime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/tracking/trackinginterface.h"
#include "qvlib/tracking/usermgmtinterface.h"
#include "qvlib/value.h"

namespace qvlib::tracking {

class Tracker : public EventDispatcher, public EventListener {
public:
    static Tracker& getInstance();
    static void resetForTests();
    ~Tracker() override;

    // --- configuration and session ---
    void setTrackingInterface(std::shared_ptr<TrackingInterface> interface);
    void setUserManagementInterface(std::shared_ptr<UserMgmtInterface> service);
    void init(const std::string& prefix, const std::string& appVersion, bool deleteId = false, bool skipLogin = false,
              bool suppress = false);
    void setApplicationPrefix(const std::string& prefix) { prefix_ = prefix; }
    const std::string& getSessionId() const { return sessionId_; }
    // The tracking user id inside the session id ("number=user id=number=token"), or none.
    std::optional<std::string> getSwrveUserId() const;
    bool hasTrackingInterface() const { return interface_ != nullptr; }
    void flush();
    void resetInterfaceTimestamp();
    void performLogEvent(const std::string& action, const Value& attributes, const Value& payload, bool sendNow = false);

    // --- sessions ---
    void logSessionStart(const std::string& reason = "new", const Value& payload = Value());
    void logSessionEnd(const std::string& reason, const Value& payload = Value());

    // --- events ---
    void logCustomEvent(const std::string& name, const Value& payload = Value());
    void logFirstStartEvent(const Value& info);
    void logStoreOpenEvent(const std::optional<std::string>& where = std::nullopt, const Value& payload = Value());
    void logStoreNotReachableEvent(const Value& payload = Value());
    void logStoreTransactionEvent(const Value& transaction);
    void logStoreOpenStorePageEvent(const Value& payload = Value());
    void logStoreDenyOpenStorePageEvent(const Value& payload = Value());
    void logStoreCloseEvent(const Value& payload = Value());
    void logInviteEvent(const std::string& channel, const Value& payload = Value());
    void logInviteByFacebookEvent(const std::string& stage, const Value& payload = Value());
    void logFacebookEvent(const std::string& name, const Value& payload = Value());
    void logFacebookShareEvent(const std::string& stage, const Value& payload = Value());
    // "rating." [shown-at "."] outcome.
    void logUserRating(const std::string& outcome, const Value& shownAt = Value());
    void logGameEvent(const std::string& name, const Value& payload = Value());
    void logDebugEvent(const std::string& name, const Value& payload = Value());
    void logGameNetworkConnect();

    // --- values and attributes ---
    void logCurrencyGivenEvent(const Value& amount, const std::string& currency, const Value& payload = Value());
    void logPurchaseEvent(const Value& quantity, const std::string& itemId, const Value& amount,
                          const std::string& currency, const Value& payload = Value());
    void logBuyInEvent(const std::string& provider, const Value& realAmount, const std::string& realCurrency,
                       const Value& amount, const std::string& currency, const Value& payload = Value());
    void logUserAttributesEvent(const Value& attributes, const Value& payload = Value());
    void logUserSegmentEvent(const Value& age, const Value& gender, const Value& location, const Value& payload = Value());
    void logUserSettings(const std::string& key);
    void logDeviceSegmentEvent();

    // --- handlers ---
    void userLoginHandler(const Value& session);
    void userMgmtErrorHandler(const Value& error);
    // An application event; `trigger` is what ended the app, when known.
    void onSystemEvent(platform::runtime::AppEvent event, const std::optional<std::string>& trigger = std::nullopt);
    // A notification event {applicationState, custom}.
    void notificationHandler(const Value& event);

private:
    Tracker();
    void logEvent(const std::string& name, const Value& payload);
    void countStart();

    std::shared_ptr<TrackingInterface> interface_;
    std::shared_ptr<UserMgmtInterface> service_;
    std::string prefix_ = "UNSET_PREFIX";
    std::string appVersion_ = "unknown";
    std::string sessionId_;
    bool suppress_ = false;
    platform::ListenerId systemListener_ = 0;
    platform::ListenerId notificationListener_ = 0;
};

}  // namespace qvlib::tracking

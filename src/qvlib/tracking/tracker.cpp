/*
 * Turns reporting calls into an action name with an attribute record and a payload record, and
 * passes them through performLogEvent, the single exit to the tracking interface. Calls that name
 * an event go by way of logEvent, which wraps the dotted name in an EVENT action. The interface
 * and the user service are handed in from outside and belong before init, since init logs in and
 * logs events straight away. The service answers through dispatched events: a login stores the
 * session id and passes it to the interface, an error may start another login. Listeners installed
 * by init then open and close sessions as the application changes state.
 */
#include "qvlib/tracking/tracker.h"


#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/tracking/trackinglog.h"
#include "qvlib/utils/util.h"
#include "qvlib/valuefields.h"

namespace qvlib::tracking {

namespace {
using platform::runtime::AppEvent;
using platform::runtime::Runtime;

using TrackerSlot = platform::Singleton<Tracker>;

// The choice is made by the preprocessor, so the result describes the build that is running and
// not the processor under it: an x86_64 build run through translation on an ARM machine still
// reports "x86_64".
const char* architecture() {
#if defined(__x86_64__) || defined(_M_X64)
    return "x86_64";
#elif defined(__aarch64__)
    return "arm64";
#elif defined(__arm__)
    return "arm";
#elif defined(__i386__)
    return "x86";
#else
    return "unknown";
#endif
}

std::string orUnknown(const std::string& text) { return text.empty() ? "unknown" : text; }

// The region of a locale identifier: the letters after the first "_" that has letters on both
// sides ("en_US" gives "US", "x-en_US_POSIX" "US"). One pass, whatever the length.
std::string locationOf(const std::string& locale) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // Starting at 1 and stopping one short of the end keeps both neighbours of `at` inside the
    // string. The bound is written as `at + 1 < size` because `size - 1` would wrap round to a
    // huge number for an empty locale.
    for (std::size_t at = 1; at + 1 < locale.size(); ++at) {
        if (locale[at] != '_' || !isLetter(locale[at - 1]) || !isLetter(locale[at + 1])) continue;
        // For "en_US" the underscore is at 2, `end` runs from 3 to 5, and substr(3, 2) gives "US".
        std::size_t end = at + 1;
        while (end < locale.size() && isLetter(locale[end])) ++end;
        return locale.substr(at + 1, end - at - 1);
    }
    // Reached for an empty locale, and for forms without a matching underscore such as "en" or
    // "en-US".
    return "unknown";
}

}  // namespace

Tracker& Tracker::getInstance() {
    return TrackerSlot::get([] { return new Tracker(); });
}

void Tracker::resetForTests() { TrackerSlot::reset(); }

Tracker::Tracker() {
    // Both handlers are in place from construction on, so they exist before
    // setUserManagementInterface subscribes. Their keys are the subscribed event names with
    // "Handler" appended; rename one and the other has to follow.
    setHandler("userLoginHandler", [this](EventDispatcher&, const Value& session) { userLoginHandler(session); });
    setHandler("userMgmtErrorHandler", [this](EventDispatcher&, const Value& error) { userMgmtErrorHandler(error); });
}

Tracker::~Tracker() {
    // The listeners capture `this`, so they must be gone before the object is. An id of 0 means
    // that init never installed them.
    if (systemListener_) Runtime::getInstance().removeSystemListener(systemListener_);
    if (notificationListener_) Runtime::getInstance().removeNotificationListener(notificationListener_);
}

// A session id that is already known is not passed on here; an interface gets one only from the
// next userLoginHandler call. Set it before init so that it also receives the first events.
void Tracker::setTrackingInterface(std::shared_ptr<TrackingInterface> interface) { interface_ = std::move(interface); }

// The pointer is dereferenced at once, so it must not be null. Subscribing has to come before init
// calls login, or the answer could find no listener.
void Tracker::setUserManagementInterface(std::shared_ptr<UserMgmtInterface> service) {
    service_ = std::move(service);
    subscribeTo(*service_, "userLogin");
    subscribeTo(*service_, "userMgmtError");
}

void Tracker::init(const std::string& prefix, const std::string& appVersion, bool deleteId, bool skipLogin,
                   bool suppress) {
    // The version has to be stored before anything is logged below, because performLogEvent
    // attaches appVersion_ to each event and the device attributes repeat it.
    prefix_ = prefix;
    appVersion_ = appVersion;
    // Suppression only ever switches on: a later init with `suppress` false leaves an earlier true
    // in force.
    if (suppress) suppress_ = true;
    if (!skipLogin && service_) service_->login(deleteId, appVersion, utils::Util::getLocale());
    if (!suppress_) {
        logSessionStart("new");
    } else {
        trackingLog({"tracker supresses session event!"});
    }
    // Device attributes and the first-start check are not covered by suppression; they run on each
    // init.
    logDeviceSegmentEvent();
    countStart();
    // The ids double as an installed flag. Without this check a second init would add a second
    // pair of listeners, and each suspend or resume would be logged twice.
    if (!systemListener_) {
        systemListener_ = Runtime::getInstance().addSystemListener([this](AppEvent event) { onSystemEvent(event); });
        notificationListener_ =
            Runtime::getInstance().addNotificationListener([this](const Value& event) { notificationHandler(event); });
    }
}

// Decides whether this is the first start from "tracking.numstarts": absent or 0 means first. The
// value is then set to 1 and this function does not raise it further, so here it works as a marker
// rather than a running total. Settings are loaded first if needed, since an unloaded value would
// look like a first start.
void Tracker::countStart() {
    auto& settings = settings::SettingsManager::getInstance();
    if (!settings.areSettingsLoaded()) settings.loadSettings();
    if (numberOr(settings.getValue("tracking.numstarts"), 0) == 0) {
        const auto& system = Runtime::getInstance().system();
        logFirstStartEvent({{"model", orUnknown(system.model)},
                            {"arch", architecture()},
                            {"platformName", orUnknown(system.platformName)},
                            {"platformVersion", orUnknown(system.platformVersion)}});
        settings.setValue("tracking.hadfirststart", true);
        settings.setValue("tracking.numstarts", 1);
    } else {
        settings.setValue("tracking.hadfirststart", false);
    }
    // Checked apart from the start marker, so an installation that has the marker but no timestamp
    // still gets one, dated to the current start.
    if (numberOr(settings.getValue("tracking.firststartts"), 0) == 0) {
        settings.setValue("tracking.firststartts", Runtime::getInstance().wallClockSeconds());
    }
}

// Splits at "=" and takes the second field, but only when there are at least three: "7=ab=3=tok"
// gives "ab", while "7=ab" and the empty id held before the first login give none.
std::optional<std::string> Tracker::getSwrveUserId() const {
    const auto fields = utils::Util::split(sessionId_, "=");
    if (fields.size() > 2) return fields[1];
    return std::nullopt;
}

void Tracker::flush() {
    if (interface_) interface_->flush();
}

void Tracker::resetInterfaceTimestamp() {
    if (interface_) interface_->resetTimestamp();
}

void Tracker::performLogEvent(const std::string& action, const Value& attributes, const Value& payload, bool sendNow) {
    if (interface_) interface_->track(action, attributes, payload, sendNow, appVersion_);
}

// Named events share the one action "EVENT"; the name travels as the attribute `eventName`, and
// the payload is passed on untouched.
void Tracker::logEvent(const std::string& name, const Value& payload) {
    performLogEvent("EVENT", {{"eventName", name}}, payload);
}

// --- sessions ---

void Tracker::logSessionStart(const std::string& reason, const Value& payload) {
    // The clock restarts before the two events are logged, so that they already count from the new
    // session and not from the previous one.
    resetInterfaceTimestamp();
    performLogEvent("SESSION_START", Value::object(), payload);
    logEvent("session.start." + reason, Value());
}

void Tracker::logSessionEnd(const std::string& reason, const Value& payload) {
    // Only SESSION_END asks to be sent at once; the named event after it uses the default and is
    // passed on without that request.
    performLogEvent("SESSION_END", Value::object(), payload, true);
    logEvent("session.end." + reason, Value());
}

// --- events ---

void Tracker::logCustomEvent(const std::string& name, const Value& payload) { logEvent(name, payload); }
void Tracker::logFirstStartEvent(const Value& info) { logEvent("firststart", info); }
void Tracker::logStoreOpenEvent(const std::optional<std::string>& where, const Value& payload) {
    logEvent("store.open." + where.value_or("unknown"), payload);
}
void Tracker::logStoreNotReachableEvent(const Value& payload) { logEvent("store.unreachable", payload); }
void Tracker::logStoreTransactionEvent(const Value& transaction) {
    // A transaction that is not a record, or has no `state`, is still logged; the name then ends
    // in the text form of null.
    const Value state = transaction.is_object() ? transaction.value("state", Value()) : Value();
    logEvent("store." + logging::textForm(state), transaction);
}
void Tracker::logStoreOpenStorePageEvent(const Value& payload) { logEvent("store.openstorepage", payload); }
void Tracker::logStoreDenyOpenStorePageEvent(const Value& payload) { logEvent("store.denyopenstorepage", payload); }
void Tracker::logStoreCloseEvent(const Value& payload) { logEvent("store.close", payload); }
void Tracker::logInviteEvent(const std::string& channel, const Value& payload) { logEvent("invites." + channel, payload); }
void Tracker::logInviteByFacebookEvent(const std::string& stage, const Value& payload) {
    logEvent("invites.facebook." + stage, payload);
}
void Tracker::logFacebookEvent(const std::string& name, const Value& payload) { logEvent("facebook." + name, payload); }
void Tracker::logFacebookShareEvent(const std::string& stage, const Value& payload) {
    logEvent("facebook.share." + stage, payload);
}
void Tracker::logUserRating(const std::string& outcome, const Value& shownAt) {
    // Outcome "yes" alone gives "rating.yes"; with a shown-at value whose text form is "3" it
    // gives "rating.3.yes".
    logEvent(shownAt.is_null() ? "rating." + outcome : "rating." + logging::textForm(shownAt) + "." + outcome, Value());
}
void Tracker::logGameEvent(const std::string& name, const Value& payload) { logEvent("game." + name, payload); }
void Tracker::logDebugEvent(const std::string& name, const Value& payload) { logEvent("debug." + name, payload); }
void Tracker::logGameNetworkConnect() { logEvent("gamenetwork.connect", Value()); }

// --- values and attributes ---

void Tracker::logCurrencyGivenEvent(const Value& amount, const std::string& currency, const Value& payload) {
    performLogEvent("CURRENCY_GIVEN", {{"vamount", amount}, {"vcurr", currency}}, payload);
}
void Tracker::logPurchaseEvent(const Value& quantity, const std::string& itemId, const Value& amount,
                               const std::string& currency, const Value& payload) {
    performLogEvent("PURCHASE_ITEM", {{"quantity", quantity}, {"itemId", itemId}, {"vamount", amount}, {"vcurr", currency}},
                    payload);
}
void Tracker::logBuyInEvent(const std::string& provider, const Value& realAmount, const std::string& realCurrency,
                            const Value& amount, const std::string& currency, const Value& payload) {
    performLogEvent("BUY_IN",
                    {{"provider", provider},
                     {"ramount", realAmount},
                     {"rcurr", realCurrency},
                     {"vamount", amount},
                     {"vcurr", currency}},
                    payload);
}
void Tracker::logUserAttributesEvent(const Value& attributes, const Value& payload) {
    performLogEvent("USER_ATTR", attributes, payload);
}
void Tracker::logUserSegmentEvent(const Value& age, const Value& gender, const Value& location, const Value& payload) {
    performLogEvent("USER_ATTR", {{"age", age}, {"gender", gender}, {"location", location}}, payload);
}
// Reports one stored setting as a user attribute. A setting without a value is skipped, so that no
// null attribute is sent for it. The key is joined on directly: "sound" becomes "settingssound".
void Tracker::logUserSettings(const std::string& key) {
    const Value stored = settings::SettingsManager::getInstance().getValue(key);
    if (stored.is_null()) return;
    performLogEvent("USER_ATTR", {{"settings" + key, stored}}, Value());
}
// Sends the device description as user attributes. The region is derived from the locale by
// locationOf, and the version is whatever init stored last, or "unknown" before that.
void Tracker::logDeviceSegmentEvent() {
    const auto& system = Runtime::getInstance().system();
    performLogEvent("USER_ATTR",
                    {{"model", system.model},
                     {"arch", architecture()},
                     {"locale", system.locale},
                     {"location", locationOf(system.locale)},
                     {"platformName", orUnknown(system.platformName)},
                     {"platformVersion", orUnknown(system.platformVersion)},
                     {"appversion", appVersion_}},
                    Value());
}

// --- handlers ---

void Tracker::userLoginHandler(const Value& session) {
    const Value id = session.is_object() ? session.value("id", Value()) : Value();
    // The id is kept in text form because the interface, getSessionId and getSwrveUserId all work
    // on a string. It reaches the interface before any event is emitted, so a listener that logs
    // in response already does so under the new session.
    sessionId_ = logging::textForm(id);
    if (interface_) interface_->setSessionId(sessionId_);
    if (session.value("variantStatus", Value()) == 0 && session.contains("variants") && !session["variants"].is_null()) {
        emit("variantsData", session["variants"]);
    }
    emit("newTrackingSession", sessionId_);
}

// Recovers from one case only: a login refused with 401 is repeated with `deleteId` set, this time
// without version and locale. Other login errors are left alone, and a failed registration ends in
// a debug line, as there is no further step to fall back on.
void Tracker::userMgmtErrorHandler(const Value& error) {
    const Value phase = error.is_object() ? error.value("phase", Value()) : Value();
    if (phase == "login" && error.value("errorcode", Value()) == 401) {
        if (service_) service_->login(true);
    } else if (phase == "register") {
        trackingLog({"Tracker:userMgmtErrorHandler - can't recover, not able to register"});
    }
}

void Tracker::onSystemEvent(AppEvent event, const std::optional<std::string>& trigger) {
    // Checked before the event kind, so suppression silences starts and ends alike.
    if (suppress_) {
        trackingLog({"tracker supresses session event!"});
        return;
    }
    switch (event) {
    case AppEvent::exit: logSessionEnd("exit", {{"trigger", trigger.value_or("default")}}); break;
    case AppEvent::suspend: logSessionEnd("suspend"); break;
    case AppEvent::resume: logSessionStart("resume"); break;
    // Nothing to log, because init has already recorded the "new" session start.
    case AppEvent::start: break;
    }
}

void Tracker::notificationHandler(const Value& event) {
    // Only a notification that arrives with the application state "inactive" and carries a
    // non-null `msgid` opens a session. Each level is tested for being a record before it is read.
    if (!event.is_object() || event.value("applicationState", Value()) != "inactive") return;
    const Value custom = event.value("custom", Value());
    if (!custom.is_object() || !custom.contains("msgid") || custom["msgid"].is_null()) return;
    // A `msgid` with the text form "a1" is logged as "session.start.pushmsg.a1", and the session
    // clock restarts as with any other start.
    logSessionStart("pushmsg." + logging::textForm(custom["msgid"]));
}

}  // namespace qvlib::tracking

/*
 * Checks which events the tracker records for the game's calls and for changes in the
 * application's life, and how it handles login results. Two doubles surround it: one stores what
 * the tracker would send, the other stands for the login service and emits whatever result a test
 * chooses. Calls flow from the tracker into the first; session ids and errors flow from the second
 * back through the tracker. Tests clear the recorded events between steps, so index 0 is the first
 * event of the latest step.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/tracking/tracker.h"
#include "qvlib/tracking/trackinginterface.h"
#include "qvlib/tracking/usermgmtinterface.h"
#include "util/timetracker.h"
#include "support/fixture.h"

namespace {

using platform::runtime::AppEvent;
using platform::runtime::Runtime;
using qvlib::settings::SettingsManager;
using qvlib::tracking::Tracker;

// One track() call as the tracker made it; the application version is not kept.
struct Recorded {
    std::string action;
    Value attr;
    Value payload;
    bool sendNow;
};

// Stands in for the sender: it delivers nothing and only remembers the calls, in their order.
class RecordingInterface : public qvlib::tracking::TrackingInterface {
public:
    void setSessionId(const std::string& id) override { sessionId = id; }
    void resetTimestamp() override { ++resets; }
    void track(const std::string& action, const Value& attributes, Value payload, bool sendNow,
               const std::string&) override {
        events.push_back({action, attributes, payload, sendNow});
    }
    // Stores how many events came before the flush, so {1, 2} means one flush after each of two
    // events.
    void flush() override { flushedAfter.push_back(events.size()); }

    std::vector<Recorded> events;
    std::vector<std::size_t> flushedAfter;  // the number of events at each flush
    std::string sessionId;
    int resets = 0;
};

// A login service without a network. login() only notes its deleteId argument, and no result
// follows until the test calls answer() or fail().
class ScriptedService : public qvlib::tracking::UserMgmtInterface {
public:
    void login(bool deleteId, const std::optional<std::string>&, const std::optional<std::string>&) override {
        logins.push_back(deleteId);
    }
    void answer(const Value& session) { emit("userLogin", session); }
    void fail(int code, const std::string& phase) { emit("userMgmtError", {{"errorcode", code}, {"phase", phase}}); }
    std::vector<bool> logins;
};

class TrackerTest : public support::GameTest {
protected:
    // The tracker hears the service's results as soon as it is set: the login tests below never
    // call init().
    void SetUp() override {
        GameTest::SetUp();
        interface_ = std::make_shared<RecordingInterface>();
        service_ = std::make_shared<ScriptedService>();
        tracker().setTrackingInterface(interface_);
        tracker().setUserManagementInterface(service_);
    }
    // Asks for the instance on each call, because one test resets the tracker halfway and goes on
    // with a new one.
    static Tracker& tracker() { return Tracker::getInstance(); }
    // Reduces the records to readable names: the eventName for the general "EVENT" action, and the
    // action itself for the others, such as SESSION_START.
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const auto& event : interface_->events) {
            list.push_back(event.action == "EVENT" ? event.attr["eventName"].get<std::string>() : event.action);
        }
        return list;
    }

    std::shared_ptr<RecordingInterface> interface_;
    std::shared_ptr<ScriptedService> service_;
};

TEST_F(TrackerTest, EventOperationsRecordTheirNames) {
    // Each row pairs a call with the single name it must record. The rating shows the order of the
    // parts: state "denied" with 3 gives rating.3.denied, and without a number the part is left
    // out.
    const std::vector<std::pair<std::function<void()>, std::string>> table = {
        {[] { tracker().logStoreOpenEvent(); }, "store.open.unknown"},
        {[] { tracker().logStoreOpenEvent("shop"); }, "store.open.shop"},
        {[] { tracker().logStoreTransactionEvent({{"state", "purchased"}}); }, "store.purchased"},
        {[] { tracker().logInviteByFacebookEvent("begin"); }, "invites.facebook.begin"},
        {[] { tracker().logFacebookShareEvent("complete"); }, "facebook.share.complete"},
        {[] { tracker().logUserRating("denied", 3); }, "rating.3.denied"},
        {[] { tracker().logUserRating("shown"); }, "rating.shown"},
        {[] { tracker().logGameEvent("won"); }, "game.won"},
        {[] { tracker().logDebugEvent("x"); }, "debug.x"},
        {[] { tracker().logGameNetworkConnect(); }, "gamenetwork.connect"},
        {[] { tracker().logCurrencyGivenEvent(5, "gems"); }, "CURRENCY_GIVEN"},
        {[] { tracker().logBuyInEvent("apple", 0.99, "EUR", 100, "gems"); }, "BUY_IN"},
    };
    for (const auto& [call, name] : table) {
        // Clearing before each call lets the comparison prove that it records exactly one event.
        interface_->events.clear();
        call();
        ASSERT_EQ(names(), std::vector<std::string>{name});
    }
    // Relies on the table's order: the events left after the loop are those of its last row,
    // BUY_IN.
    EXPECT_EQ(interface_->events[0].attr, (Value{{"provider", "apple"}, {"ramount", 0.99}, {"rcurr", "EUR"},
                                                 {"vamount", 100}, {"vcurr", "gems"}}));
}

TEST_F(TrackerTest, SuppressedInitRecordsNoSessionButANotificationStartsOne) {
    tracker().init("ks", "1.7.0", false, false, true);
    // One login was requested, and it keeps the stored id.
    EXPECT_EQ(service_->logins, std::vector<bool>{false});
    EXPECT_EQ(names(), (std::vector<std::string>{"USER_ATTR", "firststart"}));
    interface_->events.clear();
    // With sessions suppressed, leaving and returning to the application must record nothing.
    Runtime::getInstance().dispatchSystemEvent(AppEvent::suspend);
    Runtime::getInstance().dispatchSystemEvent(AppEvent::resume);
    EXPECT_TRUE(interface_->events.empty());

    // A notification that arrives while the application is inactive starts a session all the same,
    // and its msgid becomes the last part of the event name.
    Runtime::getInstance().dispatchNotification({{"applicationState", "inactive"}, {"custom", {{"msgid", "m7"}}}});
    EXPECT_EQ(names(), (std::vector<std::string>{"SESSION_START", "session.start.pushmsg.m7"}));
}

TEST_F(TrackerTest, UnsuppressedSessionEventsFollowTheApplication) {
    tracker().init("ks", "1.7.0");
    EXPECT_EQ(names()[0], "SESSION_START");
    EXPECT_EQ(names()[1], "session.start.new");
    interface_->events.clear();
    Runtime::getInstance().dispatchSystemEvent(AppEvent::suspend);
    EXPECT_EQ(names(), (std::vector<std::string>{"SESSION_END", "session.end.suspend"}));
    // The end of a session is marked to be sent at once, because a suspended application may not
    // get another tick.
    EXPECT_TRUE(interface_->events[0].sendNow);
    interface_->events.clear();
    // No resume comes between, yet the exit records its own closing events after those of the
    // suspension.
    Runtime::getInstance().dispatchSystemEvent(AppEvent::exit);
    EXPECT_EQ(interface_->events[0].payload, (Value{{"trigger", "default"}}));
    EXPECT_EQ(names()[1], "session.end.exit");
}

TEST_F(TrackerTest, FirstStartIsCountedOncePerInstallation) {
    tracker().init("ks", "1.7.0", false, true, true);
    auto& settings = SettingsManager::getInstance();
    EXPECT_EQ(settings.getValue("tracking.hadfirststart"), true);
    // A copy, so it still holds the first run's value after the second init().
    const Value firstStartTs = settings.getValue("tracking.firststartts");
    EXPECT_EQ(firstStartTs, Runtime::getInstance().wallClockSeconds());

    // Only the tracker is reset. The stored settings remain, which makes the next init() a second
    // start of the same installation; the new tracker needs its interface again.
    Tracker::resetForTests();
    Runtime::getInstance().advance(5000);
    tracker().setTrackingInterface(interface_);
    interface_->events.clear();
    tracker().init("ks", "1.7.0", false, true, true);
    EXPECT_EQ(names(), std::vector<std::string>{"USER_ATTR"});
    EXPECT_EQ(settings.getValue("tracking.hadfirststart"), false);
    // Two starts give 1, so the first start is not included in this count.
    EXPECT_EQ(settings.getValue("tracking.numstarts"), 1);
    EXPECT_EQ(settings.getValue("tracking.firststartts"), firstStartTs);
}

TEST_F(TrackerTest, DeviceSegmentTakesTheLocationFromTheLocale) {
    // The run has no underscore. A search that began anew at each letter would take about 26250 *
    // 26250 / 2, some 345 million steps.
    const std::string longRun(26250, 'a');
    // The rows want a letter right before the underscore and letters after it: "de-a_AT.UTF-8"
    // gives AT, which ends at the dot, while "de-1_AT" has a digit before the underscore and gives
    // unknown.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"en_US", "US"},          {"de", "unknown"},        {"x-en_US_POSIX", "US"}, {"1_US", "unknown"},
        {"_US", "unknown"},       {"en_", "unknown"},       {"de-1_AT", "unknown"},  {"de-a_AT.UTF-8", "AT"},
        // Outside text of any length is read in one pass.
        {longRun, "unknown"},     {longRun + "_" + longRun, longRun}};
    for (const auto& [locale, location] : table) {
        interface_->events.clear();
        Runtime::getInstance().system().locale = locale;
        tracker().logDeviceSegmentEvent();
        // Only the start of the locale is printed, since the last rows are tens of thousands of
        // characters long.
        EXPECT_EQ(interface_->events[0].attr["location"], location) << locale.substr(0, 20);
    }
}

TEST_F(TrackerTest, LoginAnnouncesTheSessionAndItsVariants) {
    struct Observer : qvlib::EventListener {
        std::vector<std::string> seen;
    } observer;
    observer.setHandler("newTrackingSessionHandler", [&](qvlib::EventDispatcher&, const Value& id) {
        observer.seen.push_back("session " + id.get<std::string>());
    });
    observer.setHandler("variantsDataHandler", [&](qvlib::EventDispatcher&, const Value&) { observer.seen.push_back("variants"); });
    observer.subscribeTo(tracker(), "newTrackingSession");
    observer.subscribeTo(tracker(), "variantsData");

    EXPECT_FALSE(tracker().getSwrveUserId());
    service_->answer({{"id", "7=user-9=3=tok"}, {"userId", "user-9"}, {"variantStatus", 0}, {"variants", {{"a", 1}}}});
    // Variants are announced before the session, so whoever reacts to the new session can already
    // have them.
    EXPECT_EQ(observer.seen, (std::vector<std::string>{"variants", "session 7=user-9=3=tok"}));
    EXPECT_EQ(interface_->sessionId, "7=user-9=3=tok");
    // The user id is the second part of the session id, between the first two "=" signs.
    EXPECT_EQ(tracker().getSwrveUserId(), "user-9");

    observer.seen.clear();
    // Status 1 withholds the variants although the answer carries some. The id "1=2" has too few
    // parts for a user id, and the separate userId "u" is not used in its place.
    service_->answer({{"id", "1=2"}, {"userId", "u"}, {"variantStatus", 1}, {"variants", {{"a", 1}}}});
    EXPECT_EQ(observer.seen, std::vector<std::string>{"session 1=2"});
    EXPECT_FALSE(tracker().getSwrveUserId());
}

TEST_F(TrackerTest, RefusedLoginRegistersAgainOtherErrorsDoNothing) {
    service_->fail(500, "login");
    // A refused registration must not lead to another login, or each refusal would cause the next.
    service_->fail(401, "register");
    EXPECT_TRUE(service_->logins.empty());
    service_->fail(401, "login");
    // True asks the service to drop the stored id, so the player is registered anew.
    EXPECT_EQ(service_->logins, std::vector<bool>{true});
}

TEST_F(TrackerTest, UserSettingsOnlyWhenStored) {
    tracker().logUserSettings("sound.volume");
    EXPECT_TRUE(interface_->events.empty());
    SettingsManager::getInstance().setValue("sound.volume", 0.5);
    tracker().logUserSettings("sound.volume");
    // The attribute's key is "settings" and the setting's name joined without a separator.
    EXPECT_EQ(interface_->events[0].attr, (Value{{"settingssound.volume", 0.5}}));
}

TEST_F(TrackerTest, TimingEventsAreNumberedFlushedAndEndWithTheSuspension) {
    // At 1000 ms per step, 2500 ms contain two full steps, hence t1 and t2.
    util::timetracker::create(5, 1000);
    Runtime::getInstance().advance(2500);
    EXPECT_EQ(names(), (std::vector<std::string>{"timing.t1", "timing.t2"}));
    // Each timing event is flushed by itself, since a sender in flushing mode could otherwise hold
    // it back.
    EXPECT_EQ(interface_->flushedAfter, (std::vector<std::size_t>{1, 2}));

    // The suspension ends the timing for good: 5 s after the resume there is no t3.
    Runtime::getInstance().dispatchSystemEvent(AppEvent::suspend);
    Runtime::getInstance().dispatchSystemEvent(AppEvent::resume);
    Runtime::getInstance().advance(5000);
    EXPECT_EQ(names().size(), 2u);
}

}  // namespace

/*
 * Follows push entries from the manager's queue to the platform's notification list and back. The
 * queue is mirrored as JSON text in the settings and read from there when the singleton is first
 * created. Once start() has run, a suspend or exit event hands the entries that are still to come
 * to the platform, and resume withdraws them. The tests steer this by moving a virtual wall clock
 * and dispatching system events.
 */
#include "qvlib/localpush/localpushmanager.h"

#include <gtest/gtest.h>

#include "platform/native/notifications.h"
#include "platform/runtime/runtime.h"
#include "qvlib/settings/settingsmanager.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace qvlib::localpush {
namespace {

using platform::native::Notifications;
using platform::runtime::AppEvent;
using platform::runtime::Runtime;
using settings::SettingsManager;

constexpr std::int64_t epoch = 1'700'000'000;
constexpr const char* loadError = "error on loading pushQueue from settings. resetting pushQueue to {}";

class LocalPushManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Due times are reckoned from this clock, so pinning it lets the tests compare them
        // exactly, such as epoch + 300.
        Runtime::getInstance().setVirtualWallClock(epoch);
    }
    static void system(AppEvent event) { Runtime::getInstance().dispatchSystemEvent(event); }
    // Gives a null Value when no text is stored, which differs from the empty array of an emptied
    // queue.
    static Value stored() {
        const Value text = SettingsManager::getInstance().getValue(LocalPushManager::queueKey);
        return text.is_string() ? Value::parse(text.get<std::string>()) : Value();
    }
};

TEST_F(LocalPushManagerTest, QueuedEntriesGoToThePlatformWhileTheAppIsAwayAndComeBackWithIt) {
    support::LogRecorder log;
    auto& manager = LocalPushManager::getInstance();
    // With nothing stored, creating the manager already logs the load error, so the recorder has
    // to exist before the first getInstance().
    EXPECT_TRUE(log.has(loadError));
    manager.start();
    manager.schedulePushInSeconds("first", 1, "ding", {{"k", 1}}, 600, "daily");
    // The same id replaces the entry before it, so the three calls leave two entries: "daily", now
    // due after 300 seconds, and 7. The empty sound is stored as "default".
    manager.schedulePushInSeconds("second", 2, "", {{"k", 2}}, 300, "daily");
    manager.schedulePushInSeconds("soon", 0, "", Value::object(), 60, 7);
    ASSERT_EQ(manager.getAll().size(), 2u);
    EXPECT_EQ(manager.getForID("daily")->at("push"),
              (Value{{"alert", "second"}, {"badge", 2}, {"sound", "default"}, {"custom", {{"k", 2}}}}));
    EXPECT_EQ(manager.getForID("daily")->at("scheduledTime"), epoch + 300);
    EXPECT_FALSE(manager.getForID("weekly"));
    EXPECT_EQ(stored(), manager.getAll());
    EXPECT_TRUE(Notifications::getInstance().scheduled().empty());

    // Two minutes later the app goes away: the platform holds exactly the future entries.
    Runtime::getInstance().advance(120'000);
    // Set to a value other than zero so that the reset on resume can be seen.
    Notifications::getInstance().setBadge(5);
    system(AppEvent::suspend);
    const auto& scheduled = Notifications::getInstance().scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].alert, "second");
    EXPECT_EQ(scheduled[0].badge, 2);
    EXPECT_EQ(scheduled[0].sound, "default");
    EXPECT_EQ(scheduled[0].custom, (Value{{"k", 2}}));
    EXPECT_EQ(scheduled[0].dueSeconds, epoch + 300);
    EXPECT_EQ(stored().size(), 1u) << "the due entry was dropped from the stored queue too";

    system(AppEvent::resume);
    EXPECT_TRUE(Notifications::getInstance().scheduled().empty());
    EXPECT_EQ(Notifications::getInstance().badge(), 0);
    ASSERT_EQ(manager.getAll().size(), 1u);
    EXPECT_EQ(manager.getAll()[0]["pushid"], "daily");

    // After stop() nothing is handed over any more.
    manager.stop();
    system(AppEvent::suspend);
    EXPECT_TRUE(Notifications::getInstance().scheduled().empty());
}

TEST_F(LocalPushManagerTest, AnEntryDueAtSuspendIsNeverScheduledAndACancelledOneLeavesOnExit) {
    auto& manager = LocalPushManager::getInstance();
    manager.start();
    manager.schedulePushInSeconds("now", 0, "", Value(), 10, "a");
    manager.schedulePushInSeconds("later", 0, "", Value(), 20, "b");
    manager.schedulePushInSeconds("gone", 0, "", Value(), 30, "c");
    manager.cancelID("c");
    Runtime::getInstance().advance(10'000);  // "a" is due exactly now
    system(AppEvent::exit);
    // An entry whose time equals the present no longer counts as future. At +10 seconds "a" is
    // dropped, "b" at +20 is handed over, and "c" had already been cancelled. Exit hands over just
    // as suspend does.
    ASSERT_EQ(Notifications::getInstance().scheduled().size(), 1u);
    EXPECT_EQ(Notifications::getInstance().scheduled()[0].alert, "later");
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0]["pushid"], "b");
}

TEST_F(LocalPushManagerTest, TheSwitchKeepsNewEntriesOutButQueuedOnesAreStillScheduled) {
    auto& manager = LocalPushManager::getInstance();
    manager.start();
    manager.schedulePushInSeconds("kept", 0, "", Value(), 100, "a");
    // The switch is consulted when an entry is offered, not when the queue is handed over.
    SettingsManager::getInstance().setValue(LocalPushManager::enabledKey, false);
    const Value before = stored();
    manager.schedulePushInSeconds("refused", 0, "", Value(), 100, "b");
    // While the switch is off, a known id neither replaces nor removes the queued entry.
    manager.schedulePushInSeconds("replaces", 0, "", Value(), 100, "a");
    EXPECT_EQ(stored(), before);
    ASSERT_EQ(manager.getAll().size(), 1u);
    EXPECT_EQ(manager.getAll()[0]["push"]["alert"], "kept");
    system(AppEvent::suspend);
    EXPECT_EQ(Notifications::getInstance().scheduled().size(), 1u);
}

TEST_F(LocalPushManagerTest, AStoredQueueThatDoesNotDecodeStartsEmptyAndBrokenEntriesAreDropped) {
    struct Case {
        const char* what;
        Value text;
        bool message;
        std::size_t entries;
    };
    // The one well-formed entry. In the last case it stands beside one without a time, one without
    // a notification and a bare number. The list itself decodes, so those three are dropped
    // without the load error and one entry remains.
    const Value good = {{"push", {{"alert", "x"}}}, {"scheduledTime", epoch + 50}, {"pushid", 1}};
    const Case cases[] = {
        {"not JSON", "[{\"push\":", true, 0},
        {"no list", "{\"push\":{}}", true, 0},
        {"a number instead of text", 42, true, 0},
        {"null", "null", true, 0},
        {"entries without a time or a notification",
         Value(Value::array({good, {{"push", {{"alert", "y"}}}}, {{"scheduledTime", epoch + 60}}, 3}).dump()), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The queue is read when the singleton is created, so each case needs a fresh process
        // state, then the fixture's clock again, then the stored text, and only after that the
        // first getInstance().
        support::resetProcessState();
        SetUp();
        SettingsManager::getInstance().setValue(LocalPushManager::queueKey, c.text);
        support::LogRecorder log;
        auto& manager = LocalPushManager::getInstance();
        EXPECT_EQ(log.has(loadError), c.message);
        EXPECT_EQ(manager.getAll().size(), c.entries);
        manager.start();
        system(AppEvent::suspend);
        EXPECT_EQ(Notifications::getInstance().scheduled().size(), c.entries);
    }
}

TEST_F(LocalPushManagerTest, ClearWithdrawsEverythingAndStoresTheEmptyQueue) {
    auto& manager = LocalPushManager::getInstance();
    manager.start();
    manager.schedulePushInSeconds("x", 0, "", Value(), 100, "a");
    system(AppEvent::suspend);
    ASSERT_EQ(Notifications::getInstance().scheduled().size(), 1u);
    manager.clear();
    EXPECT_TRUE(Notifications::getInstance().scheduled().empty());
    // clear() writes an empty list instead of leaving the old text, so a later start cannot bring
    // the entries back.
    EXPECT_EQ(stored(), Value::array());
}

}  // namespace
}  // namespace qvlib::localpush

/*
 * Exercises the state machine that carries the app from start through login to the synced state
 * and on to side states such as shop, suspension or errors. Moves come from direct calls, system
 * events and typed key words, and are checked by the resulting state, partly by the log lines too.
 * The machine has no state until its first move, which may go straight to the state a test wants
 * to begin in. Which states exist depends on the platform name, so the fixtures set it before the
 * tests use the manager.
 */
#include "game/lifecyclemanager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "entry.h"
#include "game/setsmanager.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "server/lifecycle_probe.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenhelper.h"
#include "ui/common/screenregistry.h"

namespace {

using game::LifecycleManager;
using platform::runtime::AppEvent;
using platform::runtime::Runtime;

// Each name here needs an entry in `allowed`: the pair test looks it up with at(), which throws
// for a state that has none.
const std::vector<std::string> allStates = {
    "STATIC_INIT", "RESET", "BOOTUP", "NOT_LOGGED_IN", "CLOUD_LOGIN_SILENT", "FACEBOOK_LOGIN_SILENT",
    "GAMECENTER_LOGIN", "LOGIN", "CONTENT_UPDATE", "UPDATE_USER", "SERVER_SYNCED", "SUSPENDED", "MAINTENANCE",
    "NOT_SUPPORTED_CLIENT", "NOT_SUPPORTED_SERVER", "INVALID_SESSION", "ERROR", "EXIT", "SHOP", "EDITOR"};

// Maps a state to the states it may move to directly. An empty set marks an end state;
// NOT_SUPPORTED_CLIENT, for example, can't even be suspended.
const std::map<std::string, std::set<std::string>> allowed = {
    {"STATIC_INIT", {"BOOTUP"}},
    {"BOOTUP", {"NOT_LOGGED_IN"}},
    {"NOT_LOGGED_IN", {"CLOUD_LOGIN_SILENT", "FACEBOOK_LOGIN_SILENT", "SUSPENDED"}},
    {"CLOUD_LOGIN_SILENT", {"FACEBOOK_LOGIN_SILENT", "RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE"}},
    {"FACEBOOK_LOGIN_SILENT", {"GAMECENTER_LOGIN", "RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE", "SUSPENDED"}},
    {"GAMECENTER_LOGIN", {"LOGIN", "RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE", "SUSPENDED"}},
    {"LOGIN", {"CONTENT_UPDATE", "UPDATE_USER", "RESET", "NOT_SUPPORTED_CLIENT", "NOT_SUPPORTED_SERVER", "ERROR", "MAINTENANCE", "SUSPENDED", "EXIT"}},
    {"CONTENT_UPDATE", {"UPDATE_USER", "RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE", "SUSPENDED"}},
    {"UPDATE_USER", {"SERVER_SYNCED", "RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE", "SUSPENDED"}},
    {"SERVER_SYNCED", {"RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE", "SUSPENDED", "EXIT", "SHOP", "EDITOR"}},
    {"SUSPENDED", {"NOT_LOGGED_IN"}},
    {"MAINTENANCE", {"NOT_LOGGED_IN", "SUSPENDED"}},
    {"INVALID_SESSION", {"NOT_LOGGED_IN"}},
    {"ERROR", {"RESET"}},
    {"RESET", {"BOOTUP"}},
    {"EXIT", {"SERVER_SYNCED", "SUSPENDED"}},
    {"SHOP", {"SERVER_SYNCED"}},
    {"NOT_SUPPORTED_CLIENT", {}},
    {"NOT_SUPPORTED_SERVER", {}},
    {"EDITOR", {}},
};

class LifecycleManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Runtime::getInstance().system().platformName = "Android";  // plain log lines
    }
    // Returns only what was logged while `act` ran, since the recorder lives no longer than this
    // call.
    std::string capture(const std::function<void()>& act) {
        support::LogRecorder recorder;
        act();
        return recorder.take();
    }
};

// The desktop is the development simulator, so EDITOR and SERVER_SYNCED -> EDITOR exist there.
class SimulatorLifecycleTest : public LifecycleManagerTest {
protected:
    void SetUp() override {
        // Goes to GameTest directly, past the parent that would set the Android name.
        GameTest::SetUp();
        Runtime::getInstance().system().platformName = "Desktop";
    }
};

TEST_F(SimulatorLifecycleTest, EveryMoveOfTheTable) {
    for (const auto& from : allStates) {
        // 20 states make 380 ordered pairs. A move to the same state is left out, as the table
        // says nothing about it.
        for (const auto& to : allStates) {
            if (from == to) continue;
            // Inert states, so that no state moves on by itself. Each case's line is shown, not
            // counted into a flood of its kind.
            qvlib::logging::resetForTests();
            capture([&] { server_tests::enterInertState(from); });
            auto& machine = LifecycleManager::getInstance().machineForTests();
            const std::string out = capture([&] { machine.triggerTo(to); });
            const bool expected = allowed.at(from).count(to) > 0;
            EXPECT_EQ(*machine.getCurrentState(), expected ? to : from) << from << " -> " << to;
            const std::string line = expected ? "[INFO] [GAME] Transition from " + from + " -> " + to
                                              : "[WARN] [GAME] Ignoring not allowed Transition from " + from + " -> " + to;
            EXPECT_NE(out.find(line), std::string::npos) << out;
        }
    }
}

TEST_F(LifecycleManagerTest, NoEditorOutsideTheSimulator) {
    auto& machine = LifecycleManager::getInstance().machineForTests();
    // The first move of a fresh machine isn't bound to the table, where SERVER_SYNCED is reached
    // from UPDATE_USER, EXIT or SHOP.
    machine.triggerTo("SERVER_SYNCED");
    // On this platform EDITOR isn't a forbidden target but an unknown one, hence the other wording
    // of the warning and, again, no move.
    const std::string out = capture([&] { machine.triggerTo("EDITOR"); });
    EXPECT_EQ(out, "[WARN] [GAME] Transition to unknown state: EDITOR\n");
    EXPECT_EQ(*machine.getCurrentState(), "SERVER_SYNCED");
}

TEST_F(LifecycleManagerTest, StartLogsTheFirstMove) {
    auto& lifecycle = LifecycleManager::getInstance();
    EXPECT_FALSE(lifecycle.getCurrentState());
    // The first state's drawing may add the engine's own lines after the move.
    const std::string move = "[INFO] [GAME] Transition from null -> STATIC_INIT\n";
    const std::string first = capture([&] { lifecycle.start(); });
    EXPECT_TRUE(first.starts_with(move)) << first;
    // No second game line may follow, so starting enters STATIC_INIT and goes no further by
    // itself. A repeated start logs nothing.
    EXPECT_EQ(first.find("[GAME]", move.size()), std::string::npos) << first;
    EXPECT_EQ(capture([&] { lifecycle.start(); }), "");
}

TEST_F(LifecycleManagerTest, EntryPointsMove) {
    struct Case { std::string from; std::function<void(LifecycleManager&)> call; std::string to; };
    // gotoInvalidSessionMode ends in LOGIN within the one call: by the table the way leads through
    // NOT_LOGGED_IN, a silent login and GAMECENTER_LOGIN.
    const Case cases[] = {
        {"LOGIN", [](LifecycleManager& l) { l.gotoMaintenanceMode(); }, "MAINTENANCE"},
        // INVALID_SESSION goes straight on into the login chain.
        {"SERVER_SYNCED", [](LifecycleManager& l) { l.gotoInvalidSessionMode(); }, "LOGIN"},
        {"SERVER_SYNCED", [](LifecycleManager& l) { l.gotoServerErrorMode(); }, "ERROR"},
        {"SERVER_SYNCED", [](LifecycleManager& l) { l.gotoShopMode(); }, "SHOP"},
        {"SERVER_SYNCED", [](LifecycleManager& l) { l.gotoExitState(); }, "EXIT"},
        {"SERVER_SYNCED", [](LifecycleManager& l) { l.reset(); }, "RESET"},
    };
    for (const auto& c : cases) {
        // A fresh manager has no state, which lets the trigger below jump straight to `from`.
        LifecycleManager::resetForTests();
        auto& lifecycle = LifecycleManager::getInstance();
        capture([&] {
            lifecycle.machineForTests().triggerTo(c.from);
            c.call(lifecycle);
        });
        EXPECT_EQ(lifecycle.getCurrentState(), c.to);
    }
}

TEST_F(LifecycleManagerTest, ResetIsRefusedInEarlyAndSideStates) {
    // None of these states has RESET among its moves in the table, so the call must leave the
    // state alone.
    for (const std::string from : {"NOT_LOGGED_IN", "BOOTUP", "STATIC_INIT", "SUSPENDED", "MAINTENANCE", "INVALID_SESSION"}) {
        // Inert states: the real NOT_LOGGED_IN and BOOTUP move on by themselves.
        capture([&] { server_tests::enterInertState(from); });
        auto& lifecycle = LifecycleManager::getInstance();
        capture([&] { lifecycle.reset(); });
        EXPECT_EQ(lifecycle.getCurrentState(), from);
    }
}

TEST_F(LifecycleManagerTest, ApplicationEvents) {
    struct Case { std::string from; AppEvent event; std::string to; };
    // The exit event suspends just as the suspend event does and doesn't lead to EXIT. SHOP has no
    // way to SUSPENDED, so it stays; resume and start change nothing in a synced game.
    const Case cases[] = {
        {"SERVER_SYNCED", AppEvent::suspend, "SUSPENDED"},
        {"SERVER_SYNCED", AppEvent::exit, "SUSPENDED"},
        {"SHOP", AppEvent::suspend, "SHOP"},
        {"SERVER_SYNCED", AppEvent::resume, "SERVER_SYNCED"},
        {"SERVER_SYNCED", AppEvent::start, "SERVER_SYNCED"},
    };
    for (const auto& c : cases) {
        LifecycleManager::resetForTests();
        auto& lifecycle = LifecycleManager::getInstance();
        capture([&] {
            lifecycle.machineForTests().triggerTo(c.from);
            Runtime::getInstance().dispatchSystemEvent(c.event);
        });
        EXPECT_EQ(lifecycle.getCurrentState(), c.to);
    }
}

TEST_F(LifecycleManagerTest, LaunchArgsGoToTheSharedContext) {
    // Has to be set before entry::run, which puts the arguments into the machine's shared context.
    // No time passes, so the app is still in its first state.
    Runtime::getInstance().launchArgs() = {{"url", "x://y"}};
    capture([] { entry::run(); });
    auto& lifecycle = LifecycleManager::getInstance();
    EXPECT_EQ(lifecycle.getCurrentState(), "STATIC_INIT");
    EXPECT_EQ(lifecycle.machineForTests().getSharedContext()["launchArgs"], Value({{"url", "x://y"}}));
}

class KeyWordTest : public SimulatorLifecycleTest {
protected:
    // The debug screens come with the developer tools; plain screens stand in for them here.
    static void addStandInScreens(const std::vector<std::string>& paths) {
        // A bare screen per path is enough, as the tests look at the current screen's name and not
        // at its content.
        for (const auto& path : paths) {
            ui::common::ScreenRegistry::getInstance().add(path, [](const Value&, const ui::common::ScreenCallbacks&) {
                return ui::common::screenhelper::createNewScreen();
            });
        }
    }
    // A screen change fades through black, so the new screen is shown once the fade is over.
    static void type(const std::string& word) {
        // Keys arrive one character at a time, and the manager puts the word together itself.
        for (char c : word) LifecycleManager::getInstance().handleKey(std::string(1, c));
        platform::runtime::Runtime::getInstance().advance(700);
    }
    static std::string screen() { return ui::common::NavControllerV3::getInstance().getCurrentScreenName(); }
};

TEST_F(KeyWordTest, KeyWordsOpenTheirScreens) {
    addStandInScreens(
        {"ui.screens.test.animation_screen", "ui.screens.test.loa_screen", "ui.screens.debug.editor_screen"});
    auto& lifecycle = LifecycleManager::getInstance();
    capture([&] { lifecycle.machineForTests().triggerTo("SERVER_SYNCED"); });
    // This is the word test with a false start: after "te" the next t must begin it anew, so keys
    // typed before a word do no harm.
    type("tetest");
    EXPECT_EQ(screen(), "ui.screens.test.animation_screen");
    type("loa");
    EXPECT_EQ(screen(), "ui.screens.test.loa_screen");
    capture([&] { type("edit"); });
    EXPECT_EQ(lifecycle.getCurrentState(), "EDITOR");
    EXPECT_EQ(screen(), "ui.screens.debug.editor_screen");
    // In EDITOR the word for the test screen no longer works, so the editor stays open.
    type("test");
    EXPECT_EQ(screen(), "ui.screens.debug.editor_screen");
}

// Without the developer tools' screens a key word is logged and changes nothing: no move to an
// EDITOR that shows nothing and has no way out, and the other key words stay live.
TEST_F(KeyWordTest, AKeyWordWithoutItsScreenChangesNothing) {
    auto& lifecycle = LifecycleManager::getInstance();
    capture([&] { lifecycle.machineForTests().triggerTo("SERVER_SYNCED"); });
    const std::string before = screen();
    // The two words are turned down with different messages: edit by the key word handling, before
    // any move, and loa by the lookup of its screen.
    EXPECT_NE(capture([] { type("edit"); }).find("[WARN] [GAME] Key word edit ignored: no screen " +
                                                 std::string("ui.screens.debug.editor_screen")),
              std::string::npos);
    EXPECT_NE(capture([] { type("loa"); }).find("Unknown screen module: ui.screens.test.loa_screen"),
              std::string::npos);
    EXPECT_EQ(lifecycle.getCurrentState(), "SERVER_SYNCED");
    EXPECT_EQ(screen(), before);
    // Registered only now, the screen opens at the next try, so the failed words left nothing
    // behind that blocks a later one.
    addStandInScreens({"ui.screens.test.loa_screen"});
    type("loa");
    EXPECT_EQ(screen(), "ui.screens.test.loa_screen");
}

TEST_F(SimulatorLifecycleTest, TheSetsKeyWordUnlocksEverySetCardAndMarksItPlayed) {
    auto& sets = game::SetsManager::getInstance();
    // ct1 is locked and ct2 has no flag at all; both must end up unlocked. s2 has no cards and
    // gives an empty object, not null.
    sets.updateSets(Value::array({{{"id", "s1"}, {"cards", {{{"card_template_id", "ct1"}, {"unlocked", false}}, {{"card_template_id", "ct2"}}}}},
                                  {{"id", "s2"}, {"cards", Value::array()}}}));
    // Typed without waiting for a fade, because no screen is checked here, and without first
    // putting the machine into a state.
    for (char c : std::string("sets")) LifecycleManager::getInstance().handleKey(std::string(1, c));
    for (const auto& card : sets.getSets()[0]["cards"]) EXPECT_EQ(card["unlocked"], true);
    EXPECT_EQ(sets.getPlayedAnimationsInSet("s1"), Value({{"ct1", true}, {"ct2", true}}));
    EXPECT_EQ(sets.getPlayedAnimationsInSet("s2"), Value::object());
}

}  // namespace

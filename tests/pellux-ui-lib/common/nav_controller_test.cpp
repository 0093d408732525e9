/*
 * Exercises the nav_controller functions, which keep one stack of scenes and views and tell
 * listeners about it with LEAVE and ENTER events. The fixture turns each event into a short text
 * and lets its views log their show and hide calls, so a table can compare both lists after an
 * operation. Further tests cover popping down to a given view, a scene pushed while already on
 * top, the queries, blocked events, transitions with purging, and the check on entries without an
 * id.
 */
#include "pellux-ui-lib/common/nav_controller.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/scenes/scene_manager.h"
#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::common::nav_controller {
namespace {

using platform::scenes::SceneManager;

class BackOnTopScene : public platform::scenes::Scene {
public:
    // The scene keeps a reference to the fixture's vector, so the fixture has to outlive each
    // scene it registers.
    explicit BackOnTopScene(std::vector<Value>& calls) : calls_(calls) {}
    bool backOnTop(const Value& record) override {
        calls_.push_back(record);
        return true;
    }

private:
    std::vector<Value>& calls_;
};

// A stack reads "a b v:info": scene entries by scene, views by id after "v:".
std::string stackText() {
    std::string text;
    for (const auto& entry : getStack()) {
        if (!text.empty()) text += " ";
        text += entry->isView() ? "v:" + entry->id.value_or("?") : entry->scene.value_or("?");
    }
    return text;
}

class NavControllerTest : public support::GameTest {
public:
    void SetUp() override {
        support::GameTest::SetUp();
        for (const char* path : {"a", "b", "c"})
            SceneManager::getInstance().registerScene(path, [this] { return std::make_shared<BackOnTopScene>(backOnTop); });
        addListener([this](const Value& event) {
            // A record reads "LEAVE b 2": event type, name of the entry, stack size at that
            // moment.
            records.push_back(event["type"].get<std::string>() + " " + event["name"].get<std::string>() + " " +
                              std::to_string(event["stackSize"].get<int>()));
        });
    }
    // A view whose show and hide write "show <id>" and "hide <id>".
    ShowFn view(const std::string& id) {
        // The same handle is pushed and returned, because popViews recognises a view by its show
        // function and not by its id.
        auto show = showFn([this, id] { calls.push_back("show " + id); });
        pushView(show, [this, id] { calls.push_back("hide " + id); }, std::nullopt, id);
        return show;
    }
    // The vector `backOnTop` is left alone, so it counts from the start of the test.
    void clear() {
        records.clear();
        calls.clear();
    }

    std::vector<std::string> records;
    std::vector<std::string> calls;
    std::vector<Value> backOnTop;
};

TEST_F(NavControllerTest, OperationsChangeTheStackAndTellTheListeners) {
    using Strings = std::vector<std::string>;
    // Records and calls are kept in separate lists, so a row fixes the order within each list but
    // not between an event and a show or hide call.
    struct Case {
        const char* what;
        std::function<void(NavControllerTest&)> before;
        std::function<void(NavControllerTest&)> operation;
        std::string after;
        Strings records;
        Strings calls;
        std::string scene;  // the scene manager's current scene after the operation
    };
    // An ordinary push reports the old size on LEAVE and the new one on ENTER. setScene enters
    // before the older entries go: over "a b" it reports "ENTER c 3", although one entry remains.
    // Pushing view "x" again first removes the old one, so the size stays at 3. popToFirstSceneMod
    // reports a single step, while popToScene reports each scene on its way down.
    const Case cases[] = {
        {"first scene", [](auto&) {}, [](auto&) { pushScene("a"); }, "a", {"LEAVE undefined 0", "ENTER a 1"}, {}, "a"},
        {"second scene", [](auto&) { pushScene("a"); }, [](auto&) { pushScene("b", "B"); }, "a b",
         {"LEAVE a 1", "ENTER b 2"}, {}, "b"},
        {"scene on top again", [](auto&) { pushScene("a"); }, [](auto&) { pushScene("a"); }, "a", {}, {}, "a"},
        {"as root", [](auto&) { pushScene("a"); pushScene("b"); }, [](auto&) { setScene("c"); }, "c",
         {"LEAVE b 2", "ENTER c 3"}, {}, "c"},
        {"views dropped silently by a scene push", [](auto& t) { pushScene("a"); t.view("x"); t.view("y"); },
         [](auto&) { pushScene("b"); }, "a b", {"LEAVE a 1", "ENTER b 2"}, {"hide y", "hide x"}, "b"},
        {"view", [](auto&) { pushScene("a"); }, [](auto& t) { t.view("x"); }, "a v:x", {"LEAVE a 1", "ENTER x 2"},
         {"show x"}, "a"},
        {"view with the id of one on the stack", [](auto& t) { pushScene("a"); t.view("x"); t.view("y"); },
         [](auto& t) { t.view("x"); }, "a v:y v:x", {"LEAVE y 3", "ENTER x 3"}, {"hide x", "show x"}, "a"},
        {"pop scene", [](auto&) { pushScene("a"); pushScene("b"); }, [](auto&) { popScene(); }, "a",
         {"LEAVE b 2", "ENTER a 1"}, {}, "a"},
        {"pop scene back to a view", [](auto& t) { pushScene("a"); t.view("x"); t.view("y"); },
         [](auto&) { popScene(); }, "a v:x", {"LEAVE y 3", "ENTER x 2"}, {"hide y", "show x"}, "a"},
        {"pop at the root", [](auto&) { pushScene("a"); }, [](auto&) { popScene(); }, "a", {}, {}, "a"},
        {"pop to the first", [](auto& t) { pushScene("a"); pushScene("b"); t.view("x"); },
         [](auto&) { popToFirstSceneMod(); }, "a", {"LEAVE x 3", "ENTER a 1"}, {"hide x"}, "a"},
        {"pop to an entry", [](auto&) { pushScene("a"); pushScene("b"); pushScene("c"); },
         [](auto&) { popToScene(getStack()[0]); }, "a", {"LEAVE c 3", "ENTER b 2", "LEAVE b 2", "ENTER a 1"}, {}, "a"},
        {"pop view", [](auto& t) { pushScene("a"); t.view("x"); }, [](auto&) { popView(); }, "a",
         {"LEAVE x 2", "ENTER a 1"}, {"hide x"}, "a"},
        {"pop view with a scene on top", [](auto&) { pushScene("a"); }, [](auto&) { popView(); }, "a",
         {"LEAVE a 1"}, {}, "a"},
        {"pop views fixed", [](auto& t) { pushScene("a"); t.view("x"); t.view("y"); },
         [](auto&) { popViewsFixed(); }, "a", {"LEAVE y 3", "LEAVE x 2", "ENTER a 1"}, {"hide y", "hide x"}, "a"},
        {"pop views fixed with a scene on top", [](auto&) { pushScene("a"); }, [](auto&) { popViewsFixed(); }, "a",
         {"ENTER a 1"}, {}, "a"},
    };
    for (const Case& c : cases) {
        support::GameTest::TearDown();
        SetUp();
        c.before(*this);
        // Lets the runtime go on before the lists are cleared, so that anything the preparation
        // left for later frames is not counted as the operation's. The same wait after the
        // operation brings in its own delayed effects.
        platform::runtime::Runtime::getInstance().advance(100);
        clear();
        c.operation(*this);
        platform::runtime::Runtime::getInstance().advance(100);
        EXPECT_EQ(stackText(), c.after) << c.what;
        EXPECT_EQ(records, c.records) << c.what;
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(SceneManager::getInstance().getCurrentSceneName(), c.scene) << c.what;
    }
}

TEST_F(NavControllerTest, PopViewsStopsAtTheViewItWasGiven) {
    pushScene("a");
    const ShowFn x = view("x");
    view("y");
    view("z");
    clear();
    // The given view is popped as well: z, y and x leave at sizes 4, 3 and 2, and just the scene
    // they uncover is entered.
    popViews(x);
    EXPECT_EQ(stackText(), "a");
    EXPECT_EQ(records, (std::vector<std::string>{"LEAVE z 4", "LEAVE y 3", "LEAVE x 2", "ENTER a 1"}));

    support::LogRecorder log;
    view("y");
    // View "x" is no longer on the stack, so popping goes on past "y" until it meets the root
    // scene, which stays and causes the warning.
    popViews(x);
    EXPECT_EQ(stackText(), "a");
    EXPECT_TRUE(log.has("WARNING: trying popping top level scene"));
}

TEST_F(NavControllerTest, ASceneOnTopIsToldAndNothingIsPushed) {
    pushScene("a", "Home");
    clear();
    pushScene("a", "Home", {{"tab", 2}});
    // The vector was not cleared after the first push, so a size of 1 also shows that entering a
    // scene for the first time does not call backOnTop.
    ASSERT_EQ(backOnTop.size(), 1u);
    EXPECT_EQ(backOnTop[0], (Value{{"params", {{"tab", 2}}}, {"name", "Home"}}));
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(getStackSize(), 1u);
}

TEST_F(NavControllerTest, QueriesReadTheStack) {
    EXPECT_EQ(*getActual()->scene, "undefined");
    EXPECT_FALSE(getBackName());
    pushScene("a");
    EXPECT_TRUE(isRootScene());
    EXPECT_FALSE(getBackName());
    view("x");
    // The entry below was pushed without a name, so the default "Back" is returned. With a name
    // below, as with "B" further on, that name is used.
    EXPECT_EQ(getBackName(), "Back");
    EXPECT_FALSE(topIsScene());
    EXPECT_TRUE(isOnStack("x"));
    // The lookup goes by id, and scene "a" was pushed without one.
    EXPECT_FALSE(isOnStack("a"));
    pushScene("b", "B");
    pushScene("c");
    EXPECT_EQ(getBackName(), "B");
    EXPECT_EQ(getSceneBefore(), "b");
    popScene();
    // The answer is not simply the entry below the top: that is "a" after the pop, and the call
    // still gives "b".
    EXPECT_EQ(getSceneBefore(), "b");
}

TEST_F(NavControllerTest, BlockedEventsChangeTheStackWithoutListeners) {
    support::LogRecorder log;
    pushScene("a");
    clear();
    blockEvents();
    pushScene("b");
    view("x");
    popViewsFixed();
    // Blocking silences the listeners alone. Stack and scene manager still follow, and events from
    // the blocked phase are not delivered later, as the records after unblocking show.
    EXPECT_EQ(stackText(), "a b");
    EXPECT_EQ(SceneManager::getInstance().getCurrentSceneName(), "b");
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(log.has("event dispatching is blocked"));
    unblockEvents();
    popScene();
    EXPECT_EQ(records, (std::vector<std::string>{"LEAVE b 2", "ENTER a 1"}));
}

TEST_F(NavControllerTest, TransitionsAndPurging) {
    setDefaultFading("crossFade", 300);
    pushScene("a");
    pushScene("b");
    auto& scenes = SceneManager::getInstance();
    EXPECT_TRUE(scenes.isTransitioning());
    platform::runtime::Runtime::getInstance().advance(300);
    EXPECT_FALSE(scenes.isTransitioning());
    // Without the scene manager's own purging, each push purges every scene off screen.
    EXPECT_NE(scenes.getScene("a"), nullptr);
    // Scene "a" survived the push of "b" because it was on screen at that moment. Now it is off
    // screen and is purged, while "b" is still fading out and stays.
    pushScene("c");
    EXPECT_EQ(scenes.getScene("a"), nullptr);
    EXPECT_NE(scenes.getScene("b"), nullptr);
    setAutoPurge(true);
    EXPECT_TRUE(scenes.getPurgeOnSceneChange());
}

TEST_F(NavControllerTest, AnEntryWithoutSceneOrIdFailsTheAssertionInDebugBuilds) {
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
    pushScene("a");
    support::LogRecorder log;
    // The view has neither scene nor id, so the assertion throws in a debug build; the mode is
    // switched on above for that reason.
    EXPECT_THROW(pushView(showFn([] {}), nullptr), qvlib::logging::LoggerError);
    EXPECT_TRUE(log.has("Needs a >id< param, like all the other navcontroller-pushable things!"));
}

}  // namespace
}  // namespace pellux::common::nav_controller

/*
 * Drives the NavController2 singleton through pushes, overlays, pops and replacements and compares
 * its stack with what the scene manager shows. The fixture registers four plain scenes, hands over
 * a blocker widget and collects each "sceneChanged" event in a vector. A table test covers
 * accepted and refused operations, each from a fresh fixture. The remaining tests look at the
 * event data and the split of arguments, the lock on buttons, and where the blocker sits in the
 * display tree.
 */
#include "pellux-ui-lib/common/nav_controller2.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/button.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "platform/scenes/scene_manager.h"
#include "qvlib/eventlistener.h"
#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::common {
namespace {

using platform::scenes::SceneManager;

// A stack reads "a b ovl:c modal:d".
std::string stackText() {
    const auto& nav = NavController2::getInstance();
    std::string text;
    // Entries are numbered from 1, so the loop includes the size itself; getEntry answers null
    // past the end, and the body dereferences without a check.
    for (std::size_t i = 1; i <= nav.getStackSize(); ++i) {
        const auto* entry = nav.getEntry(i);
        if (!text.empty()) text += " ";
        // The modal flag is asked first because a modal overlay is an overlay too; the other way
        // round it would read "ovl:".
        text += (entry->modal ? "modal:" : entry->overlay ? "ovl:" : "") + entry->scene;
    }
    return text;
}

class NavController2Test : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The table test looks for debug lines in the log, so the logger is put into debug mode
        // before any scene is pushed.
        qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
        renderer::registerToolkitRenderers();
        layouts::LayoutManager::getInstance().setLayout(Value::object());
        for (const char* path : {"a", "b", "c", "d"})
            SceneManager::getInstance().registerScene(path, [] { return std::make_shared<platform::scenes::Scene>(); });
        blocker = widgets::createContainer(components::parts::options({}, nullptr));
        nav().setBlocker(blocker);
        // The handler goes by the event's name followed by "Handler". It stores a copy of the
        // data, so the events can still be compared after the dispatch is over.
        listener.setHandler("sceneChangedHandler",
                            [this](qvlib::EventDispatcher&, const Value& data) { changes.push_back(data); });
        nav().addEventListener("sceneChanged", listener);
    }
    static NavController2& nav() { return NavController2::getInstance(); }
    static const std::string& scene() { return SceneManager::getInstance().getCurrentSceneName(); }
    static const std::string& overlay() { return SceneManager::getInstance().getOverlayName(); }

    widgets::WidgetPtr blocker;
    qvlib::EventListener listener;
    std::vector<Value> changes;
};

TEST_F(NavController2Test, OperationsChangeTheStackOrAreRefused) {
    // One row: `before` builds the stack, `operation` is the single call under test, and the other
    // fields describe the state after it. A refused operation is expected to return false and send
    // no event.
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<bool()> operation;
        bool result;
        std::string after;
        std::string scene;    // the scene manager's current scene
        std::string overlay;  // and its overlay
        int sceneChanged;     // "sceneChanged" events of the operation
        const char* logged;   // a debug line the operation writes
    };
    // popAndPush takes the number of entries to keep, or nullopt to drop just the top one. With 0
    // nothing remains, so "a" may be pushed although it was on the stack before. With 2 on "a b
    // ovl:c" the overlay goes first, then "a" is refused because it is still there; the stack
    // stays "a b" and no event follows.
    const Case cases[] = {
        {"push", [&] { nav().pushScene("a"); }, [&] { return nav().pushScene("b"); }, true, "a b", "b", "", 1,
         "NavController2::pushScene b"},
        {"push of a scene on the stack", [&] { nav().pushScene("a"); nav().pushScene("b"); }, [&] { return nav().pushScene("a"); },
         false, "a b", "b", "", 0, "ERROR Cannot push scene a because it is already on the stack!"},
        {"push over an overlay", [&] { nav().pushScene("a"); nav().pushOverlay("b"); }, [&] { return nav().pushScene("c"); },
         false, "a ovl:b", "a", "b", 0, "ERROR Cannot push scene c because last scene is an overlay!"},
        {"overlay over an overlay", [&] { nav().pushScene("a"); nav().pushOverlay("b"); },
         [&] { return nav().pushOverlay("c", true); }, true, "a ovl:b modal:c", "a", "c", 1, "NavController2::pushOverlay c"},
        {"push only on the stack", [&] { nav().pushScene("a"); },
         [&] { return nav().pushScene("b", {{"onlyOnStack", true}}); }, true, "a b", "a", "", 1,
         "Scene: b only on stack - no enter called"},
        {"pop", [&] { nav().pushScene("a"); nav().pushScene("b"); }, [&] { return nav().popScene(); }, true, "a", "a", "", 1,
         nullptr},
        {"pop at the root", [&] { nav().pushScene("a"); }, [&] { return nav().popScene(); }, false, "a", "a", "", 0,
         "ERROR Cannot pop scene, because stacksize is 1!"},
        {"pop of an overlay shows the one below again", [&] { nav().pushScene("a"); nav().pushOverlay("b"); nav().pushOverlay("c"); },
         [&] { return nav().popScene(); }, true, "a ovl:b", "a", "b", 1, nullptr},
        {"pop to index", [&] { nav().pushScene("a"); nav().pushScene("b"); nav().pushScene("c"); nav().pushOverlay("d"); },
         [&] { return nav().popToIndex(1); }, true, "a", "a", "", 1, "stack restore"},
        {"pop to the index of the size", [&] { nav().pushScene("a"); nav().pushScene("b"); },
         [&] { return nav().popToIndex(2); }, false, "a b", "b", "", 0, "Already at idx 2"},
        {"pop to index of an empty stack", [] {}, [&] { return nav().popToIndex(1); }, false, "", "", "", 0,
         "ERROR Cannot popToIndex 1 , because stack is empty!"},
        {"pop to scene", [&] { nav().pushScene("a"); nav().pushScene("b"); nav().pushScene("c"); },
         [&] { return nav().popToScene("b"); }, true, "a b", "b", "", 1, "popToScene 2"},
        {"pop to a scene not on the stack", [&] { nav().pushScene("a"); }, [&] { return nav().popToScene("d"); }, false, "a",
         "a", "", 0, "ERROR Cannot popToScene d , because it is not in the stack!"},
        {"replace", [&] { nav().pushScene("a"); nav().pushScene("b"); }, [&] { return nav().replace("c"); }, true, "a c", "c", "",
         1, nullptr},
        {"pop and push as the only entry", [&] { nav().pushScene("a"); nav().pushScene("b"); },
         [&] { return nav().popAndPush(0, "a"); }, true, "a", "a", "", 1, nullptr},
        {"pop and push keeps its removals when refused",
         [&] { nav().pushScene("a"); nav().pushScene("b"); nav().pushOverlay("c"); },
         [&] { return nav().popAndPush(2, "a"); }, false, "a b", "b", "", 0,
         "ERROR Cannot replace scene a because it is already on the stack!"},
        {"pop and push onto an overlay", [&] { nav().pushScene("a"); nav().pushOverlay("b"); nav().pushOverlay("c"); },
         [&] { return nav().popAndPush(std::nullopt, "d"); }, false, "a ovl:b", "a", "b", 0,
         "ERROR Cannot replace last scene by d because it is an overlay!"},
        // The scene dropped from the top stays on screen under the new overlay.
        {"pop and push as overlay", [&] { nav().pushScene("a"); nav().pushScene("b"); },
         [&] { return nav().popAndPush(std::nullopt, "c", Value(), Value(), true, true); }, true, "a modal:c", "b", "c", 1,
         nullptr},
        {"all overlays without restoring", [&] { nav().pushScene("a"); nav().pushOverlay("b"); nav().pushOverlay("c"); },
         [&] { nav().popAllOverlays(true); return true; }, true, "a", "a", "", 0, nullptr},
    };
    for (const Case& c : cases) {
        // The framework sets the fixture up once per test, not per row, so each row ends the
        // previous state and starts again with an empty stack. The framework's own TearDown then
        // closes the last row.
        support::GameTest::TearDown();
        SetUp();
        c.before();
        // SetUp does not empty this vector, and the preparation's pushes have filled it, so it is
        // cleared right before the operation is measured. The log recorder is likewise created
        // after the preparation.
        changes.clear();
        support::LogRecorder log;
        // This line runs the operation, so it has to stand before the checks of stack, scene,
        // overlay and events.
        EXPECT_EQ(c.operation(), c.result) << c.what;
        EXPECT_EQ(stackText(), c.after) << c.what;
        EXPECT_EQ(scene(), c.scene) << c.what;
        EXPECT_EQ(overlay(), c.overlay) << c.what;
        EXPECT_EQ(static_cast<int>(changes.size()), c.sceneChanged) << c.what;
        if (c.logged) {
            EXPECT_TRUE(log.has(c.logged)) << c.what << "\n" << log.take();
        }
    }
}

TEST_F(NavController2Test, EveryChangeEmitsTheSceneInformationsAndSplitsItsArguments) {
    // Parameters with the keys "push" and "pop" are split between the two directions. The effect
    // has no such keys, so the same value serves for entering and for leaving.
    nav().pushScene("a", {{"push", {{"from", "menu"}}}, {"pop", {{"back", true}}}}, {{"time", 0}, {"effect", "fade"}});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (Value{{"type", "sceneChange"}, {"name", "a"}, {"stackSize", 1}}));
    EXPECT_EQ(nav().getSceneInformations(), changes[0]);
    // This entry describes "a" and is read before the next push; afterwards the last entry is
    // fetched anew, because by then it is "b".
    const auto* entry = nav().getLastEntry();
    EXPECT_EQ(entry->pushParams, (Value{{"from", "menu"}}));
    EXPECT_EQ(entry->popParams, (Value{{"back", true}}));
    EXPECT_EQ(entry->pushEffect, entry->popEffect);
    // Without "push" and "pop" keys the whole value is kept for both directions.
    nav().pushScene("b", {{"n", 1}});
    EXPECT_EQ(nav().getLastEntry()->pushParams, nav().getLastEntry()->popParams);
    EXPECT_EQ(nav().getEntryBeforeLastEntry()->scene, "a");
    EXPECT_EQ(nav().getRootEntry()->scene, "a");
    // Two entries are on the stack, so index 3 is the first one past the end and gives null.
    EXPECT_EQ(nav().getEntry(3), nullptr);
    EXPECT_TRUE(nav().containsScene("b"));
    EXPECT_FALSE(nav().isLocked());
}

TEST_F(NavController2Test, ButtonsStayLockedFromEachChangeUntilUnlocked) {
    auto button = widgets::buildButton(components::parts::options({}, nullptr));
    ASSERT_TRUE(button);
    auto& buttons = widgets::Buttons::getInstance();
    EXPECT_TRUE(buttons.checkEnabled(*button));
    // An accepted change locks the buttons, and they stay locked until unlockUI is called; nothing
    // here releases them by itself.
    nav().pushScene("a");
    EXPECT_FALSE(buttons.checkEnabled(*button));
    nav().unlockUI();
    EXPECT_TRUE(buttons.checkEnabled(*button));
    // After the first push the stack has one entry, which popScene refuses to remove.
    nav().popScene();  // refused: no change, no lock
    EXPECT_TRUE(buttons.checkEnabled(*button));
}

TEST_F(NavController2Test, TheBlockerStandsBehindAModalOverlayOnly) {
    nav().pushScene("a");
    // While no modal overlay is on top the blocker waits, hidden, in the stage's root group.
    EXPECT_EQ(blocker->parent(), &platform::display::Stage::getInstance().root());
    EXPECT_FALSE(blocker->isVisible);
    nav().pushOverlay("b", true);
    const auto view = SceneManager::getInstance().getScene("b")->view();
    EXPECT_EQ(blocker->parent(), view.get());
    // As the first child it lies beneath everything else in the overlay's view, yet above the
    // scenes under that view.
    EXPECT_EQ(view->children().front(), blocker);
    EXPECT_TRUE(blocker->isVisible);
    // An overlay that is not modal on top sends the blocker back to the stage, although the modal
    // "b" is still on the stack: the topmost entry decides.
    nav().pushOverlay("c");
    EXPECT_EQ(blocker->parent(), &platform::display::Stage::getInstance().root());
    EXPECT_FALSE(blocker->isVisible);
    // Popping "c" shows the modal "b" again, with the blocker behind it.
    nav().popOverlay();
    EXPECT_EQ(overlay(), "b");
    EXPECT_EQ(blocker->parent(), SceneManager::getInstance().getScene("b")->view().get());
    EXPECT_TRUE(blocker->isVisible);

    // A new blocker removes the old one from the display.
    auto next = widgets::createContainer(components::parts::options({}, nullptr));
    // The controller removes the old blocker from the display itself, so the caller must not go on
    // using it. The new one is hidden when it is set, here even with modal "b" on top.
    nav().setBlocker(next);
    EXPECT_TRUE(blocker->_quorvel_object_removed());
    EXPECT_FALSE(next->isVisible);
}

}  // namespace
}  // namespace pellux::common

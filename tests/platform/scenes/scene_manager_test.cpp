/*
 * Checks the order in which SceneManager sends events to scenes as they are shown, left, covered
 * by an overlay and purged. The fixture registers three factories whose scenes write what they
 * receive into one shared list. A test asks for a change, moves the Runtime clock through the
 * transition, and compares what was written since the last take(). Because the scenes share the
 * list, the order between two scenes is checked as well as the order within one.
 */
#include "platform/scenes/scene_manager.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace platform::scenes {
namespace {

// Every scene writes "<path> <event>" (and " <about>" for the overlay events) to one list.
class RecordingScene : public Scene {
public:
    RecordingScene(std::string path, std::vector<std::string>& events) : path_(std::move(path)), events_(events) {}
    void handle(const SceneEvent& event) override {
        std::string line = path_ + " " + sceneEventName(event.name);
        // The name is added only when the event is about another scene, as in "scenes.a
        // overlayBegan scenes.b", where a receives the event and b is the overlay.
        if (event.sceneName != path_) line += " " + event.sceneName;
        events_.push_back(line);
    }

private:
    std::string path_;
    // Belongs to the fixture, which must therefore still exist whenever a scene is sent an event.
    std::vector<std::string>& events_;
};

class SceneManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // Only a factory is stored here; a scene is built when it is first shown. Capturing `path`
        // copies a pointer to a string literal, which stays valid for the whole run.
        for (const char* path : {"scenes.a", "scenes.b", "scenes.c"})
            manager().registerScene(path, [this, path] { return std::make_shared<RecordingScene>(path, events); });
    }
    static SceneManager& manager() { return SceneManager::getInstance(); }
    static void advance(double ms) { runtime::Runtime::getInstance().advance(ms); }
    // Hands over the events so far and leaves the list empty, so each comparison covers only what
    // came after the previous call.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_F(SceneManagerTest, AChangeSendsItsEventsAroundTheTransitionTime) {
    ASSERT_TRUE(manager().gotoScene("scenes.a"));
    // There is no scene to leave and no transition time, so the whole sequence is sent within the
    // call.
    EXPECT_EQ(take(), (std::vector<std::string>{"scenes.a createScene", "scenes.a willEnterScene", "scenes.a enterScene"}));

    ASSERT_TRUE(manager().gotoScene("scenes.b", {{"effect", "fade"}, {"time", 200}, {"params", {{"n", 1}}}}));
    // The new scene counts as current from the start of the transition, while the old one stays
    // visible until its end.
    EXPECT_EQ(manager().getCurrentSceneName(), "scenes.b");
    EXPECT_TRUE(manager().isTransitioning());
    EXPECT_EQ(take(), (std::vector<std::string>{"scenes.b createScene", "scenes.a exitScene", "scenes.b willEnterScene"}));
    // One millisecond short of the 200: nothing may be sent yet, and the next step of 1 ms
    // completes the change.
    advance(199);
    EXPECT_TRUE(take().empty());
    const auto a = manager().getScene("scenes.a");
    EXPECT_TRUE(a->view()->isVisible);
    advance(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"scenes.a didExitScene", "scenes.b enterScene"}));
    EXPECT_FALSE(manager().isTransitioning());
    EXPECT_FALSE(a->view()->isVisible);
    EXPECT_EQ(manager().getCurrentView(), manager().getScene("scenes.b")->view());
    // The fade has to leave the scene fully opaque.
    EXPECT_DOUBLE_EQ(manager().getCurrentView()->alpha, 1);

    // Back to a built scene: no second "createScene".
    manager().gotoScene("scenes.a");
    EXPECT_EQ(take(), (std::vector<std::string>{"scenes.b exitScene", "scenes.a willEnterScene", "scenes.b didExitScene",
                                                "scenes.a enterScene"}));
}

TEST_F(SceneManagerTest, AChangeDuringATransitionEndsTheRunningOneFirst) {
    manager().gotoScene("scenes.a");
    manager().gotoScene("scenes.b", {{"effect", "crossFade"}, {"time", 500}});
    take();
    // No time has passed since the change to b began, so this call itself must finish it: a gets
    // its didExitScene and b its enterScene before c is even created. Only then does b start to
    // leave, and the 500 ms of the new transition begin.
    manager().gotoScene("scenes.c", {{"time", 500}});
    EXPECT_EQ(take(), (std::vector<std::string>{"scenes.a didExitScene", "scenes.b enterScene", "scenes.c createScene",
                                                "scenes.b exitScene", "scenes.c willEnterScene"}));
    advance(500);
    EXPECT_EQ(take(), (std::vector<std::string>{"scenes.b didExitScene", "scenes.c enterScene"}));
}

TEST_F(SceneManagerTest, OneModalOverlayAtATimeTakesTheTouchesAndGoesWithPurging) {
    manager().gotoScene("scenes.a");
    take();
    // The scene below is not left: a gets overlayBegan but no exitScene, and remains the current
    // scene.
    ASSERT_TRUE(manager().showOverlay("scenes.b", {{"isModal", true}}));
    EXPECT_EQ(take(), (std::vector<std::string>{"scenes.b createScene", "scenes.b willEnterScene",
                                                "scenes.a overlayBegan scenes.b", "scenes.b enterScene"}));
    EXPECT_EQ(manager().getOverlayName(), "scenes.b");
    EXPECT_TRUE(manager().overlayIsModal());
    // The blocker lies over the scene: a touch on the empty overlay reaches it first.
    const auto hits = display::Stage::getInstance().hitTest({160, 240});
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front()->dispatchTouch({}));

    // Another overlay hides the first one, which stays built.
    manager().showOverlay("scenes.c");
    EXPECT_EQ(take(), (std::vector<std::string>{"scenes.b exitScene", "scenes.b didExitScene",
                                                "scenes.a overlayEnded scenes.b", "scenes.c createScene",
                                                "scenes.c willEnterScene", "scenes.a overlayBegan scenes.c",
                                                "scenes.c enterScene"}));
    // Being modal belongs to the overlay on show: c was opened without the option, so nothing
    // remains of b's setting.
    EXPECT_FALSE(manager().overlayIsModal());
    EXPECT_NE(manager().getScene("scenes.b"), nullptr);

    // The first argument asks for the scene to be purged, which is why destroyScene ends the list
    // below. The overlay's name is cleared at once, although hiding takes 100 ms.
    ASSERT_TRUE(manager().hideOverlay(true, {{"time", 100}}));
    EXPECT_EQ(manager().getOverlayName(), "");
    advance(100);
    EXPECT_EQ(take(), (std::vector<std::string>{"scenes.c exitScene", "scenes.c didExitScene",
                                                "scenes.a overlayEnded scenes.c", "scenes.c destroyScene"}));
    EXPECT_EQ(manager().getScene("scenes.c"), nullptr);
    EXPECT_FALSE(manager().hideOverlay());
}

TEST_F(SceneManagerTest, PurgingLeavesTheScenesOnScreen) {
    manager().gotoScene("scenes.a");
    manager().gotoScene("scenes.b");
    manager().showOverlay("scenes.c");
    take();
    // At this point a is built but off screen, b is current and c is the overlay, so a is the only
    // one that may be destroyed. Purging b or c by name is refused for the same reason.
    manager().purgeAll();
    EXPECT_EQ(take(), (std::vector<std::string>{"scenes.a destroyScene"}));
    EXPECT_FALSE(manager().purgeScene("scenes.b"));
    EXPECT_FALSE(manager().purgeScene("scenes.c"));

    manager().hideOverlay();
    manager().setPurgeOnSceneChange(true);
    take();
    manager().gotoScene("scenes.a");
    // With the setting on, the scene being left is destroyed as the last step, after its exit
    // events.
    EXPECT_EQ(take().back(), "scenes.b destroyScene");
    EXPECT_EQ(manager().getScene("scenes.b"), nullptr);
}

TEST_F(SceneManagerTest, RefusedChangesAreLoggedAndChangeNothing) {
    support::LogRecorder log;
    EXPECT_FALSE(manager().gotoScene("scenes.unknown"));
    EXPECT_TRUE(log.has("scene manager: no scene is registered under scenes.unknown"));
    manager().gotoScene("scenes.a");
    take();
    EXPECT_FALSE(manager().gotoScene("scenes.a"));
    EXPECT_FALSE(manager().showOverlay("scenes.a"));
    EXPECT_FALSE(manager().showOverlay("scenes.unknown"));
    // Registering this factory is accepted; the refusal comes when gotoScene() calls it and gets
    // no scene.
    manager().registerScene("scenes.empty", [] { return nullptr; });
    EXPECT_FALSE(manager().gotoScene("scenes.empty"));
    EXPECT_TRUE(log.has("the scene module scenes.empty built no scene"));
    // No refused call may reach the current scene: a has received no exit or overlay event and is
    // still current.
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(manager().getCurrentSceneName(), "scenes.a");
}

}  // namespace
}  // namespace platform::scenes

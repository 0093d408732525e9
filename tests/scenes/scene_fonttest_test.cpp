/*
 * Takes the font test scene through the scene manager and checks two things: that registerScene()
 * follows the build's release flag, and that the list survives leaving and entering again. The
 * fixture registers the scene beside an empty one to leave for, and go() switches between them,
 * advancing the runtime before the test looks at the group's visibility.
 */
#include "scenes/scene_fonttest.h"

#include <gtest/gtest.h>

#include "build_flags.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/process_state.h"

namespace scenes {
namespace {

using platform::scenes::SceneManager;

class SceneFonttestTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        pellux::renderer::registerToolkitRenderers();
        pellux::layouts::LayoutManager::getInstance().setLayout(Value::object());
        SceneManager::getInstance().registerScene(sceneFonttestPath, [] { return std::make_shared<SceneFonttest>(); });
        SceneManager::getInstance().registerScene("blank", [] { return std::make_shared<platform::scenes::Scene>(); });
    }
    // ASSERT_TRUE needs a function returning void, and a failure there leaves only go(), not the
    // test that called it.
    static void go(const char* path, const Value& params = nullptr) {
        Value options = Value::object();
        options["params"] = params;
        ASSERT_TRUE(SceneManager::getInstance().gotoScene(path, options));
        platform::runtime::Runtime::getInstance().advance(20);
    }
};

TEST(SceneFonttestRegistration, OnlyTheDebugBuildRegistersTheScene) {
    // Registrations sit in a singleton, so one left by an earlier test would falsify the check
    // below.
    support::resetProcessState();
    registerScene();
    EXPECT_EQ(SceneManager::getInstance().isRegistered(sceneFonttestPath), !build_flags::release);
    support::resetProcessState();
}

TEST_F(SceneFonttestTest, EnteringAgainShowsTheListOnceWhereTheFirstVisitLeftIt) {
    const Value params = {{"fonts", Value::array({"DejaVuSans"})}};
    go(sceneFonttestPath, params);
    const auto scene = std::dynamic_pointer_cast<SceneFonttest>(SceneManager::getInstance().getScene(sceneFonttestPath));
    ASSERT_TRUE(scene && scene->fonttest());
    const auto& fonttest = scene->fonttest();
    EXPECT_TRUE(fonttest->group()->isVisible);
    const auto entries = fonttest->list()->getElems().size();
    // The offset -300 is the mark that the second visit must find unchanged.
    fonttest->list()->moveTo(-300);
    go("blank");
    EXPECT_FALSE(fonttest->group()->isVisible);
    go(sceneFonttestPath, params);
    EXPECT_TRUE(fonttest->group()->isVisible);
    EXPECT_EQ(fonttest->list()->getElems().size(), entries);
    EXPECT_EQ(fonttest->list()->position(), -300);
}

}  // namespace
}  // namespace scenes

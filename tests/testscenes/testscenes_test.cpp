/*
 * Runs the test scenes through the real SceneManager and checks their life cycle, buttons, tap
 * catchers and clean-up. The scene modules are registered through a wrapper that writes the events
 * a scene hears into a shared list before passing them on. The fixture registers them together
 * with an empty scene called blank; a test opens a scene with open, moves the clock with advance
 * and then looks at the scene object. Going to blank is how a test makes its scene leave. One test
 * does without the fixture and checks the registration that the build itself makes.
 */
#include "testscenes/testscenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_flags.h"
#include "game/hudmanager.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "platform/transition/transition.h"
#include "support/hud.h"
#include "support/process_state.h"
#include "support/press.h"
#include "testscenes/animtest.h"
#include "testscenes/cardv3tests.h"
#include "testscenes/completeanimations.h"
#include "testscenes/componentest.h"
#include "testscenes/test.h"
#include "testscenes/test_fx.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/components/comp_card_decoration.h"

namespace testscenes {
namespace {

using platform::scenes::SceneEvent;
using platform::scenes::SceneManager;

using Heard = std::shared_ptr<std::vector<std::string>>;

// The scene of the module, writing the names of the events it hears into `heard`.
template <typename Base>
class Recorded : public Base {
public:
    explicit Recorded(Heard heard) : heard_(std::move(heard)) {}
    void handle(const SceneEvent& event) override {
        // Noted before the base handles it, so an event raised while the base is handling this one
        // would still be listed after it.
        heard_->push_back(platform::scenes::sceneEventName(event.name));
        Base::handle(event);
    }

private:
    Heard heard_;
};

// Replaces the module's factory by one that records what the real scene hears.
template <typename SceneType>
void recordScene(const char* path, const Heard& heard) {
    // The factory holds its own share of the list, so the list lives as long as the registration,
    // and scenes made by it write into the same one.
    SceneManager::getInstance().registerScene(path, [heard] { return std::make_shared<Recorded<SceneType>>(heard); });
}

using Registrar = void (*)(const char*, const Heard&);
// The recordScene instances differ in their scene type but share one signature, so plain function
// pointers can sit in one table.
std::vector<std::pair<const char*, Registrar>> modules() {
    return {{animtestPath, &recordScene<AnimTest>},
            {cardv3testsPath, &recordScene<CardV3Tests>},
            {completeanimationsPath, &recordScene<CompleteAnimations>},
            {componentestPath, &recordScene<ComponentTest>},
            {testPath, &recordScene<testscenes::Test>},
            {testFxPath, &recordScene<TestFx>}};
}

class TestScenesTest : public card_widget_tests::CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        pellux::renderer::registerToolkitRenderers();
        ownCards({card("c1", "orc", 3), card("c2", "elf")});
        // The scene modules themselves, in either build kind.
        const auto none = std::make_shared<std::vector<std::string>>();
        // Nobody reads this list; a test that wants the events registers the path again with a
        // list of its own.
        for (const auto& [path, registrar] : modules()) registrar(path, none);
        // Somewhere to go, so that a test can make its scene leave.
        scenes().registerScene("blank", [] { return std::make_shared<platform::scenes::Scene>(); });
    }
    static SceneManager& scenes() { return SceneManager::getInstance(); }
    template <typename SceneType>
    std::shared_ptr<SceneType> open(const char* path) {
        EXPECT_TRUE(scenes().gotoScene(path)) << path;
        advance(50);
        // Null when the scene has another type, so callers assert the result before they use it.
        return std::dynamic_pointer_cast<SceneType>(scenes().getScene(path));
    }
    // Sends the touch straight to the view, without the search for a button that pressButtonIn
    // does. A failed ASSERT returns from this helper alone; the calling test goes on.
    static void tap(const pellux::widgets::WidgetPtr& view) {
        ASSERT_TRUE(view);
        for (auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            event.target = view;
            view->dispatchTouch(event);
        }
    }
};

// A plain TEST, because the fixture registers these paths itself and would hide what
// registerScenes does. One comparison serves both builds: a debug build must have the path, a
// release build must not.
TEST(TestScenesRegistration, OnlyTheDebugBuildRegistersTheScenes) {
    support::resetProcessState();
    registerScenes();
    for (const char* path : scenePaths) EXPECT_EQ(SceneManager::getInstance().isRegistered(path), !build_flags::release) << path;
    // Drops the registrations again, so that they do not reach the next test.
    support::resetProcessState();
}

TEST_F(TestScenesTest, EachSceneIsCreatedEnteredLeftAndDestroyedInOrder) {
    const std::vector<std::string> expected = {"createScene", "willEnterScene", "enterScene",
                                               "exitScene",   "didExitScene",   "destroyScene"};
    for (const auto& [path, registrar] : modules()) {
        const auto heard = std::make_shared<std::vector<std::string>>();
        // Replaces the fixture's factory before the scene is first opened; a scene made earlier
        // would write into the other list.
        registrar(path, heard);
        ASSERT_TRUE(open<platform::scenes::Scene>(path)) << path;
        // A weak pointer, so that the test does not keep the view alive. Below, a freed view and
        // one that is still held but marked as removed both count as gone.
        const std::weak_ptr<platform::display::DisplayObject> view = scenes().getScene(path)->view();
        ASSERT_TRUE(scenes().gotoScene("blank"));
        advance(50);
        // The purge has to come before the comparison, as the expected list ends with
        // destroyScene.
        ASSERT_TRUE(scenes().purgeScene(path));
        EXPECT_EQ(*heard, expected) << path;
        EXPECT_TRUE(view.expired() || view.lock()->_quorvel_object_removed()) << path;
        EXPECT_FALSE(scenes().getScene(path)) << path;
    }
}

TEST_F(TestScenesTest, EnteringTheAnimationSceneLocksTheHudAndItsCatcherLetsTouchesPass) {
    support::installHudBars();
    // The HUD is set up before the scene opens, so that entering the scene is what acts on it
    // last.
    game::HudManager::getInstance().resetHud();
    const auto scene = open<AnimTest>(animtestPath);
    ASSERT_TRUE(scene && scene->catcher());
    EXPECT_FALSE(scene->catcher()->isActive());
    EXPECT_TRUE(game::HudManager::getInstance().isLocked());
}

TEST_F(TestScenesTest, EachCardBenchButtonReplacesTheCardWithItsOptions) {
    struct Case {
        std::size_t button;
        double scale;
        std::vector<const char*> decorations;  // besides the ones every card has
    };
    // The first number is the index of the button. Button 4, for example, must give a card at
    // scale 2 with stats, showArrows and glowGold. Buttons 3 and 7 have no row.
    const Case cases[] = {
        {0, 1, {}},
        {1, 2, {"stats"}},
        {2, 2, {"stats", "showArrows"}},
        {4, 2, {"stats", "showArrows", "glowGold"}},
        {5, 2, {"stats", "showArrows", "largeDecoration", "glowGold"}},
        {6, 2, {"stats", "showArrows", "largeDecoration"}},
        {8, 2, {"stats", "showArrows", "cardPiece"}},
        {9, 2, {"stats"}},
    };
    const auto scene = open<CardV3Tests>(cardv3testsPath);
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->buttonWidgets().size(), CardV3Tests::buttons.size());
    std::weak_ptr<pellux::widgets::Widget> before;
    for (const Case& c : cases) {
        scene->press(c.button);
        const auto& card = scene->card();
        ASSERT_TRUE(card) << c.button;
        const auto view = card->getViewObject();
        // In the first round no card came before, so the empty weak pointer counts as expired.
        // From then on it holds the view of the previous press.
        EXPECT_TRUE(before.expired() || before.lock()->_quorvel_object_removed()) << c.button;
        EXPECT_EQ(view->xScale, c.scale) << c.button;
        EXPECT_EQ(card->getCardData(), game::CardManager::getInstance().getBestCard()) << c.button;
        // Checks presence alone: a decoration that is not listed does not fail the case.
        for (const char* name : c.decorations) EXPECT_TRUE(card->getDecoration(name)) << c.button << " " << name;
        before = view;
    }
}

TEST_F(TestScenesTest, ThePressedDecorationButtonStartsTheSparkles) {
    const auto scene = open<CardV3Tests>(cardv3testsPath);
    ASSERT_TRUE(scene);
    // Index 5 is the button whose row above lists largeDecoration. It is pressed by a touch here,
    // not by scene->press, so the path from the widget to the scene is covered too.
    support::pressButtonIn(scene->buttonWidgets()[5]);
    const auto decoration = scene->card()->getDecorationAs<ui::components::CompCardDecoration>("largeDecoration");
    ASSERT_TRUE(decoration);
    EXPECT_TRUE(decoration->sparklePlayer());
}

TEST_F(TestScenesTest, TheBoosterChainPlaysItsFiveDocumentsAndLeavesNothing) {
    const auto scene = open<CompleteAnimations>(completeanimationsPath);
    ASSERT_TRUE(scene);
    scene->press(9);
    EXPECT_GT(scene->shown(), 0u);
    // Ten seconds on the virtual clock, by which time the whole chain must have ended without a
    // tap.
    advance(10000);
    EXPECT_EQ(scene->shown(), 0u);
}

TEST_F(TestScenesTest, TheEnhanceChainEndsPartOneOnATapAndStartsPartTwoOnTheNext) {
    const auto scene = open<CompleteAnimations>(completeanimationsPath);
    ASSERT_TRUE(scene && scene->catcher());
    EXPECT_FALSE(scene->catcher()->isActive());
    scene->press(4);
    EXPECT_TRUE(scene->catcher()->isActive());
    // Goes 100 ms past the delay, so that the delayed part is on show when the count is taken.
    advance(CompleteAnimations::enhanceDelayMs + 100);
    const std::size_t playing = scene->shown();  // three pictures, two players
    tap(scene->catcher()->getViewObject());      // ends part 1
    // The first tap ends the playing but takes nothing away, so the count stays the same; the
    // catcher has to stay active for the second tap.
    EXPECT_EQ(scene->shown(), playing);
    tap(scene->catcher()->getViewObject());      // part 2: part 1's player and the small card go
    // With three pictures and two players the count was 5, so 3 are left. The catcher is already
    // off, and part 2 must clear these without another tap.
    EXPECT_EQ(scene->shown(), playing - 2);
    EXPECT_FALSE(scene->catcher()->isActive());
    advance(5000);
    EXPECT_EQ(scene->shown(), 0u);
    EXPECT_FALSE(scene->catcher()->isActive());
}

TEST_F(TestScenesTest, TheFuseChainWaitsForATapThatClearsIt) {
    const auto scene = open<CompleteAnimations>(completeanimationsPath);
    ASSERT_TRUE(scene && scene->catcher());
    scene->press(5);
    advance(5000);
    // Still on show after five seconds: this chain has no end of its own and stays until the tap.
    EXPECT_GT(scene->shown(), 0u);
    ASSERT_TRUE(scene->catcher()->isActive());
    tap(scene->catcher()->getViewObject());
    EXPECT_EQ(scene->shown(), 0u);
    EXPECT_FALSE(scene->catcher()->isActive());
}

TEST_F(TestScenesTest, LeavingTheSparksSceneStopsEverythingAndEnteringAgainStartsFromAlphaZero) {
    const auto scene = open<TestFx>(testFxPath);
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->images().size(), TestFx::sparks.size());
    // Half a step past the fourth, so the scene is left in the middle of its run and not on a
    // step's boundary.
    advance(TestFx::stepMs * 4.5);
    EXPECT_GT(scene->running(), 0u);
    // A copy that keeps the images alive, so that their removed mark can be read after the scene
    // has let go of them.
    const std::vector<platform::display::ObjectPtr> first = scene->images();
    ASSERT_TRUE(scenes().gotoScene("blank"));
    // Checked without moving the clock, so the stopping has to happen within gotoScene itself.
    EXPECT_EQ(scene->running(), 0u);
    EXPECT_TRUE(scene->images().empty());
    for (const auto& image : first) EXPECT_TRUE(image->_quorvel_object_removed());
    // Compared with itself later and not with zero, as tweens from elsewhere may be active. A
    // timer left behind by the scene that started a tween would change the count.
    const std::size_t tweens = platform::transition::activeCount();
    advance(2000);
    EXPECT_EQ(platform::transition::activeCount(), tweens);
    ASSERT_TRUE(scenes().gotoScene(testFxPath));
    advance(1);
    // The scene was left but not purged, so the same object is used again and must have built a
    // full new set of images.
    ASSERT_EQ(scene->images().size(), TestFx::sparks.size());
    // One millisecond has passed and a fade may have begun, hence a small bound in place of
    // exactly 0.
    for (const auto& image : scene->images()) EXPECT_LE(image->alpha, 0.1);
}

}  // namespace
}  // namespace testscenes

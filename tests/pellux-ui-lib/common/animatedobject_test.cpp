/*
 * Tests sprite animations made from registered data, in two kinds: animated objects, such as the
 * bird, and objects that step through an explicit list of frames. The fixture registers its data
 * before each test; the tests then fetch objects through the asset accessors or the factory
 * functions, switch animations by name and read the sheet frame as the clock is advanced. The two
 * kinds differ in ways the tests pin down: an unknown name leaves the bird flying but halts a
 * frame object, and destroying the bird removes its group while a frame object's group stays.
 */
#include <gtest/gtest.h>

#include "pellux-ui-lib/common/animationdata.h"
#include "pellux-ui-lib/common/assets.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/animations/bird.h"

namespace pellux::common {
namespace {

using Frames = std::vector<std::size_t>;

const char* const birdie = "assets/gfx/animation/bird/anim_birdie.png";

class AnimatedObjectTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        support::installSkinImageIndex();
        ui::animations::bird::registerAnimation();
        // Frames a, b, c are the strip's frames 4, 5 and 6; every run takes 300 ms.
        Value named = {{"idle", {{"frames", {2, 7}}, {"time", 200}}}};
        // The names carry the loop mode, as in "abc0" or "abc-2", so a test can build the name
        // from the mode it wants.
        for (const int mode : {0, 2, -1, -2})
            named["abc" + std::to_string(mode)] = {{"frames", {4, 5, 6}}, {"time", 300}, {"loopMode", mode}};
        named["empty"] = {{"frames", Value::array()}, {"time", 300}};
        registerAnimationData("test.frames", {{"sheet", birdie}, {"length", 7}, {"namedAnimations", named}});
        // Frames 2, 3 and 4 at 100 ms each. The total time equals one run, so the completion is
        // due as the run ends.
        registerAnimationData("test.timed", {{"sheet", birdie},
                                             {"length", 7},
                                             {"namedAnimations",
                                              {{"once", {{"startFrame", 2}, {"length", 3}, {"time", 300},
                                                         {"loopMode", 1}, {"totalTime", 300}}}}}});
    }
    // Needs an object that still has its sprite; a sprite of another type would make the cast
    // throw.
    static std::size_t frameOf(const AnimationObject& object) {
        return dynamic_cast<const qvlib::display::sprite::Sprite&>(*object.getSprite()).sheetFrame();
    }
    // The frames shown now and after each further 100 ms.
    static Frames watch(const AnimationObject& object, std::size_t count) {
        // Reads first and advances afterwards, so the first entry is the frame at the time of the
        // call, and the clock ends up count * 100 ms further on.
        Frames shown;
        for (std::size_t i = 0; i < count; ++i, advance(100)) shown.push_back(frameOf(object));
        return shown;
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
};

TEST_F(AnimatedObjectTest, EachAccessorAnnouncesItsModulePathOnce) {
    auto& assets = Assets::getInstance();
    std::vector<Value> announced;
    qvlib::EventListener listener;
    // The handler is stored under the event's name with "Handler" added, and is set before the
    // subscription.
    listener.setHandler("addedAssetHandler", [&](qvlib::EventDispatcher&, const Value& data) { announced.push_back(data); });
    listener.subscribeTo(assets.getDispatcher(), "addedAsset");
    EXPECT_TRUE(assets.getAnimation(ui::animations::bird::modulePath));
    EXPECT_TRUE(assets.getFrameAnimation("test.frames"));
    EXPECT_EQ(announced, (std::vector<Value>{Value::array({"ui.animations.bird"}), Value::array({"test.frames"})}));
}

TEST_F(AnimatedObjectTest, TheBirdFliesFromItsStripAndIdlesOnItsFirstFrame) {
    const auto bird = Assets::getInstance().getAnimation(ui::animations::bird::modulePath);
    ASSERT_TRUE(bird);
    EXPECT_EQ(bird->getSheet()->file(), birdie);
    EXPECT_DOUBLE_EQ(bird->getSprite()->width(), 24);
    EXPECT_EQ(bird->getDisplayGroup()->children().front(), bird->getSprite());
    bool done = false;
    bird->switchAnimation("fly", [&] { done = true; });
    EXPECT_EQ(bird->getCurrentAnimation(), "fly");
    // Seven frames in 800 ms last about 114.3 ms each. Reading at 50, 164.3, 278.6 ms and so on
    // stays clear of the changes, where rounding could show either neighbour; readings eight and
    // nine show the strip starting over.
    Frames shown;
    advance(50);  // watch between the steps of 800 / 7 ms
    for (int step = 0; step < 9; ++step, advance(800.0 / 7)) shown.push_back(frameOf(*bird));
    EXPECT_EQ(shown, (Frames{1, 2, 3, 4, 5, 6, 7, 1, 2}));
    bird->switchAnimation("idle");
    advance(1000);
    EXPECT_EQ(frameOf(*bird), 1u);
    EXPECT_FALSE(done);  // the bird's animations carry no total time
}

TEST_F(AnimatedObjectTest, UnknownNamesAndDestroyedObjectsChangeNothing) {
    const auto bird = Assets::getInstance().getAnimation(ui::animations::bird::modulePath);
    bird->switchAnimation("fly");
    advance(250);
    bird->switchAnimation("dive");  // keeps flying, but can no longer be paused
    EXPECT_EQ(bird->getCurrentAnimation(), "fly");
    bird->stopAnimation();
    advance(250);
    // The stop had no effect after the unknown name: 500 ms of flight at 114.3 ms per frame is the
    // fifth frame, whereas a stop at 250 ms would have left the third.
    EXPECT_EQ(frameOf(*bird), 5u);
    bird->switchAnimation("fly");
    // After a switch to a known name stopping works again, and the bird stays on the first frame.
    bird->stopAnimation();
    advance(250);
    EXPECT_EQ(frameOf(*bird), 1u);

    // Fetched before destroy() so that the group can still be examined afterwards.
    const auto group = bird->getDisplayGroup();
    bird->destroy();
    EXPECT_TRUE(group->_quorvel_object_removed());
    EXPECT_EQ(bird->getSheet(), nullptr);
    bird->switchAnimation("idle");
    // A destroyed object ignores the switch and keeps the last name.
    EXPECT_EQ(bird->getCurrentAnimation(), "fly");
}

TEST_F(AnimatedObjectTest, TheCompletionRunsAfterTheTotalTimeUntilTheObjectIsGone) {
    int calls = 0;
    auto timed = AnimatedObject::createAnimationFromData("test.timed");
    timed->switchAnimation("once", [&] { ++calls; });
    // The readings fall at 0, 100, 200 and 300 ms, and the last frame is held after the single
    // run. By the return the clock stands at 400 ms, past the total time, so the completion has
    // run.
    EXPECT_EQ(watch(*timed, 4), (Frames{2, 3, 4, 4}));
    EXPECT_EQ(calls, 1);

    timed->switchAnimation("once", [&] { ++calls; });
    timed->destroy();  // a destroyed object still completes
    advance(300);
    EXPECT_EQ(calls, 2);

    timed = AnimatedObject::createAnimationFromData("test.timed");
    timed->switchAnimation("once", [&] { ++calls; });
    // Drops the test's only reference before the 300 ms are over.
    timed.reset();  // a freed one does not
    advance(300);
    EXPECT_EQ(calls, 2);

    // Made from a table, the animations carry no total time.
    const auto config = AnimatedObject::createFromConfig(findAnimationData("test.timed"));
    config->switchAnimation("once", [&] { ++calls; });
    // The current config is plain true here, not the animation's table.
    EXPECT_EQ(config->getCurrentConfig(), Value(true));
    advance(300);
    EXPECT_EQ(calls, 2);
}

TEST_F(AnimatedObjectTest, FrameObjectsShowIdlesSecondFrameAndStepByLoopMode) {
    // Mode 0 repeats without end, and 2 plays twice and holds the last frame. Mode -1 goes forward
    // and back once and rests on the first frame, while -2 keeps swinging, showing each end frame
    // once per turn: 4, 5, 6, 5, 4, 5.
    const struct {
        int loopMode;
        Frames shown;  // a, b, c = 4, 5, 6
    } cases[] = {
        {0, {4, 5, 6, 4, 5, 6, 4, 5}},
        {2, {4, 5, 6, 4, 5, 6, 6, 6}},
        {-1, {4, 5, 6, 5, 4, 4, 4, 4}},
        {-2, {4, 5, 6, 5, 4, 5, 6, 5, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loopMode);
        // A new object per case, so that no frame or direction carries over from the mode before.
        const auto object = Assets::getInstance().getFrameAnimation("test.frames");
        ASSERT_TRUE(object);
        EXPECT_EQ(frameOf(*object), 7u);  // idle's second frame, no timer yet
        advance(1000);
        EXPECT_EQ(frameOf(*object), 7u);
        object->switchAnimation("abc" + std::to_string(c.loopMode));
        EXPECT_EQ(watch(*object, c.shown.size()), c.shown);
    }
}

TEST_F(AnimatedObjectTest, FrameObjectsRestartForwardAndStopOnSwitchOrDestroy) {
    const auto object = Assets::getInstance().getFrameAnimation("test.frames");
    object->switchAnimation("abc-2");
    // Frame c shows at 200 ms and b again at 300, so the switch comes while the object runs
    // backwards. The next animation must still begin forward from its first frame.
    advance(350);  // c, then moving back to b
    object->switchAnimation("abc-1");
    EXPECT_EQ(watch(*object, 7), (Frames{4, 5, 6, 5, 4, 4, 4}));

    object->switchAnimation("abc0");
    advance(100);
    object->switchAnimation("missing");  // stops where it is
    advance(500);
    EXPECT_EQ(frameOf(*object), 5u);
    {
        // Lives for this one switch, so the message can't stem from an earlier step.
        support::LogRecorder recorder;
        object->switchAnimation("empty");
        EXPECT_TRUE(recorder.has("Frame animation has no frames"));
    }

    object->switchAnimation("abc0");
    const auto group = object->getDisplayGroup();
    // Group and sprite are taken before destroy() to see what becomes of each.
    const auto sprite = object->getSprite();
    object->destroy();
    advance(500);
    // Frame 4 is where "abc0" began; with its timer still running, 500 ms would have moved it on
    // to 6.
    EXPECT_EQ(frameOf(*object), 4u);
    EXPECT_FALSE(group->_quorvel_object_removed());  // stays, empty
    EXPECT_EQ(group->numChildren(), 0u);
    EXPECT_TRUE(sprite->_quorvel_object_removed());

    // A running object that is freed, or whose group is removed, steps no more.
    auto freed = Assets::getInstance().getFrameAnimation("test.frames");
    freed->switchAnimation("abc0");
    // The sprite is held on its own, since the object can't be asked for its frame once it is
    // freed.
    const auto freedSprite = freed->getSprite();
    freed.reset();
    advance(500);
    EXPECT_EQ(dynamic_cast<const qvlib::display::sprite::Sprite&>(*freedSprite).sheetFrame(), 4u);
    const auto removed = Assets::getInstance().getFrameAnimation("test.frames");
    removed->switchAnimation("abc0");
    removed->getDisplayGroup()->removeSelf();
    advance(500);
    EXPECT_EQ(frameOf(*removed), 4u);
}

TEST_F(AnimatedObjectTest, UnknownDataIsLoggedAndMakesNothing) {
    // Set up before the lookups so that it catches what they log; both must return null rather
    // than an empty object.
    support::LogRecorder recorder;
    EXPECT_EQ(Assets::getInstance().getAnimation("ui.animations.none"), nullptr);
    EXPECT_EQ(Assets::getInstance().getFrameAnimation("ui.animations.none"), nullptr);
    EXPECT_TRUE(recorder.has("Unknown animation data module ui.animations.none"));
}

}  // namespace
}  // namespace pellux::common

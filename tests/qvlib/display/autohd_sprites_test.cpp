/*
 * Takes sprites through their life: a sheet is cut into frames, a set picks a range of them and
 * names runs within it, and a sprite shows one frame at a time. Frame numbers count from 1 at each
 * level, so the tests compare the frame within the run with the frame on the sheet. Playing
 * follows the Runtime clock, which the tests advance by hand. The last tests cover refused sheets
 * and the count of living sprites.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"

namespace {

using qvlib::display::AutoHD;

const std::string birdie = "assets/gfx/animation/bird/anim_birdie.png";
const std::string glow = "assets/gfx/hud/topbar/moneybar_glow.png";

class AutoHDSpritesTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        support::installSkinImageIndex();
        // Outside a debug build a refused sheet comes back as null; in a debug build the same call
        // throws.
        qvlib::logging::DebugLogger::getInstance().setDebugBuild(false);
    }
    AutoHD& hd() { return AutoHD::getInstance(); }
};

TEST_F(AutoHDSpritesTest, SetsKeepTheirFrameOrderAndNamedRuns) {
    // File name and folder may be given apart; they are joined with a slash.
    const auto sheet = hd().newSpriteSheet("anim_birdie.png", "assets/gfx/animation/bird", 40, 30);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->file(), birdie);
    // Starts at sheet frame 3 and takes 4 frames.
    const auto set = hd().newSpriteSet(sheet, 3, 4);
    EXPECT_EQ(set->frames(), (std::vector<std::size_t>{3, 4, 5, 6}));
    // The start counts within the set, not on the sheet: frame 2 of the set is sheet frame 4, so
    // the run covers sheet frames 4 and 5.
    set->add("flap", 2, 2);

    const auto sprite = hd().newSprite(set);
    EXPECT_EQ(sprite->sheetFrame(), 3u);
    EXPECT_DOUBLE_EQ(sprite->width(), 40);
    sprite->prepare("flap");
    EXPECT_EQ(sprite->sheetFrame(), 4u);
    sprite->setFrame(2);
    EXPECT_EQ(sprite->sheetFrame(), 5u);
    sprite->setFrame(3);  // beyond the run: ignored
    EXPECT_EQ(sprite->currentFrame(), 2u);
    // An unknown name falls back to the whole set, which begins at sheet frame 3.
    sprite->prepare("unknown");
    EXPECT_EQ(sprite->sheetFrame(), 3u);
}

// The frames a played run of three frames in 300 ms shows, one every 100 ms from the start.
TEST_F(AutoHDSpritesTest, PlayedRunsStepByTheirLoopModeOnTheRuntimeClock) {
    using Frames = std::vector<std::size_t>;
    // Mode 0 repeats without end, and 2 plays the run twice and then holds the last frame. Mode -1
    // goes forward and back once and rests on the first frame, while -2 keeps swinging. The frames
    // at the turns are shown once, not twice: 1, 2, 3, 2, 1, 2.
    const struct {
        int loopMode;
        Frames shown;
    } cases[] = {
        {0, {1, 2, 3, 1, 2, 3, 1, 2}},
        {2, {1, 2, 3, 1, 2, 3, 3, 3}},
        {-1, {1, 2, 3, 2, 1, 1, 1, 1}},
        {-2, {1, 2, 3, 2, 1, 2, 3, 2}},
    };
    auto& runtime = platform::runtime::Runtime::getInstance();
    const auto set = hd().newSpriteSet(hd().newSpriteSheet(birdie, {}, 24, 24), 1, 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loopMode);
        // Adding a run under a name already in use replaces it, so one set serves all cases.
        set->add("run", 1, 3, 300, c.loopMode);
        const auto sprite = hd().newSprite(set);
        sprite->prepare("run");
        sprite->play();
        Frames shown;
        // The frame is read before each advance, so the first entry is the one shown at time 0.
        for (std::size_t i = 0; i < c.shown.size(); ++i, runtime.advance(100)) shown.push_back(sprite->sheetFrame());
        EXPECT_EQ(shown, c.shown);
        sprite->removeSelf();
    }
}

TEST_F(AutoHDSpritesTest, PauseHoldsTheFrameAndRemovalOrPrepareEndsThePlaying) {
    auto& runtime = platform::runtime::Runtime::getInstance();
    const auto set = hd().newSpriteSet(hd().newSpriteSheet(birdie, {}, 24, 24), 1, 7);
    // 700 ms over 7 frames is 100 ms each; after 250 ms frame 3 is half over.
    set->add("fly", 1, 7, 700, 0);
    set->add("still", 1, 1, 150, 1);
    const auto sprite = hd().newSprite(set);
    sprite->prepare("fly");
    sprite->play();
    runtime.advance(250);
    EXPECT_EQ(sprite->sheetFrame(), 3u);
    sprite->pause();
    runtime.advance(1000);
    EXPECT_EQ(sprite->sheetFrame(), 3u);
    sprite->play();  // resumes with the 50 ms left of the step
    runtime.advance(60);
    EXPECT_EQ(sprite->sheetFrame(), 4u);

    // Must end the earlier run as well: were "fly" still stepping, the frame would have moved on
    // during the second that follows.
    sprite->prepare("still");
    sprite->play();
    runtime.advance(1000);
    EXPECT_EQ(sprite->sheetFrame(), 1u);

    sprite->prepare("fly");
    sprite->play();
    // The test still holds the sprite, so it can check that the clock no longer moves a removed
    // one.
    sprite->removeSelf();
    runtime.advance(1000);
    EXPECT_EQ(sprite->sheetFrame(), 1u);
}

TEST_F(AutoHDSpritesTest, FrameSizeComesFromTheIndexWhenNotGiven) {
    const auto entry = hd().getImageData(glow);
    // No size is given, so both measures have to come from the index entry.
    const auto sheet = hd().newSpriteSheet(glow);
    ASSERT_TRUE(sheet);
    EXPECT_DOUBLE_EQ(sheet->frameWidth(), entry["frameWidth"].get<double>());
    EXPECT_DOUBLE_EQ(sheet->frameHeight(), entry["frameHeight"].get<double>());
}

TEST_F(AutoHDSpritesTest, SheetWithoutSizeOrWithoutOneDotIsRefused) {
    EXPECT_EQ(hd().newSpriteSheet("assets/gfx/none.png"), nullptr);
    // Two dots or none are refused even with a size given.
    EXPECT_EQ(hd().newSpriteSheet("assets/gfx/anim.v2.png", {}, 10, 10), nullptr);
    EXPECT_EQ(hd().newSpriteSheet("assets/gfx/anim", {}, 10, 10), nullptr);
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
    EXPECT_THROW(hd().newSpriteSheet("assets/gfx/none.png"), qvlib::logging::LoggerError);
}

TEST_F(AutoHDSpritesTest, SpritesCountUntilRemovedOnceAlsoInsideAGroup) {
    const auto set = hd().newSpriteSet(hd().newSpriteSheet(birdie, {}, 40, 30), 1, 7);
    auto alone = hd().newSprite(set);
    auto group = platform::display::Group::create();
    auto inside = hd().newSprite(set);
    group->insert(inside);
    EXPECT_EQ(hd().spriteCount(), 2);
    EXPECT_TRUE(std::get<bool>(alone->tags.at("isSprite")));
    EXPECT_DOUBLE_EQ(alone->xScale, 1);  // the skin runs at one resolution

    alone->removeSelf();
    // The repeated removal must not count again, or the sprite in the group would be missing from
    // the total.
    alone->removeSelf();
    EXPECT_EQ(hd().spriteCount(), 1);
    EXPECT_TRUE(alone->removed());
    // Removing the group also removes the sprite inside it, and the count follows without a call
    // on the sprite itself.
    group->removeSelf();
    EXPECT_EQ(hd().spriteCount(), 0);
    EXPECT_TRUE(inside->removed());
    EXPECT_EQ(inside->tags.count("isImage"), 0u);
}

}  // namespace

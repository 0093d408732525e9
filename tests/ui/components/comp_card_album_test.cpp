/*
 * Drives a CompCardAlbum through its picture job, its fade and its tap detection, with time
 * passing only through the Runtime's advance(). The fixture loads a model with one card template,
 * creates the item in a group of its own, enters it and records its click events. Tests resume the
 * picture job by hand to look at each pause, or run it to the end with load(), and then advance
 * the clock to move a fade or a touch along.
 */
#include "ui/components/comp_card_album.h"

#include <gtest/gtest.h>

#include "game/usermanager.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "ui/host_screen_fixture.h"

namespace ui::components {
namespace {

using platform::display::TouchPhase;
using platform::runtime::Runtime;

class CompCardAlbumTest : public ui_tests::HostScreenTest {
protected:
    void SetUp() override {
        HostScreenTest::SetUp();
        Value model = PlayerStateTest::model();
        model["card_templates"] = {{{"id", "elf"}, {"image", "cards/elf.png"}, {"evolutionLevel", "ES1"}}};
        loadModel(model);
        // With an empty list the elf card starts out unknown, which the black-and-white picture
        // test relies on.
        game::UserManager::getInstance().updateUser(std::make_shared<Value>(Value{{"knownCards", Value::array()}}));
        holder_ = platform::display::Group::create(&platform::display::Stage::getInstance().root());
        item_ = CompCardAlbum::create({.parent = holder_, .yieldAllowed = true});
        ASSERT_TRUE(item_);
        // The item hears touches only between enter() and exit(), so the tap test needs this call.
        item_->enter();
        clicks_.setHandler("albumCardClickedHandler", [this](qvlib::EventDispatcher&, const Value& data) {
            // A payload without cardData is recorded as null, which the comparison with card in
            // the tap test would catch.
            clicked.push_back(data.value("cardData", Value()));
        });
        item_->addEventListener("albumCardClicked", clicks_);
    }
    void TearDown() override {
        // The stage root is shared, so the holder takes the item off it before the base class
        // tears down.
        holder_->removeSelf();
        HostScreenTest::TearDown();
    }
    // Runs the card's picture job to its end; the number of turns it took.
    int load(bool animate) {
        qvlib::utils::Coroutine job = item_->setCardData(card, animate);
        // Counts the resumes that returned true; one that returns false ends the loop uncounted.
        int turns = 0;
        while (!job.isDead() && job.resume()) ++turns;
        return turns;
    }
    // Hands the event straight to the item's view, stamped with the Runtime's current time, so
    // what a test advances between two calls is the length of the touch.
    void touch(TouchPhase phase, double x, double y) {
        platform::display::TouchEvent event;
        event.phase = phase;
        event.x = x;
        event.y = y;
        event.time = Runtime::getInstance().getTimer();
        event.target = item_->getViewObject();
        item_->getViewObject()->dispatchTouch(event);
    }

    const Value card = {{"card_template_id", "elf"}, {"image", "cards/elf.png"}};
    platform::display::GroupPtr holder_;
    std::shared_ptr<CompCardAlbum> item_;
    qvlib::EventListener clicks_;
    std::vector<Value> clicked;
};

TEST_F(CompCardAlbumTest, ThePictureIsBuiltInTwoPausesAndFadesIn) {
    qvlib::utils::Coroutine job = item_->setCardData(card, true);
    ASSERT_TRUE(job.resume());
    EXPECT_FALSE(item_->hasPicture()) << "after the first pause the black box shows";
    ASSERT_TRUE(job.resume());
    EXPECT_TRUE(item_->hasPicture());
    EXPECT_FALSE(item_->isPictureShown()) << "after the second the picture is built but hidden";
    EXPECT_EQ(item_->pictureAlpha(), 0);
    // This resume still returns true although the job is dead afterwards, which is why the loops
    // elsewhere ask isDead() before they resume again.
    ASSERT_TRUE(job.resume());
    EXPECT_TRUE(job.isDead());
    EXPECT_TRUE(item_->isPictureShown());
    Runtime::getInstance().advance(CompCardAlbum::fadeMs / 2);
    EXPECT_GT(item_->pictureAlpha(), 0);
    EXPECT_LT(item_->pictureAlpha(), 1);
    // By now one and a half fades have passed, so the alpha must have reached exactly 1 and not
    // merely come close.
    Runtime::getInstance().advance(CompCardAlbum::fadeMs);
    EXPECT_EQ(item_->pictureAlpha(), 1);
    EXPECT_EQ(item_->getCardData(), card);
}

TEST_F(CompCardAlbumTest, ANewCardDuringTheFadeFadesInFromTransparentAndShowsAtOnceWithoutAFade) {
    load(true);
    Runtime::getInstance().advance(CompCardAlbum::fadeMs / 2);
    const Value other = {{"card_template_id", "orc"}, {"image", "cards/orc.png"}};
    qvlib::utils::Coroutine job = item_->setCardData(other, true);
    while (!job.isDead() && job.resume()) {
    }
    // Had the first fade gone on with the new picture, a steady one would stand near 0.6 here,
    // half plus a tenth; the new card's own fade has run only a tenth.
    Runtime::getInstance().advance(CompCardAlbum::fadeMs / 10);
    EXPECT_LT(item_->pictureAlpha(), 0.5) << "the first card's fade stopped with its picture";

    // The second card's fade is still running at this point, so a picture set without animation
    // also has to end it to be opaque.
    qvlib::utils::Coroutine still = item_->setCardData(card, false);
    while (!still.isDead() && still.resume()) {
    }
    Runtime::getInstance().advance(CompCardAlbum::fadeMs / 10);
    EXPECT_EQ(item_->pictureAlpha(), 1);
}

TEST_F(CompCardAlbumTest, AnUnknownCardIsBlackAndWhiteUntilTheNextUpdateAfterThePlayerKnowsIt) {
    load(false);
    // The suffix goes in before the extension: cards/elf.png becomes elf_thumbsw.png while unknown
    // and elf_thumb.png once known.
    EXPECT_EQ(item_->pictureName(), "cards/elf_thumbsw.png");
    EXPECT_EQ(item_->pictureAlpha(), 1) << "without the fade the picture shows at once";
    game::UserManager::getInstance().addKnownCard("elf");
    EXPECT_EQ(item_->pictureName(), "cards/elf_thumbsw.png");
    item_->update();
    EXPECT_EQ(item_->pictureName(), "cards/elf_thumb.png");
}

TEST_F(CompCardAlbumTest, ExitDuringTheFadeLeavesThePictureOpaque) {
    load(true);
    Runtime::getInstance().advance(100);
    // Leaving finishes the fade instead of freezing it: the alpha jumps to 1, and a further full
    // fade time must not move it.
    item_->exit();
    EXPECT_EQ(item_->pictureAlpha(), 1);
    Runtime::getInstance().advance(CompCardAlbum::fadeMs);
    EXPECT_EQ(item_->pictureAlpha(), 1);
}

TEST_F(CompCardAlbumTest, OnlyAShortStillTouchIsATap) {
    load(false);
    struct Case {
        const char* name;
        double heldMs;
        double moveOut;  // how far the touch moves away before it comes back
        TouchPhase end;
        std::size_t clicks;
    };
    // Both limits are exclusive: 149 ms and 7.9 points still make a tap, 150 ms or 8 points don't.
    // A cancelled touch counts like an ended one.
    const Case cases[] = {
        {"short and still", 149, 0, TouchPhase::ended, 1},
        {"cancelled short and still", 149, 0, TouchPhase::cancelled, 1},
        {"held 150 ms", 150, 0, TouchPhase::ended, 0},
        {"moved 7.9 points", 50, 7.9, TouchPhase::ended, 1},
        {"moved 8 points and back", 50, 8, TouchPhase::ended, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicked.clear();
        touch(TouchPhase::began, 100, 100);
        touch(TouchPhase::moved, 100 + c.moveOut, 100);
        // The finger is back at its start before it lifts, so the 8-point case is refused for the
        // distance it reached on the way, not for where it ended.
        touch(TouchPhase::moved, 100, 100);
        Runtime::getInstance().advance(c.heldMs);
        touch(c.end, 100, 100);
        ASSERT_EQ(clicked.size(), c.clicks);
        if (c.clicks) {
            EXPECT_EQ(clicked[0], card);
        }
    }
    item_->exit();
    clicked.clear();
    // This touch would be a tap on an entered item, as it is short and still.
    touch(TouchPhase::began, 100, 100);
    touch(TouchPhase::ended, 100, 100);
    EXPECT_TRUE(clicked.empty()) << "an exited item hears no touches";
}

}  // namespace
}  // namespace ui::components

/*
 * Plays small animation documents through the player on a simulated clock and checks what is on
 * the stage at chosen moments. A play goes from create and load to start, which binds display
 * objects into the document's named slots, and ends in the finish frame with one callback, after
 * which the objects return to their old parent. Stop takes the same end early, while exit leaves
 * without the callback. The fixture owns the object that is lent to the slots and counts the
 * callbacks, so most tests finish by comparing both with their expected state.
 */
#include "ui/components/comp_anim_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using platform::display::Group;
using platform::display::ObjectPtr;
using platform::display::Stage;
using platform::runtime::Runtime;
using ui::components::CompAnimPlayer;
using util::gfxutil::ContentArea;

// A picture visible from 0 to 800 ms and a 100 x 100 slot "card" visible from 500 ms to the end;
// the slot grows to twice its size in the first 400 ms and moves 50 to the right from 200 to 500 ms.
Value twoImageDocument() {
    // Images are numbered from 1 in the order of the list, and tweens and templates refer to them
    // by that number, so id 2 is the slot; a parentid of 0 means no parent image. The two tweens
    // are listed out of time order on purpose of the data: the one at 200 ms stands before the one
    // at 0. The finish entries follow the order of the images and repeat the values the tweens end
    // on.
    return {{"id", "two_images"},
            {"duration", 1000},
            {"images",
             {{{"type", "image"}, {"src", "assets/gfx/hud/icons/badge.png"}, {"parentid", 0},
               {"startVisibility", 0}, {"endVisibility", 800}, {"x", -40}, {"y", 0}},
              {{"type", "template"}, {"width", 100}, {"height", 100}, {"parentid", 0},
               {"startVisibility", 500}, {"endVisibility", 1000}, {"x", 0}, {"y", 0}}}},
            {"tweens",
             {{{"id", 2}, {"timestamp", 200}, {"params", {{"time", 300}, {"x", 50}}}},
              {{"id", 2}, {"timestamp", 0}, {"params", {{"time", 400}, {"xScale", 2}, {"yScale", 2}}}}}},
            {"finish",
             {{{"alpha", 1}, {"x", -40}, {"y", 0}, {"xScale", 1}, {"yScale", 1}},
              {{"alpha", 1}, {"x", 50}, {"y", 0}, {"xScale", 2}, {"yScale", 2}}}},
            {"templates", {{"card", 2}}}};
}

// Lends one half-transparent rectangle to the player and knows exactly how it stood before. Its
// position and its alpha of 0.5 differ from the values the document sets, so an object that was
// not restored is noticed.
class CompAnimPlayerTest : public support::GameTest {
protected:
    // Some tests call this again for each case, so it rebuilds holder and object completely. It
    // leaves the callback counter alone, and those tests set it to 0 themselves.
    void SetUp() override {
        GameTest::SetUp();
        holder = Group::create(&stage());
        holder->x = 100;
        holder->y = 120;
        object = platform::display::newRect(holder.get(), 0, 0, 50, 20);
        object->x = 10;
        object->y = 20;
        object->alpha = 0.5;
    }
    Group& stage() { return Stage::getInstance().root(); }
    void advance(double ms) { Runtime::getInstance().advance(ms); }

    // A loaded player at the stage's centre.
    std::shared_ptr<CompAnimPlayer> player(Value options) {
        // The options are taken by value so that the default document can be added without
        // touching the caller's. A test that passes "anim_src", as a document or as a path, keeps
        // its own.
        if (!options.contains("anim_src")) options["anim_src"] = twoImageDocument();
        auto made = CompAnimPlayer::create(options, &stage());
        made->getViewObject()->x = 160;
        made->getViewObject()->y = 240;
        made->load();
        return made;
    }
    std::function<void()> count() {
        return [this] { ++called; };
    }
    // The area comes as an optional, and value() throws for an object without one, so the test
    // fails there instead of comparing made-up numbers.
    static ContentArea area(const ObjectPtr& object) { return util::gfxutil::getContentArea(object).value(); }
    // The values are those given in SetUp. The parent is compared first, since x and y mean
    // nothing in another parent's coordinates.
    void expectGivenBack() const {
        EXPECT_EQ(object->parent(), holder.get());
        EXPECT_DOUBLE_EQ(object->x, 10);
        EXPECT_DOUBLE_EQ(object->y, 20);
        EXPECT_DOUBLE_EQ(object->xScale, 1);
        EXPECT_DOUBLE_EQ(object->alpha, 0.5);
    }

    std::shared_ptr<Group> holder;
    ObjectPtr object;
    int called = 0;
};

// Every time in the document is multiplied by the speed, so a larger speed plays more slowly. At
// 1.2 the slot appears at 500 × 1.2 = 600 ms, the picture goes at 800 × 1.2 = 960 ms and the end
// comes at 1200 ms. The clock stops one millisecond before and after each of these.
TEST_F(CompAnimPlayerTest, VisibilityWindowsAndTheEndFollowTheSpeed) {
    const auto played = player({{"speed", 1.2}});
    EXPECT_DOUBLE_EQ(played->getLength(), 1200);
    played->start(count(), {{"card", object}});
    const auto picture = played->getImage(1), slot = played->getImage(2);
    EXPECT_TRUE(picture->isVisible);
    EXPECT_FALSE(slot->isVisible);
    advance(599);
    EXPECT_FALSE(slot->isVisible);
    advance(2);
    EXPECT_TRUE(slot->isVisible);
    advance(358);  // 959
    EXPECT_TRUE(picture->isVisible);
    advance(2);
    EXPECT_FALSE(picture->isVisible);
    advance(238);  // 1199
    EXPECT_EQ(called, 0);
    advance(2);
    EXPECT_EQ(called, 1);
    // The finish frame: the picture's window ended before the duration, the slot's did not.
    EXPECT_FALSE(picture->isVisible);
    EXPECT_TRUE(slot->isVisible);
    EXPECT_DOUBLE_EQ(slot->x, 50);
    EXPECT_DOUBLE_EQ(slot->xScale, 2);
    expectGivenBack();
}

TEST_F(CompAnimPlayerTest, TweensStartAtTheirTimestampAndLastTheirTimeBothScaled) {
    const auto played = player(Value::object());  // the default speed 1.15
    played->start(count(), {{"card", object}});
    const auto slot = played->getImage(2);
    // The move begins at 200 × 1.15 = 230 ms and lasts 300 × 1.15 = 345 ms, so at 225 ms the slot
    // has not moved yet.
    advance(225);
    EXPECT_DOUBLE_EQ(slot->x, 0);
    advance(175);  // 400: halfway through 230 .. 575
    EXPECT_NEAR(slot->x, 25, 3);
    advance(160);  // 560: an unscaled tween would have ended at 500
    EXPECT_LT(slot->x, 50);
    advance(40);
    EXPECT_DOUBLE_EQ(slot->x, 50);
    // At 600 ms the tweens are over but the play is not: its length is 1000 × 1.15 = 1150 ms, and
    // the callback waits for that.
    EXPECT_EQ(called, 0);
}

TEST_F(CompAnimPlayerTest, ALoopRestartsWithoutTheCallbackUntilStopped) {
    const auto played = player({{"speed", 1}});
    played->start(count(), {{"card", object}}, true);
    const auto slot = played->getImage(2);
    // This is 100 ms into the second round. The slot is hidden again and its move, which starts at
    // 200 ms, has not begun, so x is back near 0.
    advance(1100);
    EXPECT_FALSE(slot->isVisible);  // the start frame again: the slot shows from 500 ms
    EXPECT_LT(slot->x, 1);
    EXPECT_EQ(object->parent(), played->getImage(2)->children().front().get());  // still bound
    advance(2000);
    EXPECT_EQ(called, 0);
    // Stopping is what ends a loop: it sets the finish frame, calls back once and returns the
    // object. The 2000 ms that follow show that no further round or callback is still due.
    played->stop();
    EXPECT_EQ(called, 1);
    EXPECT_DOUBLE_EQ(slot->x, 50);
    expectGivenBack();
    advance(2000);
    EXPECT_EQ(called, 1);
}

TEST_F(CompAnimPlayerTest, StopEndsInTheFinishFrameAndExitGivesBackWithoutTheCallback) {
    struct Case {
        const char* name;
        Value options;
        bool exits;        // exit instead of stop
        bool givenBack;    // the object is back in its place afterwards
        int callbacks;
    };
    // With "autoClearTemplates" off, a stop leaves the object in its slot, but an exit returns it
    // all the same. With "ignoreTemplatesMemento" on, an exit does not put it back. Neither option
    // affects the callback, which comes from stop and not from exit.
    const Case cases[] = {
        {"stop", {{"speed", 1}}, false, true, 1},
        {"stop keeping the slots", {{"speed", 1}, {"autoClearTemplates", false}}, false, false, 1},
        {"exit", {{"speed", 1}, {"autoClearTemplates", false}}, true, true, 0},
        {"exit ignoring the mementos", {{"speed", 1}, {"ignoreTemplatesMemento", true}}, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // a fresh process state, holder and object per case
        called = 0;
        const auto played = player(c.options);
        played->start(count(), {{"card", object}});
        advance(300);
        c.exits ? played->exit() : played->stop();
        EXPECT_EQ(called, c.callbacks);
        if (c.givenBack) {
            expectGivenBack();
        } else {
            EXPECT_NE(object->parent(), holder.get());
        }
        if (!c.exits) {
            // At 300 ms the move was only a third of the way through, so an x of 50 shows that
            // stop jumps to the finish frame and does not freeze the picture.
            EXPECT_DOUBLE_EQ(played->getImage(2)->x, 50);
        }
        advance(2000);
        EXPECT_EQ(called, c.callbacks);
        // An interrupted play must leave no timer behind. One left over could end the play a
        // second time later on.
        EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
        if (!c.givenBack && !c.exits) {
            // An object kept in its slot after a stop is still remembered, so clearing the slots
            // by hand returns it to the same place and look.
            played->clearTemplates();
            expectGivenBack();
        }
    }
}

TEST_F(CompAnimPlayerTest, AGroupGivenBackStandsWhereItStood) {
    // A group whose content stands round its origin, as a card does in its slot.
    const auto group = Group::create(holder.get());
    // The rectangle reaches from -30 to 30 and from -40 to 40, so the group's origin lies in the
    // middle of its content. Comparing the bounds, not just x and y, shows a shift that such a
    // group would suffer if it were returned by a corner.
    platform::display::newRect(group.get(), -30, -40, 60, 80);
    group->x = 10;
    const auto before = group->contentBounds();
    const auto played = player({{"speed", 1}});
    played->start(count(), {{"card", group}});
    advance(2000);
    ASSERT_EQ(group->parent(), holder.get());
    const auto after = group->contentBounds();
    EXPECT_DOUBLE_EQ(after.xMin, before.xMin);
    EXPECT_DOUBLE_EQ(after.yMin, before.yMin);
    EXPECT_DOUBLE_EQ(after.xMax, before.xMax);
}

TEST_F(CompAnimPlayerTest, EachBindingModePlacesTheObject) {
    // The object's area before: 50 x 20 around (110, 140).
    enum class Mode { snap, easeIn, relative };
    for (const Mode mode : {Mode::snap, Mode::easeIn, Mode::relative}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SetUp();  // a fresh process state, holder and object per case
        called = 0;
        // Easing in is chosen for each binding, while "relativeToTemplate" is an option of the
        // whole player.
        const auto played = player({{"speed", 1}, {"relativeToTemplate", mode == Mode::relative}});
        CompAnimPlayer::Binding binding(object);
        binding.easeIn = mode == Mode::easeIn;
        // Sets the first frame without starting the clock, so the placement can be measured before
        // any tween has moved it.
        played->setStartFrame({{"card", binding}});
        const auto slot = played->getImage(2);
        const ContentArea placed = area(object), box = area(slot->children().front());
        EXPECT_EQ(object->parent(), slot->children().front().get());
        EXPECT_TRUE(object->isVisible);
        // The object is stretched from 50 x 20 to the slot's 100 x 100, so its proportions are not
        // kept.
        if (mode == Mode::snap) {
            // Into the slot at the player's centre, covering the slot's box.
            EXPECT_NEAR(placed.x, 160, 1e-9);
            EXPECT_NEAR(placed.y, 240, 1e-9);
            EXPECT_NEAR(placed.dx, 100, 1e-9);
            EXPECT_NEAR(placed.dy, 100, 1e-9);
        } else {
            // Where it stood, at its size; the slot (or the whole play) took its size.
            EXPECT_NEAR(placed.x, 110, 1e-9);
            EXPECT_NEAR(placed.y, 140, 1e-9);
            EXPECT_NEAR(placed.dx, 50, 1e-9);
            EXPECT_NEAR(placed.dy, 20, 1e-9);
            EXPECT_NEAR(box.dx, 50, 1e-9);
            EXPECT_NEAR(box.dy, 20, 1e-9);
        }
        if (mode == Mode::relative) {
            // Here the whole player is moved and scaled to bring the slot to the object: 50 / 100
            // gives a scale of 0.5, and the slot's centre lands on 110.
            EXPECT_NEAR(box.x, 110, 1e-9);
            EXPECT_NEAR(played->getViewObject()->xScale, 0.5, 1e-9);
        } else {
            // Without the relative option the slot stays at the player's centre, also when easing
            // in, where the object starts away from it at 110.
            EXPECT_NEAR(box.x, 160, 1e-9);
        }
        // No bindings are passed this time, so the play has to go on with those from the start
        // frame and return the object at its end.
        played->start(count());
        advance(1100);
        EXPECT_EQ(called, 1);
        expectGivenBack();
    }
}

TEST_F(CompAnimPlayerTest, EaseOutCarriesTheObjectToItsTargetForThatPlayOnly) {
    const Value document = twoImageDocument();
    // The target is a centre of (200, 300) with a size of 50 x 150. Its proportions differ from
    // the slot's 100 x 100, so width and height must be scaled separately, by 0.5 and 1.5.
    const ContentArea target{200, 300, 50, 150};
    const auto playTwice = [&](const std::shared_ptr<CompAnimPlayer>& played) {
        CompAnimPlayer::Binding binding(object);
        binding.easeOut = target;
        played->start(count(), {{"card", binding}});
        // At 900 ms the finish frame has not been set yet, so the values below come from the
        // tweens alone. After another 200 ms the same place is checked again as the finish frame.
        advance(900);  // the retargeted tweens have ended
        ContentArea before = area(played->getImage(2)->children().front());
        EXPECT_NEAR(before.x, 200, 1e-6);
        EXPECT_NEAR(before.dy, 150, 1e-6);
        advance(200);
        const ContentArea slot = area(played->getImage(2)->children().front());
        EXPECT_NEAR(slot.x, 200, 1e-9);
        EXPECT_NEAR(slot.y, 300, 1e-9);
        EXPECT_NEAR(slot.dx, 50, 1e-9);
        EXPECT_NEAR(slot.dy, 150, 1e-9);
        // Played again without easeOut, it ends where the document says.
        played->start(count(), {{"card", object}});
        advance(1100);
        EXPECT_DOUBLE_EQ(played->getImage(2)->x, 50);
        EXPECT_DOUBLE_EQ(played->getImage(2)->xScale, 2);
    };
    playTwice(player({{"speed", 1}, {"anim_src", document}}));
    // A second player of the same record, without easeOut, also ends where the document says.
    const auto second = player({{"speed", 1}, {"anim_src", document}});
    second->start(count(), {{"card", object}});
    advance(1100);
    EXPECT_DOUBLE_EQ(second->getImage(2)->x, 50);
    EXPECT_DOUBLE_EQ(second->getImage(2)->yScale, 2);
    // Two plays of the first player and one of the second make three callbacks.
    EXPECT_EQ(called, 3);
}

TEST_F(CompAnimPlayerTest, PausedMotionKeepsTheVisibilityAndTheEndOnTime) {
    const auto played = player({{"speed", 1}});
    played->start(count(), {{"card", object}});
    advance(300);
    played->pause();
    const double x = played->getImage(2)->x;
    advance(300);
    // Pausing holds the tweens only. At 600 ms x has not changed, yet the slot, due at 500 ms, has
    // become visible.
    EXPECT_DOUBLE_EQ(played->getImage(2)->x, x);
    EXPECT_TRUE(played->getImage(2)->isVisible);
    played->resume();
    // Brings the total to 300 + 300 + 401 = 1001 ms: the pause has not put off the end of the
    // play.
    advance(401);
    EXPECT_EQ(called, 1);
}

TEST_F(CompAnimPlayerTest, MissingBindingsAreWarnedAndThePlayGoesOn) {
    support::LogRecorder log;
    const auto played = player({{"speed", 1}});
    // The list names picture files only; the slot has no source and does not appear in it.
    EXPECT_EQ(played->getImageList(), std::vector<std::string>{"assets/gfx/hud/icons/badge.png"});
    played->start(count());
    EXPECT_TRUE(log.has("NOT TEMPLATES GIVEN WHEN NEEDED"));
    EXPECT_TRUE(log.has("THIS TEMPLATE WILL NOT BE SET IN THE ANIMATION: card"));
    advance(1001);
    EXPECT_EQ(called, 1);
}

TEST_F(CompAnimPlayerTest, AnUnusableDocumentDrawsNothingAndStillCallsBack) {
    namespace fs = std::filesystem;
    auto& files = platform::files::Files::getInstance();
    const fs::path resources = files.root(platform::files::BaseDir::temporary) / "res";
    fs::create_directories(resources / "assets_kestrune/animations");
    // This file sits under "assets_kestrune" and is asked for below as
    // "assets/animations/broken.json", so the case also depends on that path being mapped to this
    // folder.
    std::ofstream(resources / "assets_kestrune/animations/broken.json") << "{\"duration\": ";
    // A complete, playable document outside the animation folder. When it is turned down, the
    // reason is its path and not its content.
    std::ofstream(resources / "outside.json") << twoImageDocument().dump();
    files.setRoot(platform::files::BaseDir::resources, resources);
    Value laterParent = twoImageDocument();
    // Makes the first image a child of the second. Parents are looked up while the list is built
    // in order, so a parent that comes later cannot be found.
    laterParent["images"][0]["parentid"] = 2;
    Value noDuration = twoImageDocument();
    noDuration.erase("duration");
    const std::pair<Value, const char*> cases[] = {
        {noDuration, "has no duration"},
        {laterParent, "COULD NOT FIND PARENT DISPLAY OBJECT"},
        {"assets/animations/missing.json", "cannot be read"},
        {"assets/animations/broken.json", "is not JSON"},
        {"assets/animations/../../outside.json", "refused"},
        {"/etc/passwd", "refused"},
        {"outside.json", "refused"},
    };
    for (const auto& [source, line] : cases) {
        SCOPED_TRACE(line);
        // The recorder has to exist before the player, because the message is written while the
        // document loads.
        support::LogRecorder log;
        called = 0;
        const auto played = player({{"anim_src", source}});
        EXPECT_TRUE(log.has(line));
        EXPECT_EQ(played->getViewObject()->numChildren(), 0u);
        EXPECT_DOUBLE_EQ(played->getLength(), 0);
        played->start(count(), {{"card", object}});
        // Even with a length of 0 the callback is expected once the clock has moved, so callers
        // waiting for the end of a play are not left hanging.
        advance(1);
        EXPECT_EQ(called, 1);
        played->start(count(), {}, true);  // a loop of no length ends instead of spinning
        advance(1);
        EXPECT_EQ(called, 2);
        played->getViewObject()->removeSelf();
    }
}

TEST_F(CompAnimPlayerTest, TheShippedDocumentsPlay) {
    // The number beside each path is how many pictures the document is expected to list.
    const std::pair<const char*, std::size_t> documents[] = {
        {"assets/animations/slot_demo.json", 2}, {"assets/animations/card_reveal.json", 1},
        {"assets/animations/coin_burst.json", 3}, {"assets/animations/goldreward.json", 2},
        {"assets/animations/gemreward.json", 2}, {"assets/animations/manapotion.json", 2},
        {"assets/animations/staminapotion.json", 2}, {"assets/animations/cardreward.json", 2},
        {"assets/animations/reward_get_cardpoolslot.json", 2}, {"assets/animations/fight_coineffect.json", 4},
        {"assets/animations/cardalbumonecard.json", 1}, {"assets/animations/cardalbumall.json", 2}};
    for (const auto& [path, pictures] : documents) {
        SCOPED_TRACE(path);
        support::LogRecorder log;
        called = 0;
        const auto played = player({{"anim_src", path}, {"speed", 1}});
        EXPECT_EQ(played->getImageList().size(), pictures);
        // The same object is offered under both slot names, so a document using either one finds
        // its binding, and a name it does not use must not log an error.
        played->start(count(), {{"card", object}, {"result", object}});
        // The length is asked of the player, so the table needs no durations; the extra
        // millisecond steps past the end.
        advance(played->getLength() + 1);
        EXPECT_EQ(called, 1);
        expectGivenBack();
        EXPECT_FALSE(log.has("ERROR")) << log.take();
        played->getViewObject()->removeSelf();
    }
}

}  // namespace

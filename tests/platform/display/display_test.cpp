/*
 * Checks the display tree under the stage: where objects lie, how they are removed, which of them
 * a point hits, and how images and text are sized. Most tests build objects under the stage root,
 * change public fields such as x, rotation or alpha, and read the result back through
 * contentBounds() or hitTest(). Positions refer to an object's reference point, y grows downwards,
 * and later children lie above earlier ones. The stage is a singleton, so the tests reach the same
 * root through the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using namespace platform::display;

class DisplayTest : public support::GameTest {
protected:
    Group& stage() { return Stage::getInstance().root(); }
};

// The tolerance absorbs rounding: turning by 90 degrees goes through sines and cosines, which need
// not give exact zeros.
void expectBounds(const Bounds& b, double xMin, double yMin, double xMax, double yMax) {
    EXPECT_NEAR(b.xMin, xMin, 1e-9);
    EXPECT_NEAR(b.yMin, yMin, 1e-9);
    EXPECT_NEAR(b.xMax, xMax, 1e-9);
    EXPECT_NEAR(b.yMax, yMax, 1e-9);
}

TEST_F(DisplayTest, RectIsCreatedByItsTopLeftCornerAndAddressedByItsCentre) {
    // The arguments give the left and top edges, but x and y then read as the centre: 10 + 100 / 2
    // = 60 and 20 + 50 / 2 = 45.
    auto rect = newRect(&stage(), 10, 20, 100, 50);
    EXPECT_DOUBLE_EQ(rect->x, 60);
    EXPECT_DOUBLE_EQ(rect->y, 45);
    expectBounds(rect->contentBounds(), 10, 20, 110, 70);
}

TEST_F(DisplayTest, ChangingTheReferencePointKeepsTheObjectInPlace) {
    struct Case {
        ReferencePoint point;
        double x, y;
    };
    // A 100 x 40 box centred on (200, 100).
    const Case cases[] = {
        {ReferencePoint::TopLeft, 150, 80},      {ReferencePoint::TopCenter, 200, 80},
        {ReferencePoint::TopRight, 250, 80},     {ReferencePoint::CenterLeft, 150, 100},
        {ReferencePoint::Center, 200, 100},      {ReferencePoint::CenterRight, 250, 100},
        {ReferencePoint::BottomLeft, 150, 120},  {ReferencePoint::BottomCenter, 200, 120},
        {ReferencePoint::BottomRight, 250, 120},
    };
    for (const Case& c : cases) {
        auto rect = newRect(&stage(), 150, 80, 100, 40);
        // Only the meaning of x and y changes. For TopLeft they become 200 - 50 = 150 and 100 - 20
        // = 80, while the bounds stay as they were.
        rect->setReferencePoint(c.point);
        EXPECT_NEAR(rect->x, c.x, 1e-9) << static_cast<int>(c.point);
        EXPECT_NEAR(rect->y, c.y, 1e-9) << static_cast<int>(c.point);
        expectBounds(rect->contentBounds(), 150, 80, 250, 120);
    }
}

TEST_F(DisplayTest, ScaleAndRotationTurnAboutTheReferencePoint) {
    auto rect = newRect(&stage(), 0, 0, 100, 40);
    rect->setReferencePoint(ReferencePoint::TopLeft);
    rect->xScale = 2;
    // The left edge is the fixed point, so doubling the width gives 0 to 200; about the centre it
    // would have been -50 to 150.
    expectBounds(rect->contentBounds(), 0, 0, 200, 40);
    rect->xScale = 1;
    rect->rotation = 90;  // clockwise on screen
    // With y pointing down, a clockwise quarter turn takes (x, y) to (-y, x), so the far corner
    // (100, 40) lands on (-40, 100).
    expectBounds(rect->contentBounds(), -40, 0, 0, 100);
}

TEST_F(DisplayTest, GroupReferencePointNamesAPointOfItsChildrensBounds) {
    auto group = Group::create(&stage());
    newRect(group.get(), 0, 0, 100, 60);
    group->x = 10;
    // The child spans 0 to 100 by 0 to 60 inside the group, whose x of 10 shifts that to 10 to
    // 110; the centre is therefore (60, 30).
    group->setReferencePoint(ReferencePoint::Center);
    EXPECT_DOUBLE_EQ(group->x, 60);
    EXPECT_DOUBLE_EQ(group->y, 30);
    // x and y now place the centre, so setting them to 0 spreads the child evenly around the
    // origin.
    group->x = 0;
    group->y = 0;
    expectBounds(group->contentBounds(), -50, -30, 50, 30);
}

TEST_F(DisplayTest, LocalAndContentCoordinatesConvertBothWaysThroughNestedGroups) {
    auto outer = Group::create(&stage());
    outer->x = 100;
    outer->y = 50;
    outer->xScale = outer->yScale = 2;
    auto inner = Group::create(outer.get());
    inner->x = 10;
    inner->rotation = 90;

    // From the inside out: the quarter turn takes (5, 0) to (0, 5), the inner x makes it (10, 5),
    // the outer scale (20, 10), and the outer position (120, 60).
    const Point content = inner->localToContent({5, 0});
    EXPECT_NEAR(content.x, 120, 1e-9);
    EXPECT_NEAR(content.y, 60, 1e-9);
    const Point back = inner->contentToLocal(content);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST_F(DisplayTest, LetterboxScalingCentresTheContentSurface) {
    struct Case {
        int w, h;
        double scale, originX, originY;
    };
    // The figures fit a content surface of 320 x 480. At 640 x 1136 the smaller ratio, 2, wins,
    // giving 0.5 content units per pixel; 568 units of height are visible, 88 more than needed,
    // and half of them lie above the origin: -44. At 1000 x 960 the spare width is 500 - 320 =
    // 180, hence -90.
    const Case cases[] = {{320, 480, 1, 0, 0}, {640, 1136, 0.5, 0, -44}, {1000, 960, 0.5, -90, 0}};
    for (const Case& c : cases) {
        auto& stageInfo = Stage::getInstance();
        stageInfo.setScreenSize(c.w, c.h);
        EXPECT_DOUBLE_EQ(stageInfo.contentScaleX(), c.scale);
        EXPECT_DOUBLE_EQ(stageInfo.screenOriginX(), c.originX);
        EXPECT_DOUBLE_EQ(stageInfo.screenOriginY(), c.originY);
        const Point corner = stageInfo.pixelsToContent({0, 0});
        EXPECT_NEAR(corner.x, c.originX, 1e-9);
        EXPECT_NEAR(corner.y, c.originY, 1e-9);
    }
}

TEST_F(DisplayTest, RemovalRunsHooksChildrenFirstLastToFirstOnce) {
    std::vector<std::string> order;
    // The returned closure copies the name, because the parameter is gone by the time the hook
    // runs; the list is shared by reference.
    auto hook = [&](const std::string& name) { return [&order, name] { order.push_back(name); }; };
    auto a = Group::create(&stage());
    auto b = Group::create(a.get());
    auto b1 = newRect(b.get(), 0, 0, 1, 1);
    auto b2 = newRect(b.get(), 0, 0, 1, 1);
    auto c = newRect(a.get(), 0, 0, 1, 1);
    a->_quorvel_remove = hook("a");
    b->_quorvel_remove = hook("b");
    b1->_quorvel_remove = hook("b1");
    b2->_quorvel_remove = hook("b2");
    c->_quorvel_remove = hook("c");

    EXPECT_TRUE(a->removeSelf());
    // a holds b and then c, so c goes first; b follows with its own children in reverse, b2 then
    // b1, before b itself, and a comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b2", "b1", "b", "a"}));
    for (const auto& object : std::vector<ObjectPtr>{a, b, b1, b2, c}) {
        EXPECT_TRUE(object->_quorvel_object_removed());
        EXPECT_EQ(object->parent(), nullptr);
    }
    EXPECT_EQ(stage().numChildren(), 0u);
    // Removal is final: a second call reports false, the object cannot be inserted again, and no
    // hook runs a second time.
    EXPECT_FALSE(a->removeSelf());
    EXPECT_FALSE(stage().insert(a));
    EXPECT_EQ(order.size(), 5u);
}

TEST_F(DisplayTest, AHookThatRemovesItsOwnObjectRunsOnce) {
    auto rect = newRect(&stage(), 0, 0, 1, 1);
    int calls = 0;
    // The closure is stored in the rect, so it holds a weak_ptr to avoid owning its own owner. The
    // nested removeSelf() must find the removal already under way, or the hook would call itself
    // again.
    rect->_quorvel_remove = [&calls, weak = std::weak_ptr<Rect>(rect)] {
        ++calls;
        if (auto self = weak.lock()) self->removeSelf();
    };
    rect->removeSelf();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(rect->_quorvel_object_removed());
}

TEST_F(DisplayTest, InsertMovesBetweenGroupsAndRefusesCycles) {
    auto a = Group::create(&stage());
    auto b = Group::create(a.get());
    auto rect = newRect(a.get(), 0, 0, 1, 1);
    // b is a child of a, so putting a into b would close a loop that a walk up the parents or down
    // the children could not leave.
    EXPECT_FALSE(b->insert(a));
    // Inserting moves the object: rect leaves a, which is left with b alone.
    EXPECT_TRUE(b->insert(rect));
    EXPECT_EQ(rect->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 1u);
    auto other = newRect(b.get(), 0, 0, 1, 1);
    // The end of the child list is the front, so rect, inserted before other, moves behind it in
    // the list.
    rect->toFront();
    EXPECT_EQ(b->children().back(), rect);
    rect->toBack();
    EXPECT_EQ(b->children().front(), rect);
    EXPECT_EQ(b->children().back(), other);
}

TEST_F(DisplayTest, HitTestListsTopMostFirstWithTheGroupAfterItsChildren) {
    auto group = Group::create(&stage());
    auto below = newRect(group.get(), 0, 0, 100, 100);
    auto above = newRect(group.get(), 50, 50, 100, 100);
    // The point lies in both squares, 0 to 100 and 50 to 150. The later child comes first, and the
    // group is listed because its children were hit.
    const auto hits = Stage::getInstance().hitTest({75, 75});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], above);
    EXPECT_EQ(hits[1], below);
    EXPECT_EQ(hits[2], group);
    EXPECT_TRUE(Stage::getInstance().hitTest({200, 200}).empty());
}

TEST_F(DisplayTest, HitTestSkipsInvisibleObjectsUnlessHitTestable) {
    auto hidden = newRect(&stage(), 0, 0, 10, 10);
    auto transparent = newRect(&stage(), 0, 0, 10, 10);
    // Being hidden and being fully transparent are separate ways to drop out of hit testing, and
    // isHitTestable overrides both.
    hidden->isVisible = false;
    transparent->alpha = 0;
    EXPECT_TRUE(Stage::getInstance().hitTest({5, 5}).empty());
    hidden->isHitTestable = true;
    transparent->isHitTestable = true;
    EXPECT_EQ(Stage::getInstance().hitTest({5, 5}).size(), 2u);
}

TEST_F(DisplayTest, HitTestFollowsRotationAndCircles) {
    auto bar = newRect(&stage(), 0, 95, 200, 10);  // centred on (100, 100)
    // Once turned, the bar covers x 95 to 105 and y 0 to 200, so (100, 20) is now inside, while
    // (20, 100), inside before the turn, is not.
    bar->rotation = 90;
    EXPECT_EQ(Stage::getInstance().hitTest({100, 20}).size(), 1u);
    EXPECT_TRUE(Stage::getInstance().hitTest({20, 100}).empty());
    bar->removeSelf();
    newCircle(&stage(), 50, 50, 10);
    // An offset of (7, 7) is about 9.9 from the centre, within the radius of 10; (9, 9) is about
    // 12.7 away yet still within the bounding box.
    EXPECT_EQ(Stage::getInstance().hitTest({57, 57}).size(), 1u);  // inside the circle
    EXPECT_TRUE(Stage::getInstance().hitTest({59, 59}).empty());   // in the box's corner only
}

TEST_F(DisplayTest, FocusIsDroppedWhenTheObjectIsRemoved) {
    auto rect = newRect(&stage(), 0, 0, 10, 10);
    Stage::getInstance().setFocus(rect, 1);
    EXPECT_EQ(Stage::getInstance().focus(1), rect);
    // Focus is kept per id, so setting it for 1 leaves 2 without any.
    EXPECT_EQ(Stage::getInstance().focus(2), nullptr);
    rect->removeSelf();
    EXPECT_EQ(Stage::getInstance().focus(1), nullptr);
}

TEST_F(DisplayTest, MissingImagesBecomePlaceholdersOfTheirRequestedSize) {
    auto natural = newImage(&stage(), "no/such/image.png", 10, 10);
    EXPECT_TRUE(natural->isPlaceholder());
    EXPECT_DOUBLE_EQ(natural->width(), placeholderSize);
    auto sized = newImageRect(&stage(), "no/such/image.png", 120, 80);
    EXPECT_DOUBLE_EQ(sized->width(), 120);
    EXPECT_DOUBLE_EQ(sized->height(), 80);
    // No position was given, so the image is centred on the origin, reaching half its size each
    // way.
    expectBounds(sized->contentBounds(), -60, -40, 60, 40);
}

// A frame of a sheet whose file is missing names the picture it stands for, not the sheet, in
// its label and in the log, once per name.
TEST_F(DisplayTest, APlaceholderNamesThePicturesOwnPath) {
    support::LogRecorder log;
    const auto frame = std::make_shared<Image>("no/such/sheet7.png", platform::draw::Bounds{4, 4, 44, 24}, 40, 20,
                                               "assets/gfx/hud/icons/ghost.png");
    EXPECT_TRUE(frame->isPlaceholder());
    EXPECT_EQ(frame->name(), "assets/gfx/hud/icons/ghost.png");
    EXPECT_TRUE(log.has("draw: image assets/gfx/hud/icons/ghost.png (file no/such/sheet7.png) is missing, drawing a placeholder"));
    // This repeats the same missing picture; it exists only to show that no second log line
    // appears.
    [[maybe_unused]] const auto again = std::make_shared<Image>("no/such/sheet7.png", platform::draw::Bounds{4, 4, 44, 24}, 40, 20,
                                               "assets/gfx/hud/icons/ghost.png");
    const auto plain = newImage(&stage(), "no/such/plain.png");
    EXPECT_EQ(plain->name(), "no/such/plain.png");
    std::size_t ghostLines = 0;
    // Each comparison adds 0 or 1, so this counts lines that mention the picture, not mentions.
    for (const std::string& line : log.lines()) ghostLines += line.find("ghost.png") != std::string::npos;
    EXPECT_EQ(ghostLines, 1u);
}

TEST_F(DisplayTest, SheetFramesAreNumberedFromOne) {
    // The last two numbers of a frame are its size, not its far corner: the second frame is 30
    // wide, where a corner at 30 would make it 20.
    auto sheet = newImageSheet("no/such/sheet.png", {{0, 0, 10, 20}, {10, 0, 30, 40}});
    auto second = newImage(&stage(), sheet, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(second->width(), 30);
    EXPECT_DOUBLE_EQ(second->height(), 40);
    EXPECT_EQ(second->sheet(), sheet);
    // Frame numbers run from 1 to 2 here, so 0 and 3 yield null instead of an image.
    EXPECT_EQ(newImage(&stage(), sheet, 0), nullptr);
    EXPECT_EQ(newImage(&stage(), sheet, 3), nullptr);
}

TEST_F(DisplayTest, TextWrapsInItsBoxAndAlignsItsLines) {
    auto line = newText(&stage(), {.text = "Hello", .fontSize = 16});
    EXPECT_GT(line->width(), 20);
    EXPECT_GT(line->height(), 10);
    EXPECT_EQ(line->layout().lines.size(), 1u);

    auto boxed = newText(&stage(), {.text = "one two three four five six seven", .left = 10, .top = 20, .width = 80,
                                    .fontSize = 16, .align = platform::draw::TextAlign::right});
    EXPECT_DOUBLE_EQ(boxed->width(), 80);
    ASSERT_GT(boxed->layout().lines.size(), 1u);
    for (const auto& l : boxed->layout().lines) {
        EXPECT_LE(l.width, 80 + 1e-9);
        // Line positions count from the left of the box, so right alignment makes x plus width
        // equal the box width of 80 on each line, however long it is.
        EXPECT_NEAR(l.x + l.width, 80, 1e-9);
    }
    expectBounds(boxed->contentBounds(), 10, 20, 90, 20 + boxed->height());
}

TEST_F(DisplayTest, ChangingTheTextKeepsTheReferencePoint) {
    auto text = newText(&stage(), {.text = "a", .fontSize = 20});
    // CenterLeft pins the left edge, so longer text grows to the right only; with a centred point
    // it would grow both ways and xMin would move.
    text->setReferencePoint(ReferencePoint::CenterLeft);
    const double left = text->contentBounds().xMin;
    text->setText("a much longer text");
    EXPECT_NEAR(text->contentBounds().xMin, left, 1e-9);
}

}  // namespace

/*
 * Tests a map made of tiles that is dragged, flung and pinched inside a window: where the map
 * layer comes to rest, which tiles are made or shown, and how items and the saved state follow.
 * The window's centre is the origin, so at scale s a map point p lies under it when the layer
 * stands at -p * s, held within the map's edges. Sizes are given in data units, four to a map
 * unit. The map works per frame once entered, and its background loading runs on the fixture's
 * thread manager, so the tests advance the clock between an action and its result.
 */
#include "ui/components/comp_scrollable_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

using platform::display::Point;
using support::advance;
using util::pinchzoomhandler::Gesture;
using util::pinchzoomhandler::GestureData;

constexpr double tile = 256;

// Tiles of `columns` × `rows` cells, less the cells in `missing`.
Value tiles(int columns, int rows, const std::vector<std::pair<int, int>>& missing = {}) {
    Value list = Value::array();
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            // A cell left out here has no entry at all, as in region data with holes.
            if (std::find(missing.begin(), missing.end(), std::pair{x, y}) != missing.end()) continue;
            list.push_back({{"x", x}, {"y", y}, {"img", "tile_" + std::to_string(x) + "_" + std::to_string(y) + ".png"}});
        }
    }
    return list;
}

Value memento(double x, double y, double scale) {
    return {{"lastPosition", {{"x", x}, {"y", y}, {"xScale", scale}, {"yScale", scale}}}};
}

class ScrollableMapTest : public support::GameTest {
protected:
    std::unique_ptr<qvlib::utils::ThreadManager> threads;

    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        // Every tile picture is a full cell.
        qvlib::display::AutoHD::getInstance().setPlainImageCreation(
            [](platform::display::Group* parent, const std::string&, std::optional<double>, std::optional<double>) {
                return platform::display::ObjectPtr(platform::display::newRect(parent, -tile / 2, -tile / 2, tile, tile));
            });
        // The maps receive this manager as a plain pointer, so the fixture owns it and keeps it
        // for the whole test.
        threads = qvlib::utils::ThreadManager::create({5, 1});
    }
    void TearDown() override {
        threads.reset();
        support::GameTest::TearDown();
    }

    // A map of `mapWidth` × `mapHeight` data units in a window of `width` × `height` points.
    std::shared_ptr<CompScrollableMap> map(double mapWidth, double mapHeight, double width = 320, double height = 480,
                                           Value tileData = Value()) {
        pellux::widgets::WidgetOptions options;
        options.parent = std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
        // Rounds up to whole tiles: 4096 / 4 / 256 = 4 stays 4, and 800 / 4 / 256 = 0.78 becomes
        // 1.
        const int columns = static_cast<int>(mapWidth / 4 / tile + 0.999);
        const int rows = static_cast<int>(mapHeight / 4 / tile + 0.999);
        options.data = {{"tileData", tileData.is_null() ? tiles(columns, rows) : tileData},
                        {"width", width},
                        {"height", height},
                        {"mapWidth", mapWidth},
                        {"mapHeight", mapHeight}};
        return CompScrollableMap::create(options, threads.get());
    }
    static Point position(const CompScrollableMap& map) { return {map.mapLayer()->x, map.mapLayer()->y}; }
};

struct JumpCase {
    const char* name;
    double mapWidth, mapHeight;  // data units
    double width, height;        // window
    double scale;
    Point target;                // map units
    Point expected;              // map-layer position
};

TEST_F(ScrollableMapTest, JumpToCentresThePointAndKeepsTheMapOverTheWindow) {
    // For a 320 by 480 window the layer's x runs from 160 - 1024 * scale to -160. At scale 1,
    // target 1020 would need -1020 and stops at -864; at 0.75 the limit is 160 - 768 = -608. The
    // 800 unit map is only 200 wide, less than the window, and rests at 160 - 200 = -40.
    const std::vector<JumpCase> cases = {
        {"middle", 4096, 4096, 320, 480, 1, {512, 512}, {-512, -512}},
        {"near the top-left corner", 4096, 4096, 320, 480, 1, {10, 10}, {-160, -240}},
        {"near the bottom-right corner", 4096, 4096, 320, 480, 1, {1020, 1020}, {-864, -784}},
        {"zoomed in", 4096, 4096, 320, 480, 1.5, {512, 512}, {-768, -768}},
        {"zoomed out, bottom-right", 4096, 4096, 320, 480, 0.75, {1024, 1024}, {-608, -528}},
        {"narrower than the window: right edge on the window's", 800, 4096, 320, 480, 1, {100, 512}, {-40, -512}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = map(c.mapWidth, c.mapHeight, c.width, c.height);
        // Sets the zoom before the jump, since jumpTo keeps the current scale and its limits
        // depend on it.
        m->applyMemento(memento(-c.width / 2, -c.height / 2, c.scale));
        m->jumpTo(c.target.x, c.target.y);
        EXPECT_NEAR(position(*m).x, c.expected.x, 1e-9);
        EXPECT_NEAR(position(*m).y, c.expected.y, 1e-9);
        m->getViewObject()->removeSelf();
    }
}

TEST_F(ScrollableMapTest, JumpToShowsTheTilesNearTheNewView) {
    const auto m = map(4096, 4096);
    m->jumpTo(900, 900);
    // 900 / 256 is about 3.5, so the target lies in column 3 and row 3. Cell (0, 0) is too far
    // from that view to have been made at all.
    EXPECT_TRUE(m->tileShown(3, 3));
    EXPECT_FALSE(m->tileMade(0, 0));
}

struct FlingCase {
    const char* name;
    Point velocity;
    Point start;      // map-layer position
    Point afterTwo;   // after two frames
};

TEST_F(ScrollableMapTest, FlingDecaysPerFrameIsCappedAndClamped) {
    const double f = platform::runtime::Runtime::frameMs;
    // The speed falls to 0.96 of itself after each frame, so two frames cover 1.96 frame lengths
    // of the starting speed.
    const double twoFrames = f + f * 0.96;
    const std::vector<FlingCase> cases = {
        {"slow", {-1, 0.5}, {-500, -500}, {-500 - twoFrames, -500 + 0.5 * twoFrames}},
        {"capped at 3 per ms", {-10, 0}, {-500, -500}, {-500 - 3 * twoFrames, -500}},
        {"against the edge", {2, 2}, {-170, -250}, {-160, -240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = map(4096, 4096);
        m->enter();
        m->applyMemento(memento(c.start.x, c.start.y, 1));
        advance(f);  // the first frame moves nothing
        GestureData data;
        // Points per millisecond: -10 is cut to -3, and the push of 2 towards the corner ends at
        // the limit (-160, -240).
        data.velocity = c.velocity;
        m->onGesture(Gesture::ended, data);
        advance(2 * f);
        EXPECT_NEAR(position(*m).x, c.afterTwo.x, 1e-6);
        EXPECT_NEAR(position(*m).y, c.afterTwo.y, 1e-6);
        m->onGesture(Gesture::start, {});
        // Taken after the new touch, so the next frame shows whether any of the fling's speed is
        // left.
        const Point held = position(*m);
        advance(f);
        EXPECT_EQ(position(*m).x, held.x) << "a new touch stops the fling";
        m->getViewObject()->removeSelf();
    }
}

TEST_F(ScrollableMapTest, PinchHoldsTheScaleWithinItsLimitsAndTheAnchorUnderTheFingers) {
    // The test sends two fingers at once, so multitouch is switched on before the first touch.
    platform::input::Input::getInstance().setMultitouch(true);
    const auto m = map(4096, 4096);
    m->enter();
    m->jumpTo(512, 512);
    // Fingers on the horizontal through the window's centre, at x points from it.
    const Point centre = m->getViewObject()->localToContent({0, 0});
    auto& input = platform::input::Input::getInstance();
    const auto finger = [&](int id, platform::display::TouchPhase phase, double x) {
        input.touch(id, phase, centre.x + x, centre.y);
    };
    finger(1, platform::display::TouchPhase::began, -20);
    finger(2, platform::display::TouchPhase::began, 20);
    advance(10);
    // The fingers now stand at -20 and 30. This first move only records their distance as the base
    // for the zoom.
    finger(2, platform::display::TouchPhase::moved, 30);  // measures 50
    advance(10);
    finger(2, platform::display::TouchPhase::moved, 40);  // 60 / 50
    EXPECT_DOUBLE_EQ(m->scale(), 1.2);
    // The anchor, the map point (522, 512) under the midpoint (10, 0) of the view, stays there.
    EXPECT_NEAR(m->mapLayer()->x + 522 * 1.2, 10, 1e-9);
    // The layer's y is -614.4 here: the centre line keeps map row 512 while everything around it
    // grows by 1.2.
    EXPECT_NEAR(m->mapLayer()->y + 512 * 1.2, 0, 1e-9);
    // The last step puts the fingers 260 apart, 5.2 times the base distance, which is meant to run
    // past the upper limit.
    for (double x = 80; x <= 240; x += 40) {
        advance(10);
        finger(2, platform::display::TouchPhase::moved, x);
    }
    EXPECT_DOUBLE_EQ(m->scale(), CompScrollableMap::maxScale);
    EXPECT_NEAR(m->clouds(0)->getViewObject()->alpha, 0.5, 1e-9);
    // Closes the fingers to 10 apart, a fifth of the base distance, to run past the lower limit.
    for (double x = 220; x >= -10; x -= 10) {
        advance(10);
        finger(2, platform::display::TouchPhase::moved, x);
    }
    EXPECT_DOUBLE_EQ(m->scale(), CompScrollableMap::minScale);
    // Zooming out shrinks the map and tightens its limits, so a position already equal to its own
    // clamped value shows that the pinch applied them.
    EXPECT_EQ(position(*m).x, m->clamp(position(*m)).x);
    EXPECT_EQ(position(*m).y, m->clamp(position(*m)).y);
}

TEST_F(ScrollableMapTest, TouchesMoveNothingWhileNotScrollable) {
    const auto m = map(4096, 4096);
    m->enter();
    m->jumpTo(512, 512);
    // Switched off before the finger goes down, so the touch begins while the map is locked.
    m->update({{"scrollable", false}});
    auto& input = platform::input::Input::getInstance();
    input.touch(1, platform::display::TouchPhase::began, 10, 20);
    advance(10);
    input.touch(1, platform::display::TouchPhase::moved, -30, -20);
    EXPECT_EQ(position(*m).x, -512);
    m->update({{"scrollable", true}});
    advance(10);
    input.touch(1, platform::display::TouchPhase::moved, -50, -20);
    // The finger's place is followed even while locked. Only the step from -30 to -50 counts,
    // giving -512 - 20 = -532; measuring from the start at 10 would jump to -572.
    EXPECT_EQ(position(*m).x, -532);
}

// A window of 10 × 10 points sees only the cell under it, so the background loading alone
// makes the other tiles, in order of their distance from that cell.
TEST_F(ScrollableMapTest, BackgroundLoadingMakesOneHiddenTilePerResumeNearestFirst) {
    // Three by three cells without (2, 2), so the order below also shows that a hole is passed
    // over.
    const auto m = map(3072, 3072, 10, 10, tiles(3, 3, {{2, 2}}));
    m->jumpTo(384, 384);
    // 384 is the centre of cell 1, which covers 256 to 512. A tile's key is column * 1024 + row,
    // here 1025.
    ASSERT_EQ(m->madeOrder(), std::vector<int>{1 * 1024 + 1});
    m->enter();
    threads->start();
    advance(1);
    advance(1);
    // The tile in view plus at most one for each of the two short steps.
    EXPECT_LE(m->madeOrder().size(), 3u) << "one tile per resume";
    advance(100);
    // The four direct neighbours come first and the corners after them. Tiles at the same distance
    // follow by column and then row.
    const std::vector<int> expected = {1 * 1024 + 1, 0 * 1024 + 1, 1 * 1024 + 0, 1 * 1024 + 2, 2 * 1024 + 1,
                                       0 * 1024 + 0, 0 * 1024 + 2, 2 * 1024 + 0};
    EXPECT_EQ(m->madeOrder(), expected);
    EXPECT_TRUE(m->tileShown(1, 1));
    EXPECT_TRUE(m->tileMade(0, 0));
    // Loaded ahead but kept hidden, because it lies outside the window.
    EXPECT_FALSE(m->tileShown(0, 0));
}

TEST_F(ScrollableMapTest, ItemsShowAndHideWithTheirTiles) {
    const auto m = map(4096, 4096);
    m->enter();
    auto item = platform::display::newRect(nullptr, -10, -10, 20, 20);
    // The item stands over cell (0, 0), whose tile decides from now on whether it is visible.
    m->addItem(100, 100, item);
    advance(platform::runtime::Runtime::frameMs);
    EXPECT_TRUE(item->isVisible);
    m->jumpTo(1000, 1000);
    advance(platform::runtime::Runtime::frameMs);
    EXPECT_FALSE(m->tileShown(0, 0));
    EXPECT_FALSE(item->isVisible);
    m->jumpTo(0, 0);
    // Checked without a frame in between: jumpTo itself must bring back the tiles in view and
    // their items.
    EXPECT_TRUE(item->isVisible);
    advance(platform::runtime::Runtime::frameMs);
    // Detached while visible; when its former tile hides next, the item must no longer go with it.
    m->removeItem(item);
    m->jumpTo(1000, 1000);
    advance(platform::runtime::Runtime::frameMs);
    EXPECT_FALSE(m->tileShown(0, 0));
    EXPECT_TRUE(item->isVisible) << "a detached item is left alone";
}

// Hostile region data ends at once: tiles at cells no key can hold are skipped with a warning,
// and a tiny tile size costs each frame the tiles present, not the millions of cells in view.
TEST_F(ScrollableMapTest, HostileTileDataIsSkippedAndFramesWalkOnlyTheTilesPresent) {
    struct Case {
        const char* name;
        Value tileData;
        double tileSize;
        std::vector<std::pair<int, int>> shown;  // tiles shown after a frame at the top-left
        bool warns;
    };
    const auto at = [](Value x, Value y) { return Value{{"x", x}, {"y", y}, {"img", "tile.png"}}; };
    // Keys hold columns and rows from 0 to 1023, so 1024 is the first one refused. With a tile
    // size of 0.01, cell (1023, 1023) lies only about 10 units from the corner, so both tiles are
    // in view, while the 320 wide window spans 32000 columns.
    const std::vector<Case> cases = {
        {"a column far beyond the map", Value::array({at(0, 0), at(1e12, 0)}), tile, {{0, 0}}, true},
        {"a column one past the last", Value::array({at(0, 0), at(1024, 0)}), tile, {{0, 0}}, true},
        {"a fractional cell", Value::array({at(0, 0), at(1.5, 0), at(0, 2.5)}), tile, {{0, 0}}, true},
        {"a negative cell", Value::array({at(0, 0), at(-1, 0)}), tile, {{0, 0}}, true},
        {"a tiny tile size", Value::array({at(0, 0), at(1023, 1023)}), 0.01, {{0, 0}, {1023, 1023}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up before the map is created, because the warning comes while the tile data is read.
        support::LogRecorder log;
        pellux::widgets::WidgetOptions options;
        options.parent = std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
        options.data = {{"tileData", c.tileData}, {"width", 320}, {"height", 480}, {"mapWidth", 4096},
                        {"mapHeight", 4096}, {"tileSize", c.tileSize}};
        const auto m = CompScrollableMap::create(options, threads.get());
        ASSERT_TRUE(m);
        EXPECT_EQ(log.has("skipping a tile without a valid column and row"), c.warns);
        m->enter();
        m->jumpTo(0, 0);
        for (int frame = 0; frame < 3; ++frame) advance(platform::runtime::Runtime::frameMs);
        for (const auto& [column, row] : c.shown) EXPECT_TRUE(m->tileShown(column, row)) << column << "," << row;
        // No case has a tile there. Cutting 1.5 down to column 1 instead of skipping the entry
        // would make one.
        EXPECT_FALSE(m->tileMade(1, 0));
        m->exit();
        m->getViewObject()->removeSelf();
    }
}

TEST_F(ScrollableMapTest, TheMementoRestoresPositionAndZoomExactly) {
    const auto first = map(4096, 4096);
    first->applyMemento(memento(-160, -240, 1.5));
    // Uneven numbers on purpose: at scale 1.5 the layer lands near (-499.95, -1166.55), inside its
    // limits, so any rounding on the way through the memento would show.
    first->jumpTo(333.3, 777.7);
    const Value saved = first->getMemento();
    first->getViewObject()->removeSelf();

    const auto second = map(4096, 4096);
    second->enter();
    second->applyMemento(saved);
    advance(100);
    // Compared exactly and after some frames, so neither restoring nor the running map may shift
    // the position or the zoom.
    EXPECT_EQ(second->getMemento(), saved);
    second->applyMemento(Value::object());
    EXPECT_EQ(second->getMemento(), saved) << "a memento without lastPosition changes nothing";
}

}  // namespace
}  // namespace ui::components

/*
 * Checks the map helpers with plain numbers and records, without a fixture. The bounds computed
 * from a view rectangle and an offset decide which quest entries are handed to a callback, a
 * second lookup finds an entry by its quest name, and a timing record is tested against a fixed
 * moment.
 */
#include "game/maphelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::maphelper {
namespace {

TEST(MapHelperTest, BoundsWidenTowardsTheOffsetThenByTheMarginAndIncludeTheirEdges) {
    struct Case {
        MapPoint offset;
        Bounds expected;
    };
    // The margin is 50 on every side, and an offset moves only the edge it points to. With {-30,
    // 40}, minx is 0 - 30 - 50 = -80 and maxy is 100 + 40 + 50 = 190, while miny and maxx get the
    // margin alone.
    const std::vector<Case> cases = {
        {{0, 0}, {-50, -50, 150, 150}},
        {{-30, 40}, {-80, -50, 150, 190}},
        {{30, -40}, {-50, -90, 180, 150}},
    };
    for (const auto& c : cases) {
        const Bounds b = getBounds(0, 0, 100, 100, c.offset);
        EXPECT_EQ(b.minx, c.expected.minx);
        EXPECT_EQ(b.miny, c.expected.miny);
        EXPECT_EQ(b.maxx, c.expected.maxx);
        EXPECT_EQ(b.maxy, c.expected.maxy);
    }

    // Data units are four times the map units; an entry on the edge counts, one without a
    // position does not but keeps its number.
    const Value entries = {{{"quest", "a"}, {"position", {{"x", 600}, {"y", 600}}}},
                           {{"quest", "b"}},
                           {{"quest", "c"}, {"position", {{"x", 400}, {"y", -200}}}},
                           {{"quest", "d"}, {"position", {{"x", 604}, {"y", 0}}}}};
    std::vector<int> placed;
    ensureQuestButtonForBounds(getBounds(0, 0, 100, 100, {}), entries, [&](const Value&, int n) { placed.push_back(n); });
    // Bounds run from -50 to 150. Entry 1 lies at 600 / 4 = 150 and entry 3 at (100, -50), both on
    // an edge; entry 4 lies at 151, just outside.
    EXPECT_EQ(placed, (std::vector<int>{1, 3}));
    EXPECT_EQ(getPositionDataForQuest({{"quests", entries}}, "c"), entries[2]);
    EXPECT_TRUE(getPositionDataForQuest({{"quests", entries}}, "z").is_null());
}

TEST(MapHelperTest, ATimingHoldsBetweenItsGivenEnds) {
    struct Case {
        Value timing;
        bool holds;
    };
    // The moment tested is 100 and both ends are inclusive; a missing end, or a null timing, sets
    // no limit.
    const std::vector<Case> cases = {
        {Value(), true},
        {{{"from", 100}}, true},
        {{{"from", 101}}, false},
        {{{"to", 100}}, true},
        {{{"to", 99}}, false},
        {{{"from", 50}, {"to", 150}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(timingHolds(c.timing, 100), c.holds) << c.timing.dump();
}

}  // namespace
}  // namespace game::maphelper

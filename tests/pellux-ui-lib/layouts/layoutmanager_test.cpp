/*
 * Checks how the layout manager turns stored entries into positions and sizes, on the screen or
 * inside a parent, and how it finds entries by dotted id. Most tests build their own manager from
 * explicit screen metrics, so the expected numbers follow from the constants below. Placement
 * inside a parent counts from the parent's centre and takes in the widget's size, while placement
 * on the screen counts from the visible edges and leaves that size out. The remaining tests cover
 * caching, the merging of toolkit groups and logged problems.
 */
#include "pellux-ui-lib/layouts/layoutmanager.h"

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::layouts {
namespace {

// Stands in for a parent or a widget where just a size is needed. An empty optional means that the
// size is unknown, which is different from zero.
struct Box : SizeProvider {
    std::optional<double> width;
    std::optional<double> height;
    Box(std::optional<double> w, std::optional<double> h) : width(w), height(h) {}
    std::optional<double> getWidth() const override { return width; }
    std::optional<double> getHeight() const override { return height; }
};

const ScreenMetrics designScreen{};                            // 320 x 480
const ScreenMetrics wideScreen{320, 480, -20, 0, 1, 1};        // real screen 360 x 480

Value at(const char* alignment, double x, double y) { return {{"alignment", alignment}, {"x", x}, {"y", y}}; }

class LayoutManagerTest : public support::GameTest {};

struct Placement {
    const ScreenMetrics* screen;
    bool inParent;  // parent 100 x 50, widget 20 x 10
    Value entry;
    double x;
    double y;
};

TEST_F(LayoutManagerTest, PlacesEntriesByAnchorOnTheScreenAndInAParent) {
    // On the wide screen the visible area runs from -20 to 340, so "topRight" with x -10 gives
    // 330, and an entry without an anchor starts at -20. The centre stays at 160 because the extra
    // width is split evenly between both sides.
    const Placement table[] = {
        {&designScreen, false, at("topLeft", 5, 6), 5, 6},
        {&designScreen, false, at("center", 0, 0), 160, 240},
        {&designScreen, false, at("bottomRight", -10, -20), 310, 460},
        {&designScreen, false, at("left", 7, 8), 7, 8},          // "left" counts as no anchor on the screen
        {&wideScreen, false, at("topRight", -10, 5), 330, 5},
        {&wideScreen, false, at("center", 0, 0), 160, 240},
        {&wideScreen, false, at("bottomCenter", 0, -56), 160, 424},
        {&wideScreen, false, {{"x", 0}, {"y", 0}}, -20, 0},
        {&wideScreen, false, at("centerLeft", 0, 0), -20, 240},
        {&designScreen, true, at("topRight", -10, 5), 30, -15},
        {&designScreen, true, at("bottomLeft", 4, -6), -36, 14},
        {&designScreen, true, at("centerRight", 0, 0), 40, 0},
        {&designScreen, true, at("right", 0, 0), 40, 0},
        {&designScreen, true, at("left", 0, 0), -40, 0},
        {&designScreen, true, at("center", 0, 0), 0, 0},
        {&designScreen, true, at("bottom", 30, 20), -20, -5},
        {&designScreen, true, at("CenterLeft", 30, 20), -20, -5},
        {&designScreen, true, {{"x", 30}, {"y", 20}}, -20, -5},
        {&wideScreen, true, at("topLeft", 0, 0), -40, -20},        // the screen plays no part in a parent
    };
    // The parent reaches from -50 to 50 and from -25 to 25. "topRight" with -10, 5 gives x = 50 -
    // 10 - 10 = 30 and y = -25 + 5 + 5 = -15, where half the widget is 10 x 5. An anchor name that
    // is not recognised, such as "bottom" or "CenterLeft", counts from the top-left corner without
    // the widget's size: 30 - 50 = -20.
    const Box parent(100, 50);
    const Box widget(20, 10);
    for (const Placement& row : table) {
        const LayoutManager manager(*row.screen);
        const Value placed = row.inParent ? manager.getDataFor(row.entry, &parent, &widget)
                                          : manager.getDataFor(row.entry, nullptr, &widget);
        EXPECT_DOUBLE_EQ(placed["x"].get<double>(), row.x) << row.entry.dump();
        EXPECT_DOUBLE_EQ(placed["y"].get<double>(), row.y) << row.entry.dump();
    }
}

TEST_F(LayoutManagerTest, ResolvesFractionalSizes) {
    const LayoutManager wide(wideScreen);
    // A numeric string is a fraction of the available length, and a pair is a fraction plus an
    // offset. The real screen counts here, not the 320 of the design: 0.25 * 360 = 90 and 1 * 480
    // - 56 = 424.
    const Value onScreen = wide.getDataFor(Value{{"width", "0.25"}, {"height", Value::array({1, -56})}});
    EXPECT_EQ(onScreen["width"], 90);
    EXPECT_EQ(onScreen["height"], 424);

    const LayoutManager manager(designScreen);
    const Box parent(100, 50);
    const Value inParent = manager.getDataFor(Value{{"width", "0.5"}, {"height", Value::array({0.5, -5})}}, &parent);
    EXPECT_EQ(inParent["width"], 50);
    EXPECT_EQ(inParent["height"], 20);

    // The string form rounds, 150.5 to 151, while the pair form keeps the half. Input that is not
    // numeric comes back unchanged.
    EXPECT_EQ(resolveSize("0.5", 301), 151);
    EXPECT_EQ(resolveSize(Value::array({0.5, 0}), 301), 150.5);
    EXPECT_EQ(resolveSize("wide", 301), "wide");
    EXPECT_EQ(resolveSize(Value::array({"x", 3}), 301), Value::array({"x", 3}));
}

TEST_F(LayoutManagerTest, AppliesTheIterationOffsetOfAnEntryInsideAParent) {
    const LayoutManager manager(designScreen);
    const Box parent(100, 50);
    // Both results below are 160 for different reasons. In the parent the centre is 0 and the
    // offset adds 2 * 80; on the screen the centre is 320 / 2 and the offset is left out, as it
    // would have given 320.
    const Value entry = {{"alignment", "center"}, {"x", 0}, {"y", 0}, {"iterationIndex", 2}, {"iterationOffsetX", 80}};
    EXPECT_EQ(manager.convertToParent(entry, parent, nullptr, "")["x"], 160);
    EXPECT_EQ(manager.getDataFor(entry)["x"], 160);  // not on the screen
}

TEST_F(LayoutManagerTest, LooksUpDottedIdsAndCachesWhatItFinds) {
    LayoutManager manager(designScreen);
    manager.setLayout({{"fontSize", 16}, {"default", {{"center", at("center", 0, 0)}}}});
    EXPECT_EQ(manager.getLayout("default..center"), manager.getLayout("default.center"));
    EXPECT_EQ(manager.getLayout("fontSize"), 16);
    EXPECT_TRUE(manager.getLayout("fontSize.deeper").is_null());
    EXPECT_TRUE(manager.getDataFor("default.nothing").is_null());
    EXPECT_TRUE(manager.getLayout("").contains("default"));

    // A lookup hands out a value of its own, so changing it must not reach the stored layout.
    Value copy = manager.getLayout("default.center");
    copy["x"] = 99;
    EXPECT_EQ(manager.getLayout("default.center")["x"], 0);

    // Even an empty layout does not clear ids that were found before. Code that swaps layouts at
    // run time has to reckon with the old entries.
    manager.setLayout(Value::object());  // found ids keep their values
    EXPECT_EQ(manager.getLayout("default.center")["alignment"], "center");
    EXPECT_TRUE(manager.getLayout("fontSize.deeper").is_null());
}

TEST_F(LayoutManagerTest, ReportsAOneElementSizeListAndAMissingWidgetSize) {
    LayoutManager manager(designScreen);
    manager.setLayout({{"g", {{"e", {{"width", Value::array({0.5})}, {"alignment", "topCenter"}, {"x", 0}, {"y", 0}}}}}});
    // The recorder has to exist before the lookup, because the complaint about the one-element
    // list and those about the missing sizes come from separate calls and are read together.
    support::LogRecorder recorder;
    EXPECT_EQ(manager.getLayout("g.e")["width"], Value::array({0.5}));
    const Box parent(100, 50);
    const Box noSize(std::nullopt, std::nullopt);
    const Value placed = manager.getDataFor("g.e", &parent, &noSize);
    const std::string out = recorder.take();
    EXPECT_NE(out.find("Width is a single-element table value in layout g.e"), std::string::npos) << out;
    EXPECT_NE(out.find("width option missing in element with layout id g.e"), std::string::npos) << out;
    EXPECT_NE(out.find("height option missing in element with layout id g.e"), std::string::npos) << out;
    EXPECT_EQ(placed["x"], 0);  // "topCenter" does not use the width
}

TEST_F(LayoutManagerTest, SetLayoutAddsTheToolkitGroupsWithoutReplacingAnything) {
    LayoutManager manager(ScreenMetrics{320, 480, 0, 0, 0.5, 0.5});
    // The group brings just one entry with just an x. The toolkit adds the missing entries and,
    // inside "top", the missing y and alignment, while the given 5 stays.
    manager.setLayout({{"slicedbox", {{"top", {{"x", 5}}}}}});
    const Value group = manager.getLayout("slicedbox");
    EXPECT_EQ(group.size(), 10u);
    EXPECT_EQ(group["top"], (Value{{"x", 5}, {"y", 0}, {"alignment", "topCenter"}}));
    EXPECT_EQ(manager.getLayout("dragndrop.container")["width"], 640);
    EXPECT_EQ(manager.getLayout("default_tab.label1.widget.layout"), "default_tab.label1");
    EXPECT_EQ(manager.getLayout("numpad.acceptbutton"), at("topCenter", 92, 98));
}

TEST_F(LayoutManagerTest, PublishesTheRealScreen) {
    const LayoutManager manager(wideScreen);
    // The offset of -20 applies on both sides: the right edge is 320 + 20 = 340 and the width is
    // 340 + 20 = 360.
    EXPECT_EQ(manager.screenLeft(), -20);
    EXPECT_EQ(manager.screenRight(), 340);
    EXPECT_EQ(manager.screenTop(), 0);
    EXPECT_EQ(manager.screenBottom(), 480);
    EXPECT_EQ(manager.screenResolution(), (Value{{"width", 360}, {"height", 480}}));
}

}  // namespace
}  // namespace pellux::layouts

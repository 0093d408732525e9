/*
 * Tests the bar's text templates through a static function, its tween of value, range and label,
 * and the updates that must leave the drawing alone. The tests that draw build a bar with make,
 * send partial data to update and move the runtime's clock by hand with advance. A tweened change
 * can therefore be looked at before, during and after its run, while one sent with withTransition
 * false shows at once.
 */
#include "ui/components/comp_progress_bar_v2.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/table_metrics.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/transition/transition.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

using Record = CompProgressBarV2::Record;

class ProgressBarV2Test : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        pellux::common::testing::installTableMetrics();
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

    static std::shared_ptr<CompProgressBarV2> make(Value extra = Value::object()) {
        pellux::widgets::WidgetOptions options;
        options.data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 120}, {"height", 8}, {"alignment", "center"}}}};
        // Merged last, so a test's own keys come on top of the fixed 120 by 8 layout that the
        // width and height checks rely on.
        options.data.update(extra);
        return CompProgressBarV2::create(options);
    }
    // The label's first drawn line: a redraw replaces it.
    static platform::display::ObjectPtr text(const CompProgressBarV2& bar) {
        const auto& lines = bar.label()->renderer.lists["txtFields"];
        return lines.empty() ? nullptr : lines.front();
    }
};

TEST_F(ProgressBarV2Test, TemplatesReplaceEveryPlaceholderRoundedHalvesUpward) {
    struct Case {
        std::string pattern;
        Record record;
        std::string text;
    };
    // Records read minimum, maximum, current value. {0, 200, 37} is 18.5 percent and shows 19;
    // {50, 150, 100} is (100 - 50) / (150 - 50), so 50. The empty range {10, 10, 10} has nothing
    // to divide by and must show 0.
    const Case cases[] = {
        {"#value#/#max#", {0, 100, 12.5}, "13/100"},
        {"#percent#%", {0, 200, 37}, "19%"},
        {"#value# of #max# (#percent#%) #value#", {50, 150, 100}, "100 of 150 (50%) 100"},
        {"#max#", {0, 99.5, 3}, "100"},
        {"#percent#", {10, 10, 10}, "0"},
        {"Level 1", {0, 100, 30}, "Level 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(CompProgressBarV2::textOf(c.pattern, c.record), c.text) << c.pattern;
}

TEST_F(ProgressBarV2Test, CreationDrawsAtOnceAndUpdatesTweenValueRangeAndText) {
    const auto bar = make({{"current", 0}});
    ASSERT_TRUE(bar && bar->bar() && bar->label());
    EXPECT_EQ(bar->labelText(), "0/100");
    EXPECT_DOUBLE_EQ(bar->bar()->xScale, CompProgressBarV2::emptyFill);
    const double left = bar->bar()->contentBounds().xMin;

    bar->update({{"current", 50}, {"max", 200}});
    EXPECT_EQ(bar->labelText(), "0/100");
    advance(200);
    // Halfway, the value stands at 25 and the maximum at 150, so the fill is about 0.167. Tweening
    // the fill alone towards 0.25 would give 0.125, which the tolerance of 0.02 still tells apart.
    EXPECT_NEAR(bar->bar()->xScale, 25.0 / 150, 0.02);
    EXPECT_NEAR(bar->bar()->contentBounds().xMin, left, 1e-9);  // it grows to the right
    advance(220);
    EXPECT_EQ(bar->labelText(), "50/200");
    EXPECT_DOUBLE_EQ(bar->bar()->xScale, 0.25);
    EXPECT_NEAR(bar->bar()->contentBounds().width(), 120 * 0.25, 1e-9);  // the layout's width
    EXPECT_NEAR(bar->bar()->contentBounds().height(), 8, 1e-9);

    bar->update({{"current", 150}, {"max", 100}, {"withTransition", false}});
    EXPECT_EQ(bar->getCurrentValue(), 100);  // clamped to the range
    EXPECT_EQ(bar->labelText(), "100/100");
    EXPECT_DOUBLE_EQ(bar->bar()->xScale, 1);
}

TEST_F(ProgressBarV2Test, NothingIsRedrawnUnlessRangeValueOrTemplateChanged) {
    const auto bar = make({{"current", 40}});
    const auto drawn = text(*bar);
    bar->update({{"current", 40}, {"min", 0}, {"max", 100}, {"txtTemplate", "#value#/#max#"}});
    EXPECT_EQ(platform::transition::activeCount(), 0u);
    // Comparing the drawn objects, not the strings, catches a redraw that produces the same text.
    EXPECT_EQ(text(*bar), drawn);

    bar->update({{"txtTemplate", "Level 1"}});
    advance(420);
    EXPECT_EQ(bar->labelText(), "Level 1");
    const auto fixed = text(*bar);
    bar->update({{"current", 60}});  // the fixed text stays: the label is not redrawn
    advance(420);
    EXPECT_DOUBLE_EQ(bar->bar()->xScale, 0.6);
    EXPECT_EQ(text(*bar), fixed);
}

TEST_F(ProgressBarV2Test, AResizeKeepsTheLeftEndAndARemovedBarStopsItsTween) {
    const auto bar = make({{"current", 100}});
    const double left = bar->bar()->contentBounds().xMin;
    // The value stays at 100 of 100, so the full bar must shrink from 120 to exactly the new
    // width.
    bar->update({{"width", 60}, {"withTransition", false}});
    EXPECT_NEAR(bar->bar()->contentBounds().xMin, left, 1e-9);
    EXPECT_NEAR(bar->bar()->contentBounds().width(), 60, 1e-9);

    bar->update({{"current", 10}});
    bar->getViewObject()->removeSelf();
    // Longer than the tween would have run, so a surviving tween would have changed the label to
    // 10/100 by now.
    advance(500);
    EXPECT_EQ(bar->labelText(), "100/100");
    EXPECT_EQ(platform::transition::activeCount(), 0u);
}

}  // namespace
}  // namespace ui::components

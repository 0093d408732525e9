#include "ui/components/comp_progress_bar.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/table_metrics.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/transition/transition.h"
#include "qvlib/utils/valuetext.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

constexpr const char* violet = "assets/gfx/hud/progressbar/hud_progressbarviolet02.png";

class ProgressBarTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        pellux::common::testing::installTableMetrics();
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

    static std::shared_ptr<CompProgressBar> make(Value extra = Value::object()) {
        pellux::widgets::WidgetOptions options;
        options.data = {{"img", violet}, {"textVisible", true}};
        options.data.update(extra);
        return CompProgressBar::create(options);
    }
    static std::string plain(double value, double max) {
        return qvlib::utils::numberText(value) + " / " + qvlib::utils::numberText(max) + " ";
    }
};

TEST_F(ProgressBarTest, SlicesShareOneSheetAndTheFillGrowsFromTheLeftEdge) {
    const auto bar = make();
    ASSERT_TRUE(bar);
    const auto group = std::static_pointer_cast<platform::display::Group>(bar->getViewObject()->children().at(0));
    ASSERT_EQ(group->numChildren(), 4u);  // middle, fill, left cap, right cap
    const auto& pieces = group->children();
    const double w = 250;                  // the fill image's width
    EXPECT_DOUBLE_EQ(pieces[0]->xScale, w / 20);
    EXPECT_DOUBLE_EQ(pieces[2]->x, -w / 2 - 15 / 2.0);
    EXPECT_DOUBLE_EQ(pieces[3]->x, w / 2 + 10 / 2.0);
    const auto fill = bar->fill();
    EXPECT_EQ(fill, pieces[1]);
    EXPECT_DOUBLE_EQ(fill->x, -w / 2);
    EXPECT_DOUBLE_EQ(fill->y, 5);
    EXPECT_DOUBLE_EQ(fill->xScale, CompProgressBar::emptyFill);

    bar->setCurrentValue(50);
    advance(75);
    EXPECT_NEAR(fill->xScale, 0.25, 0.05);  // frames step the tween
    advance(100);
    EXPECT_DOUBLE_EQ(fill->xScale, 0.5);
    EXPECT_NEAR(fill->contentBounds().xMin, bar->getViewObject()->localToContent({-w / 2, 0}).x, 1e-9);
}

TEST_F(ProgressBarTest, TheLabelCountsInSeventeenStepsTenMillisecondsApart) {
    struct Case {
        double from, to;
        std::vector<double> ticks;
    };
    const Case cases[] = {
        {100, 134, {102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 122, 124, 126, 128, 130, 132, 134}},
        {40, 100, {43, 46, 49, 52, 55, 58, 61, 64, 67, 70, 73, 76, 79, 82, 85, 88, 100}},
        {100, 40, {96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        const auto bar = make({{"max", 200}, {"current", c.from}});
        EXPECT_EQ(bar->labelText(), plain(c.from, 200));  // the start value shows at once
        bar->setCurrentValue(c.to);
        EXPECT_EQ(bar->labelText(), plain(c.from, 200));
        for (double tick : c.ticks) {
            advance(10);
            EXPECT_EQ(bar->labelText(), plain(tick, 200));
        }
        advance(100);
        EXPECT_EQ(bar->labelText(), plain(c.to, 200));
        bar->getViewObject()->removeSelf();
    }
}

TEST_F(ProgressBarTest, ValuesClampToZeroAndMaxNotToMin) {
    struct Case {
        const char* name;
        Value options;
        double value;
        double current, fill;
        std::string text;
    };
    const Case cases[] = {
        {"below zero", Value::object(), -5, 0, CompProgressBar::emptyFill, "0 / 100 "},
        {"below zero, unrestricted", {{"unrestrictedValue", true}}, -5, 0, CompProgressBar::emptyFill, "-5 / 100 "},
        {"above max", Value::object(), 130, 100, 1, "100 / 100 "},
        {"below min", {{"min", 20}}, 10, 10, CompProgressBar::emptyFill, "10 / 100 "},
        {"no range", {{"min", 100}}, 100, 100, CompProgressBar::emptyFill, "100 / 100 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value options = {{"current", 50}};
        options.update(c.options);
        const auto bar = make(options);
        bar->setCurrentValue(c.value);
        advance(400);
        EXPECT_EQ(bar->getCurrentValue(), c.current);
        EXPECT_NEAR(bar->fill()->xScale, c.fill, 1e-9);
        EXPECT_EQ(bar->labelText(), c.text);
        bar->getViewObject()->removeSelf();
    }
}

TEST_F(ProgressBarTest, PercentTextAndColourBlendOverTheRange) {
    using Color = CompProgressBar::Color;
    const Color full{0, 0, 0};
    const Color empty{255, 0, 0};
    struct Case {
        double value, min, max;
        std::optional<std::string> custom;
        std::string text;
        Color color;
    };
    const Case cases[] = {
        {37, 0, 200, "Updating:", "Updating: 19%", {255 * (1 - (0.185 - 0.5) * 1.5 - 0.5), 0, 0}},
        {37, 0, 200, std::nullopt, "19%", {255 * (1 - (0.185 - 0.5) * 1.5 - 0.5), 0, 0}},
        {50, 0, 100, std::nullopt, "50%", {127.5, 0, 0}},
        {1, 0, 8, std::nullopt, "13%", empty},  // 12.5 goes up
        {100.0 * 5 / 6, 0, 100, std::nullopt, "83%", full},
        {100.0 / 6, 0, 100, std::nullopt, "17%", empty},
        {95, 0, 100, std::nullopt, "95%", full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto bar = make({{"min", c.min}, {"max", c.max}});
        bar->setTextColor1(full);
        bar->setTextColor2(empty);
        bar->setPercentageLabel(true);
        bar->setCustomText(c.custom);
        bar->setCurrentValue(c.value);
        EXPECT_EQ(bar->labelText(), c.text);
        EXPECT_NEAR(bar->labelColor().r, c.color.r, 1e-9);
        bar->getViewObject()->removeSelf();
    }
}

TEST_F(ProgressBarTest, UpdateWithARangeJumpsAndWithOnlyAValueCounts) {
    const auto bar = make({{"current", 10}});
    bar->update({{"min", 0}, {"max", 50}, {"current", 30}});
    EXPECT_EQ(bar->labelText(), plain(30, 50));
    EXPECT_DOUBLE_EQ(bar->fill()->xScale, 0.6);
    bar->update({{"current", 40}, {"transitionTime", 300}});
    EXPECT_EQ(bar->labelText(), plain(30, 50));
    advance(150);
    EXPECT_NEAR(bar->fill()->xScale, 0.7, 0.01);
    EXPECT_EQ(bar->labelText(), plain(30, 50));  // each tick loses the fraction of its step
    advance(150);
    EXPECT_DOUBLE_EQ(bar->fill()->xScale, 0.8);
    EXPECT_EQ(bar->labelText(), plain(40, 50));

    bar->setLabelVisible(true, false, "XP");
    bar->setCustomText("Full soon");
    EXPECT_EQ(bar->labelText(), "Full soon");
    bar->setCustomText(std::nullopt);
    EXPECT_EQ(bar->labelText(), plain(40, 50) + "XP");
}

TEST_F(ProgressBarTest, TheMarkerSlidesAlongTheBarAfterItsFirstPlacement) {
    const auto bar = make();
    const auto group = bar->getViewObject()->children().at(0);
    const double b = group->width();
    bar->setMarkerValue(50);
    EXPECT_DOUBLE_EQ(bar->marker()->x, 0);  // hidden: not placed
    bar->setMarkerVisible(true);
    bar->setMarkerValue(0);
    EXPECT_DOUBLE_EQ(bar->marker()->x, -b / 2 + 18);
    bar->setMarkerValue(50);
    EXPECT_DOUBLE_EQ(bar->marker()->x, -b / 2 + 18);
    advance(250);
    EXPECT_NEAR(bar->marker()->x, (-b / 2 + 18) / 2, 5);
    advance(300);
    EXPECT_NEAR(bar->marker()->x, 0, 1e-9);
    bar->addValue(30);  // the marker moves with the value
    advance(600);
    EXPECT_NEAR(bar->marker()->x, -b / 2 + 18 + 0.8 * (b - 36), 1e-9);
}

TEST_F(ProgressBarTest, ARemovedBarRunsNoCountTweenOrMarkerMove) {
    const auto bar = make({{"current", 10}});
    bar->setMarkerVisible(true);
    bar->setMarkerValue(10);
    bar->setCurrentValue(90);
    bar->setMarkerValue(90);
    const std::string text = bar->labelText();
    const auto fill = bar->fill();
    const double scale = fill->xScale;
    bar->getViewObject()->removeSelf();
    advance(1000);
    EXPECT_EQ(bar->labelText(), text);
    EXPECT_DOUBLE_EQ(fill->xScale, scale);
    EXPECT_EQ(platform::transition::activeCount(), 0u);
}

}  // namespace
}  // namespace ui::components

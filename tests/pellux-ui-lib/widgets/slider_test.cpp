#include "pellux-ui-lib/widgets/slider.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/sized_images.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::widgets {
namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

class SliderTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        common::testing::installSizedImages();
    }
    SliderPtr slider(Value extra) {
        auto options = std::make_shared<WidgetOptions>();
        options->data = {{"img", "size/200x10"},
                         {"sliderimg", "size/10x10"},
                         {"displayBorder", {{"min", -10}, {"max", 10}}},
                         {"valuerange", {{"min", 0}, {"max", 100}}}};
        if (extra.is_object()) options->data.update(extra);
        options->cb = [this](WidgetOptions&) { ++calls; };
        return createSlider(options);
    }
    static void touch(const SliderPtr& widget, TouchPhase phase, double x, double y = 0) {
        TouchEvent event;
        event.phase = phase;
        event.x = x;
        event.y = y;
        widget->dispatchTouch(event);
    }
    static double knobX(const SliderPtr& widget) { return widget->renderer.get("sliderimg")->x; }
    int calls = 0;
};

TEST_F(SliderTest, TheKnobFollowsTheFingerWithinTheValueBorder) {
    const auto widget = slider({{"valueborder", {{"min", 20}, {"max", 80}}}});
    EXPECT_FALSE(widget->getCurrentValue());
    EXPECT_DOUBLE_EQ(widget->knobLowest(), -66);
    EXPECT_DOUBLE_EQ(widget->knobHighest(), 66);
    const auto area = widget->renderer.get("touchArea");
    EXPECT_DOUBLE_EQ(area->height(), 70);
    EXPECT_FALSE(area->isVisible);

    touch(widget, TouchPhase::began, -150);
    EXPECT_DOUBLE_EQ(knobX(widget), -66);
    EXPECT_DOUBLE_EQ(*widget->getCurrentValue(), 20);
    EXPECT_TRUE(area->isVisible);
    EXPECT_EQ(calls, 1);
    touch(widget, TouchPhase::moved, 0);
    EXPECT_DOUBLE_EQ(*widget->getCurrentValue(), 50);
    touch(widget, TouchPhase::cancelled, 0);
    EXPECT_FALSE(area->isVisible) << "a cancelled touch hides the extension too";
    EXPECT_EQ(calls, 3);

    widget->setCurrentValue(95);
    EXPECT_DOUBLE_EQ(knobX(widget), 99) << "set values ignore the border";
    EXPECT_EQ(calls, 3);
}

struct RangeCase {
    const char* name;
    Value extra;
    double lowest, highest, touchX, value, setValue, setKnob;
};

TEST_F(SliderTest, ValueRangesNotStartingAtZeroMapTheWholeTrack) {
    const RangeCase cases[] = {
        {"from 0, no border: the whole lengthened track", {}, -110, 110, 0, 50, 25, -55},
        {"from 100", {{"valuerange", {{"min", 100}, {"max", 200}}}}, -110, 110, 0, 150, 125, -55},
        {"from 100 with a border",
         {{"valuerange", {{"min", 100}, {"max", 200}}}, {"valueborder", {{"min", 150}, {"max", 175}}}},
         0,
         55,
         -200,
         150,
         200,
         110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto widget = slider(c.extra);
        EXPECT_DOUBLE_EQ(widget->knobLowest(), c.lowest);
        EXPECT_DOUBLE_EQ(widget->knobHighest(), c.highest);
        touch(widget, TouchPhase::began, c.touchX);
        EXPECT_DOUBLE_EQ(*widget->getCurrentValue(), c.value);
        widget->setCurrentValue(c.setValue);
        EXPECT_DOUBLE_EQ(knobX(widget), c.setKnob);
    }
}

TEST_F(SliderTest, AnEmptyValueRangeIsLoggedAndDividesNothing) {
    support::LogRecorder log;
    const auto widget = slider({{"valuerange", {{"min", 5}, {"max", 5}}}});
    EXPECT_TRUE(log.has("slider: the value range must span more than one value"));
    touch(widget, TouchPhase::began, 30);
    EXPECT_FALSE(widget->getCurrentValue());
    EXPECT_DOUBLE_EQ(knobX(widget), 30);
}

}  // namespace
}  // namespace pellux::widgets

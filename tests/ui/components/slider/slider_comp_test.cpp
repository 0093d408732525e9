/*
 * Drags a slider's knob with simulated touches and compares its value, the knob's place on the
 * track and the `valueChanged` events. The fixture records the events of the slider it builds, and
 * `screenX` turns values into touch positions. The value changes at the release while the knob may
 * still be tweening to a preset, so the tests run the clock on before they compare its final
 * place. Updates from code move the knob but send no event.
 */
#include "ui/components/slider/slider_comp.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/eventlistener.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace {

using platform::display::Stage;
using platform::display::TouchPhase;
using platform::input::Input;
using ui::components::slider::SliderComp;

// The track's centre stands at (160, 240): the knob's x on the screen is 160 + its x on the track.
class SliderCompTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ui::layouts::loadLayouts();
    }

    // `params` comes by value because the layout is added to it. The 280 wide track gives the knob
    // 260 of travel, from -130 to 130 around the centre.
    std::shared_ptr<SliderComp> slider(Value params) {
        params["layout"] = {{"x", 160}, {"y", 240}, {"width", 280}, {"height", 40}, {"alignment", "center"}};
        const auto root = std::static_pointer_cast<platform::display::Group>(Stage::getInstance().root().shared_from_this());
        auto made = SliderComp::create(params, root);
        // The raw pointer serves only to compare the sender, so the handler does not keep the
        // slider alive.
        listener.setHandler("valueChangedHandler", [this, raw = made.get()](qvlib::EventDispatcher& sender, const Value& data) {
            EXPECT_EQ(&sender, raw);
            EXPECT_EQ(data["name"], "valueChanged");
            events.push_back(data);
        });
        listener.subscribeTo(*made, "valueChanged");
        return made;
    }
    double knobX(const SliderComp& made) const { return made.element("slider")->x; }
    // Value 0.3 lies at 160 + 78 - 130 = 108 on the screen, which is -52 on the track.
    static double screenX(double value) { return 160 + value * 260 - 130; }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
    // Drags the knob from where it stands through the values of `path`.
    static void drag(const SliderComp& made, const std::vector<double>& path, TouchPhase last = TouchPhase::ended) {
        // The touch has to begin at the knob's present place, or the grip would not take the drag.
        const auto from = made.element("slider")->localToContent({0, 0});
        Input::getInstance().touch(1, TouchPhase::began, from.x, from.y);
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            Input::getInstance().touch(1, TouchPhase::moved, screenX(path[i]), from.y);
        }
        // The last value gets its own moved touch, and the final phase repeats that position.
        // `path` needs at least one value, as `back` on an empty vector is undefined.
        Input::getInstance().touch(1, TouchPhase::moved, screenX(path.back()), from.y);
        Input::getInstance().touch(1, last, screenX(path.back()), from.y);
    }

    qvlib::EventListener listener;
    std::vector<Value> events;
};

TEST_F(SliderCompTest, AReleaseGivesTheKnobsValueOrTheNearestPreset) {
    struct Row {
        const char* name;
        Value params;
        std::vector<double> path;
        double value;          // after the release
        double knob;           // the knob's x once the snap has ended
        std::vector<std::string> phases;
    };
    const Value presets = {0, 0.5, 1};
    // With presets 0, 0.5 and 1 the borders lie halfway, at 0.25 and 0.75: 0.74 falls to 0.5 and
    // 0.76 rises to 1. Values past the track are capped, so 1.4 becomes 1. Only the continuous
    // slider reports moves, one for each value in its path.
    const std::vector<Row> rows = {
        {"free", Value::object(), {0.3}, 0.3, -52, {"ended"}},
        {"equal distance snaps to the earlier preset", {{"presets", presets}}, {0.25}, 0, -130, {"ended"}},
        {"snaps down", {{"presets", presets}}, {0.74}, 0.5, 0, {"ended"}},
        {"snaps up", {{"presets", presets}}, {0.76}, 1, 130, {"ended"}},
        {"past the end", Value::object(), {1.4}, 1, 130, {"ended"}},
        {"past the start", {{"value", 0.5}}, {-0.5}, 0, -130, {"ended"}},
        {"continuous", {{"continousUpdates", true}}, {0.2, 0.4}, 0.4, -26, {"moved", "moved", "ended"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        // The vector belongs to the fixture and would carry the last row's events into this one.
        events.clear();
        const auto made = slider(row.params);
        made->enter();
        drag(*made, row.path);
        // The value is already the preset's before the knob's tween has run.
        EXPECT_NEAR(made->getValue(), row.value, 1e-9);
        ASSERT_EQ(events.size(), row.phases.size());
        for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i]["phase"], row.phases[i]);
        EXPECT_NEAR(events.back()["value"].get<double>(), row.value, 1e-9);
        advance(SliderComp::snapMs + 20);
        EXPECT_NEAR(knobX(*made), row.knob, 1e-9);
    }
}

TEST_F(SliderCompTest, ASnapTweensTheKnobForItsTime) {
    const auto made = slider({{"presets", {0, 1}}});
    made->enter();
    drag(*made, {0.8});
    EXPECT_NEAR(knobX(*made), 0.8 * 260 - 130, 1e-9);  // the tween has not stepped yet
    // Halfway through, the knob must lie strictly between 78, where it was released, and 130, the
    // place of preset 1.
    advance(SliderComp::snapMs / 2);
    EXPECT_GT(knobX(*made), 0.8 * 260 - 130);
    EXPECT_LT(knobX(*made), 130);
    advance(SliderComp::snapMs / 2 + 20);
    EXPECT_DOUBLE_EQ(knobX(*made), 130);
}

TEST_F(SliderCompTest, UpdatesCapTheValueAndTellNothing) {
    const auto made = slider({{"presets", {0, 1}}});
    made->update({{"value", 1.5}});
    EXPECT_DOUBLE_EQ(knobX(*made), 130);  // at once before enter, presets or not
    EXPECT_DOUBLE_EQ(made->getValue(), 1);
    made->enter();
    made->update({{"value", -0.2}});
    EXPECT_DOUBLE_EQ(made->getValue(), 0);
    advance(SliderComp::snapMs + 20);
    EXPECT_DOUBLE_EQ(knobX(*made), -130);
    // The presets are emptied in the same update, so 0.5 stands as given and the knob reaches the
    // middle with no time advanced.
    made->update({{"presets", Value::array()}, {"value", 0.5}});
    EXPECT_DOUBLE_EQ(knobX(*made), 0);  // without presets at once, also while entered
    EXPECT_TRUE(events.empty());
}

TEST_F(SliderCompTest, ACancelledDragAndTouchesFromElsewhereTellNothing) {
    const auto made = slider({{"value", 0.5}});
    made->enter();
    drag(*made, {0.9}, TouchPhase::cancelled);
    EXPECT_DOUBLE_EQ(made->getValue(), 0.5);
    EXPECT_NEAR(knobX(*made), 0.9 * 260 - 130, 1e-9);  // where the finger left it
    // An update with the value the slider already has still puts the knob back from 104, where the
    // cancelled drag left it.
    made->update({{"value", 0.5}});
    EXPECT_DOUBLE_EQ(knobX(*made), 0);
    // Began beside the grip, then across it: not the slider's.
    Input::getInstance().touch(1, TouchPhase::began, 160, 400);
    // The track spans 220 to 260 vertically, so a touch begun at 400 meets the grip only while
    // moving.
    Input::getInstance().touch(1, TouchPhase::moved, 160, 240);
    Input::getInstance().touch(1, TouchPhase::moved, 200, 240);
    Input::getInstance().touch(1, TouchPhase::ended, 200, 240);
    EXPECT_DOUBLE_EQ(knobX(*made), 0);
    EXPECT_TRUE(events.empty());
    // Not entered: the grip does not listen.
    made->exit();
    drag(*made, {0.9});
    EXPECT_DOUBLE_EQ(knobX(*made), 0);
    EXPECT_TRUE(events.empty());
}

}  // namespace

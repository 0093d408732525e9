/*
 * Drives two drum widgets, the combo box and the selector, with simulated touches and frames, then
 * compares angle, selection and callback counts. Both expose a model whose actualAngle falls by
 * one deltaDeg per element, so element k rests at 2π − k·deltaDeg. A typical test builds a widget
 * through the fixture, drags it and advances the runtime, because coasting and snapping happen in
 * frames and not during the touch calls. The combo box's callbacks write to the fixture's changes
 * and finals, which the tests read and clear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pellux-ui-lib/common/sized_images.h"
#include "pellux-ui-lib/widgets/combobox.h"
#include "pellux-ui-lib/widgets/selector.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::widgets {
namespace {

using platform::display::Stage;
using platform::display::TouchPhase;
using platform::runtime::Runtime;

constexpr double pi = std::numbers::pi;
constexpr double centreX = 160, centreY = 240;

class DrumTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        common::testing::installSizedImages();
    }
    // Takes the base type by reference, so it fills ComboBoxOptions and plain WidgetOptions alike.
    // In selector() it runs after the caller's extra data, so these image entries win over extra
    // ones with the same keys.
    static void drumOptions(WidgetOptions& options) {
        options.data.update({{"imgBackground", "size/200x150"},
                             {"imgBackSlot", "size/200x60"},
                             {"imgGradientA", "size/200x150"},
                             {"imgGradientB", "size/200x150"}});
        options.parent = Stage::getInstance().rootPtr();
    }
    ComboBoxPtr comboBox(int count) {
        auto options = std::make_shared<ComboBoxOptions>();
        drumOptions(*options);
        // The height of 30 is the side of the polygon from which the first test derives the
        // radius.
        for (int i = 0; i < count; ++i) options->elems.push_back(platform::display::newRect(nullptr, 0, 0, 180, 30));
        auto box = createComboBox(options);
        box->x = centreX;
        box->y = centreY;
        box->show([this](int element) { changes.push_back(element); }, [this] { ++finals; });
        // The tiles come into range, one wrap per frame.
        frames(10);
        return box;
    }
    SelectorPtr selector(Value extra = Value::object()) {
        auto options = std::make_shared<WidgetOptions>();
        options->data = {{"selection", Value::array()}};
        for (int id = 1; id <= 6; ++id) options->data["selection"].push_back({{"id", id}, {"src", "size/40x40"}});
        // Merged after the default selection, so a test can replace that list as well as add keys
        // such as numSlots.
        options->data.update(extra);
        drumOptions(*options);
        auto widget = createSelector(options);
        widget->x = centreX;
        widget->y = centreY;
        frames(10);
        return widget;
    }
    static void frames(int count) { Runtime::getInstance().advance(count * Runtime::frameMs); }
    // A finger down at `from`, moved by each step along the drum's axis, and lifted.
    static void drag(bool vertical, double from, std::initializer_list<double> steps) {
        auto& input = platform::input::Input::getInstance();
        const auto at = [&](TouchPhase phase, double along) {
            input.touch(1, phase, vertical ? centreX : along, vertical ? along : centreY);
        };
        double along = from;
        at(TouchPhase::began, along);
        for (const double step : steps) at(TouchPhase::moved, along += step);
        at(TouchPhase::ended, along);
    }
    // Shared by every box a test creates through comboBox(), so a test that builds several boxes
    // or wants to count one stage must reset them itself.
    std::vector<int> changes;
    int finals = 0;
};

TEST_F(DrumTest, TheDrumIsARegularPolygonWhoseFrontHalfShows) {
    const auto box = comboBox(4);
    const DrumModel& model = *box->model;
    EXPECT_NEAR(model.deltaDeg, 2 * pi / 10, 1e-12);
    // The side of a regular 10-gon of circumradius R is 2·R·sin(π/10).
    EXPECT_NEAR(2 * model.radius * std::sin(pi / 10), 30, 1e-9);
    // A new combo box shows element 0 at the centre line, at full height, and keeps showing it.
    EXPECT_EQ(model.selected(), 0);
    EXPECT_NEAR(box->faceObjects[0]->y, 0, 1e-9);
    EXPECT_NEAR(box->faceObjects[0]->yScale, 1, 1e-9);
    EXPECT_LT(box->faceObjects[1]->yScale, 1);
    EXPECT_GT(box->faceObjects[1]->y, 0) << "the next element lies below";
    // model.elems holds all ten faces although there are four elements. Faces stand 36° apart, so
    // those at 0°, ±36° and ±72° face the viewer, which makes 5. Element 3 stands at 108° and is
    // therefore hidden.
    int visible = 0;
    for (const auto& face : model.elems) visible += face.isVisible;
    EXPECT_EQ(visible, 5) << "the front half of ten faces";
    EXPECT_FALSE(box->faceObjects[3]->isVisible) << "the last element sits on the back, face 3 of 10";
    EXPECT_EQ(finals, 0);
    // The tiles lie within one tile height of the centre, one tile height apart.
    EXPECT_LE(std::abs(model.backElems[0].y), 60);
    EXPECT_NEAR(std::abs(model.backElems[1].y - model.backElems[0].y), 60, 1e-9);
}

TEST_F(DrumTest, TheComboBoxStopsAtItsFirstAndLastElement) {
    struct Case {
        double drag;
        int element;
    };
    // The drags go well past both ends: 60 px down from element 0, which has nothing before it,
    // and 600 px up, further than the four faces to the last element.
    for (const Case c : {Case{60, 0}, Case{-600, 4}}) {
        SCOPED_TRACE(c.drag);
        const auto box = comboBox(5);
        drag(true, centreY + 5, {c.drag});
        // With ten faces the lower limit for element 4 is 2π − 4·2π/10 ≈ 3.77 rad; the upper limit
        // is the full turn at which element 0 rests.
        const double limit = c.element == 0 ? 2 * pi : 2 * pi - box->model->deltaDeg * 4;
        EXPECT_NEAR(box->model->actualAngle, limit, 1e-12);
        frames(1);
        EXPECT_EQ(finals, 1) << "coasting ends at once";
        EXPECT_EQ(box->model->lastVel, 0);
        frames(30);
        EXPECT_NEAR(box->model->actualAngle, limit, 1e-12) << "the limits cut the snap's overshoot";
        EXPECT_EQ(box->model->selected(), c.element);
        // The next pass puts a new box at the same place, so the old one has to go before the next
        // drag. finals counts across boxes and must start at 0 again.
        box->removeSelf();
        finals = 0;
    }
}

TEST_F(DrumTest, AReleasedDrumCoastsDecayingThenSnapsToTheElementItStopsAt) {
    const auto box = comboBox(10);
    drag(true, centreY + 5, {-10, -10});
    EXPECT_NEAR(box->model->lastVel, -10, 1e-12);
    // Discards what the drag itself reported, so that the size checked below counts coasting
    // frames alone.
    changes.clear();
    // The movement falls by 0.8 a frame: 10·0.8^k drops below 1 in the eleventh frame.
    frames(10);
    EXPECT_NEAR(box->model->lastVel, -10 * std::pow(0.8, 10), 1e-9);
    EXPECT_EQ(finals, 0);
    EXPECT_EQ(changes.size(), 10u) << "the change callback hears every coasting frame";
    frames(1);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(changes.back(), 2);
    frames(25);
    // Ten faces make 2π equal to 10·deltaDeg, so element 2 rests at (10 − 2)·deltaDeg. The final
    // callback came before this snap, and the snap must not trigger it again.
    EXPECT_NEAR(box->model->actualAngle, 8 * box->model->deltaDeg, 1e-12) << "snapped to element 2";
    EXPECT_NEAR(box->faceObjects[2]->y, 0, 1e-9);
    EXPECT_EQ(finals, 1);
}

TEST_F(DrumTest, ALockedDrumStartsAndEndsDragsButDoesNotTurn) {
    const auto box = comboBox(10);
    box->lock();
    frames(16);
    EXPECT_NEAR(box->alpha, 0.35, 1e-9);
    drag(true, centreY + 5, {-40, -40});
    EXPECT_FALSE(box->model->isDragged);
    // The angle is still the starting one, 2π for element 0, although the finger travelled 80 px.
    EXPECT_NEAR(box->model->actualAngle, 2 * pi, 1e-12);
    box->unlock();
    // Called with no frame after unlock(), so two fades compete for alpha. If the unlock fade went
    // on running, alpha would not settle at 0.01.
    box->hide();
    frames(13);
    EXPECT_NEAR(box->alpha, 0.01, 1e-9) << "hide replaced the running unlock fade";
    EXPECT_FALSE(box->isVisible);
    EXPECT_EQ(box->isShown(), false);
}

TEST_F(DrumTest, ARemovedDrumIsNeverSteppedAgain) {
    const auto box = comboBox(10);
    // The release leaves a movement of -10, which would make the drum coast for several frames if
    // it stayed registered with the runtime.
    drag(true, centreY + 5, {-10, -10});
    const double angle = box->model->actualAngle;
    box->removeSelf();
    // Cleared after the removal, so anything found later can only come from a frame that still
    // stepped the drum.
    changes.clear();
    frames(30);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(finals, 0);
    EXPECT_EQ(box->model->actualAngle, angle);
}

TEST_F(DrumTest, TheSelectorTurnsWithoutEndAndSnapsTheShorterWay) {
    const auto widget = selector();
    EXPECT_EQ(widget->getValue(), 0);
    EXPECT_EQ(widget->getId(), 1);
    // A face is 1.047 rad, 52.4 px of finger: a drag to the right shows the face before.
    drag(false, centreX, {53, 0});
    EXPECT_EQ(widget->getValue(), 5);
    EXPECT_EQ(widget->getId(), 6);
    frames(40);
    EXPECT_EQ(widget->getValue(), 5) << "a selector without final callback snaps itself";
    EXPECT_NEAR(widget->model->actualAngle, widget->model->deltaDeg, 1e-12);
    // 360 px is almost seven faces of 52.4 px, more than the six of a full turn, so the angle has
    // to wrap to stay between 0 and 2π.
    drag(false, centreX, {-60, -60, -60, -60, -60, -60});
    EXPECT_GE(widget->model->actualAngle, 0);
    EXPECT_LE(widget->model->actualAngle, 2 * pi);
    frames(60);

    // From 0.1 rad face 1 (5δ ≈ 5.24) is nearer one turn higher: the drum does not pass π.
    widget->model->actualAngle = 0.1;
    widget->setValue(1);
    // setValue() shifts the angle by a whole turn at once, before any frame. From 6.38 the way
    // down to 5.24 is 1.15 rad, while from 0.1 the way up would be 5.14 rad.
    EXPECT_NEAR(widget->model->actualAngle, 0.1 + 2 * pi, 1e-12);
    frames(6);
    EXPECT_GT(widget->model->actualAngle, 4.5);
    widget->setValue(2);  // cancels the running snap
    frames(30);
    EXPECT_NEAR(widget->model->actualAngle, 4 * widget->model->deltaDeg, 1e-12);
    EXPECT_EQ(widget->getValue(), 2);
}

TEST_F(DrumTest, TheSelectorsFinalValueKeepsItsDigitsWithinTheLimits) {
    const auto widget = selector({{"numSlots", 2}});
    // Two slots keep the last two digits, so 987 becomes 87. The limits work on that result: a
    // maximum of 50 lowers it to 50.
    EXPECT_EQ(widget->getFinalValue(987), 87);
    widget->setMax(50);
    EXPECT_EQ(widget->getFinalValue(987), 50);
    widget->setMin(90);
    // A minimum of 90 raises 87 to 90, then the maximum brings it back to 50. When the two limits
    // contradict each other, the maximum wins.
    EXPECT_EQ(widget->getFinalValue(987), 50) << "the maximum is applied last";
    const auto other = selector({{"numSlots", 2}});
    other->setMin(90);
    EXPECT_EQ(other->getFinalValue(987), 90);
}

TEST_F(DrumTest, TheSelectorsFinalCallbackRunsAfterItsOwnSnap) {
    const auto widget = selector();
    int changed = 0, ended = 0;
    widget->show([&] { ++changed; }, [&] { ++ended; });
    drag(false, centreX, {-30, -30});
    frames(40);
    EXPECT_EQ(ended, 1);
    EXPECT_GT(changed, 0);
    // At rest the angle is an exact multiple of deltaDeg, for instance 4·deltaDeg for value 2.
    // This holds whichever face the coast ended on, so the test need not know it.
    EXPECT_NEAR(widget->model->actualAngle, (6 - widget->getValue()) * widget->model->deltaDeg, 1e-12);
}

TEST_F(DrumTest, DrumsWithoutTheirElementsAreNotCreated) {
    support::LogRecorder log;
    // Creation without elements gives an empty pointer and a log entry, so callers have to check
    // the result.
    EXPECT_FALSE(createComboBox(std::make_shared<ComboBoxOptions>()));
    EXPECT_TRUE(log.has("combobox: the option elems must hold at least one element"));
    EXPECT_FALSE(createSelector(std::make_shared<WidgetOptions>()));
    EXPECT_TRUE(log.has("selector: the option selection must list at least one"));
    auto shortSelection = std::make_shared<WidgetOptions>();
    shortSelection->data = {{"selection", {{{"id", "a"}, {"src", "size/40x40"}}}}};
    const auto widget = createSelector(shortSelection);
    ASSERT_TRUE(widget);
    // The list has a single entry, but the drum can still be turned to a face beyond it. getId()
    // then answers null instead of reading past the list.
    widget->setValue(3);
    frames(30);
    EXPECT_TRUE(widget->getId().is_null()) << "face 3 has no entry";
}

}  // namespace
}  // namespace pellux::widgets

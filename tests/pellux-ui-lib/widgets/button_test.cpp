/*
 * Sends touches straight to buttons and checks the press life cycle: feedback, sounds, callback,
 * events and the press table shared by all buttons. The callback and a listener for UI events
 * write into one log, so a single comparison covers what happened and in which order. A press
 * enters the table when it begins and leaves it on completion, lock, refusal, reset or removal;
 * while it is there, no other button can start one. Time moves only when a test advances the
 * runtime.
 */
#include "pellux-ui-lib/widgets/button.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/audio.h"
#include "support/fixture.h"

namespace pellux::widgets {
namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

class ButtonTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The stage is a singleton, so it is reset before each test to drop what an earlier test
        // left on it.
        platform::display::Stage::resetForTests();
        layouts::LayoutManager::getInstance().setLayout(
            {{"g", {{"a", {{"x", 50}, {"y", 50}, {"width", 40}, {"height", 20}, {"alignment", "topLeft"}}},
                    {"b", {{"x", 150}, {"y", 50}, {"width", 40}, {"height", 20}, {"alignment", "topLeft"}}}}}});
        // Events are logged as type and event id, for example "pressed:a".
        UiEvents::getInstance().addListener(UiEvents::makeListener([this](const UiEvent& event) {
            log.push_back(event.type + ":" + event.source->eventid.get<std::string>());
        }));
    }

    // The name serves as layout entry, event id and callback label. Values in `extra` are merged
    // last and so override the defaults set here.
    ButtonPtr make(const char* name, Value extra = Value::object()) {
        auto options = std::make_shared<WidgetOptions>();
        options->data = {{"layout", std::string("g.") + name}, {"eventid", name}, {"beganSound", "tick"},
                         {"endedSound", "click"}};
        options->data.update(extra);
        // Logs the captured name beside the id found in the options, so "cb:a:a" shows that the
        // callback received the options of its own button.
        options->cb = [this, name](WidgetOptions& opts) { log.push_back(std::string("cb:") + name + ":" +
                                                                        opts.data["eventid"].get<std::string>()); };
        return Buttons::getInstance().createBtn(options);
    }

    // The event goes directly to the button without a search by position, so x and y matter for
    // the distance moved and not for which button is hit. Different ids stand for different
    // fingers.
    bool touch(const ButtonPtr& button, TouchPhase phase, double x, double y, int id = 1) {
        TouchEvent event;
        event.phase = phase;
        event.id = id;
        event.x = x;
        event.y = y;
        event.target = button;
        return button->dispatchTouch(event);
    }

    // Empties the log while returning it, so the next comparison sees just what came after.
    std::vector<std::string> take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ButtonTest, ACompletedPressRunsSoundCallbackAndRecordsInOrder) {
    const auto a = make("a");
    EXPECT_DOUBLE_EQ(a->x, 50);  // on the screen the widget's size plays no part
    // Both sounds named in `make` are registered before the first touch, so that the effects
    // played can be listed at the end.
    support::startAudioEngine({{"tick", {{"type", "normal"}, {"file", "tick.mp3"}}},
                               {"click", {{"type", "normal"}, {"file", "click.mp3"}}}});
    touch(a, TouchPhase::began, 70, 60);
    EXPECT_EQ(take(), (Log{"pressBegan:a"}));
    EXPECT_EQ(Buttons::getInstance().pressTable().size(), 1u);
    auto& runtime = platform::runtime::Runtime::getInstance();
    // Half of the 80 ms takes the scale half the way from 1 to 0.95, which is 0.975. The next 50
    // ms pass the end, and the scale stays at 0.95.
    runtime.advance(40);
    EXPECT_NEAR(a->xScale, 0.975, 0.01);  // the press feedback runs 80 ms, linearly
    runtime.advance(50);
    EXPECT_DOUBLE_EQ(a->xScale, 0.95);
    EXPECT_DOUBLE_EQ(a->yScale, 0.95);
    touch(a, TouchPhase::moved, 82, 60);  // exactly the click radius: still pressed
    EXPECT_TRUE(a->clicked());
    // On release the callback runs before the "pressed" event, and "none" closes the sequence.
    touch(a, TouchPhase::ended, 82, 60);
    EXPECT_EQ(take(), (Log{"cb:a:a", "pressed:a", "none:a"}));
    EXPECT_TRUE(Buttons::getInstance().pressTable().empty());
    runtime.advance(100);
    EXPECT_DOUBLE_EQ(a->xScale, 1);
    EXPECT_EQ(support::playedEffects(), (std::vector<std::string>{"tick", "click"}));
}

// The move is 82.1 - 70 = 12.1, just past the radius of 12 that the test above still accepts. The
// release then runs no callback, and "none" appears twice over the whole sequence.
TEST_F(ButtonTest, MovingBeyondTheRadiusCancelsThePress) {
    const auto a = make("a");
    touch(a, TouchPhase::began, 70, 60);
    touch(a, TouchPhase::moved, 82.1, 60);
    EXPECT_FALSE(a->clicked());
    touch(a, TouchPhase::ended, 82.1, 60);
    EXPECT_EQ(take(), (Log{"pressBegan:a", "none:a", "none:a"}));
}

TEST_F(ButtonTest, OnlyOnePressIsRegisteredAcrossButtons) {
    const auto a = make("a");
    const auto b = make("b", {{"ret", true}});
    touch(a, TouchPhase::began, 70, 60, 1);
    // With `ret` set, the button reports the touch as handled although the other press blocks it.
    // The later move gives false in spite of `ret`, as this finger never started a press here.
    EXPECT_TRUE(touch(b, TouchPhase::began, 170, 60, 2));  // handled, yet nothing starts
    EXPECT_FALSE(b->clicked());
    EXPECT_FALSE(touch(b, TouchPhase::moved, 171, 60, 2));  // not tracking
    touch(a, TouchPhase::ended, 70, 60, 1);
    // Once the first press has ended, a new touch on the other button works normally.
    touch(b, TouchPhase::began, 170, 60, 3);
    touch(b, TouchPhase::ended, 170, 60, 3);
    EXPECT_EQ(take(), (Log{"pressBegan:a", "cb:a:a", "pressed:a", "none:a", "pressBegan:b", "cb:b:b", "pressed:b",
                           "none:b"}));
}

TEST_F(ButtonTest, ALockDuringAPressEndsItAsACancel) {
    const auto a = make("a");
    const auto b = make("b");
    touch(a, TouchPhase::began, 70, 60);
    // Locking ends the press at once: the table is freed, one "none" is sent, and the later
    // release is neither handled nor passed to the callback. The other button can then start its
    // own press.
    a->lock();
    EXPECT_DOUBLE_EQ(a->alpha, 0.5);
    EXPECT_TRUE(Buttons::getInstance().pressTable().empty());
    EXPECT_FALSE(touch(a, TouchPhase::ended, 70, 60));
    touch(b, TouchPhase::began, 170, 60, 2);
    EXPECT_EQ(take(), (Log{"pressBegan:a", "none:a", "pressBegan:b"}));
    // Even an update without any values unlocks the button.
    a->update(WidgetOptions{});
    EXPECT_FALSE(a->locked());
}

TEST_F(ButtonTest, ARefusalDuringAPressEndsItAsACancel) {
    const auto a = make("a", {{"ret", true}});
    touch(a, TouchPhase::began, 70, 60);
    // Setting the checker sends nothing by itself that the test relies on; the following move
    // meets the refusal, ends the press and gives false despite `ret`.
    Buttons::getInstance().setEnabledChecker([](const Button&) { return false; });
    EXPECT_FALSE(touch(a, TouchPhase::moved, 71, 60));
    EXPECT_FALSE(a->clicked());
    EXPECT_TRUE(Buttons::getInstance().pressTable().empty());
    EXPECT_EQ(take(), (Log{"pressBegan:a", "none:a"}));
}

TEST_F(ButtonTest, ResetAllButtonsEndsTrackingSoNoCallbackRunsAfterwards) {
    const auto a = make("a");
    touch(a, TouchPhase::began, 70, 60);
    // Installing an override ends the running press even though the new checker would allow it.
    // The release that follows therefore finds nothing to complete.
    Buttons::getInstance().overrideEnabledChecker([](const Button&) { return true; });
    EXPECT_FALSE(a->clicked());
    EXPECT_TRUE(Buttons::getInstance().pressTable().empty());
    touch(a, TouchPhase::ended, 70, 60);
    EXPECT_EQ(take(), (Log{"pressBegan:a", "none:a"}));
}

TEST_F(ButtonTest, ARemovedButtonFreesThePressTableAndOnlyItsOwnEntry) {
    const auto a = make("a");
    const auto b = make("b");
    touch(a, TouchPhase::began, 70, 60, 1);
    // Resetting a button that does not own the press must leave the table alone, or a second press
    // could start beside the first.
    b->reset();  // not b's press
    EXPECT_EQ(Buttons::getInstance().pressTable().size(), 1u);
    a->removeSelf();
    EXPECT_TRUE(Buttons::getInstance().pressTable().empty());
    // Runs past the 80 ms of feedback. No time had passed before the removal, so a scale of 1
    // shows that the animation did not go on afterwards.
    platform::runtime::Runtime::getInstance().advance(100);  // the removed button's feedback ends silently
    EXPECT_DOUBLE_EQ(a->xScale, 1);
    touch(b, TouchPhase::began, 170, 60, 1);
    EXPECT_TRUE(b->clicked());
}

// The second press still begins and sends its event, but its release gives just "none", without
// callback or "pressed".
TEST_F(ButtonTest, APressOnceButtonCompletesOnlyItsFirstPress) {
    const auto a = make("a", {{"canBePressedOnlyOnce", true}});
    for (int i = 0; i < 2; ++i) {
        touch(a, TouchPhase::began, 70, 60);
        touch(a, TouchPhase::ended, 70, 60);
    }
    EXPECT_EQ(take(), (Log{"pressBegan:a", "cb:a:a", "pressed:a", "none:a", "pressBegan:a", "none:a"}));
}

// With no checker a button is enabled. The override wins over the normal checker, and the reset
// takes away the override alone, so the refusal set earlier counts again.
TEST_F(ButtonTest, CheckersDecideInOrder) {
    const auto a = make("a");
    Buttons& buttons = Buttons::getInstance();
    EXPECT_TRUE(buttons.checkEnabled(*a));
    buttons.setEnabledChecker([](const Button&) { return false; });
    buttons.overrideEnabledChecker([](const Button&) { return true; });
    EXPECT_TRUE(buttons.checkEnabled(*a));
    buttons.resetEnabledChecker();
    EXPECT_FALSE(buttons.checkEnabled(*a));
}

}  // namespace
}  // namespace pellux::widgets

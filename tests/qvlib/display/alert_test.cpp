/*
 * Drives the popup and input overlay modules as a game would: alerts are shown, pressed, covered,
 * hidden and themed, and the outcome is read from the module's stack, its current alert and the
 * display objects. The tests move the Runtime clock by hand, so openings, closings and autohide
 * timers progress with each advance. Button presses go in as touches, and the listeners made by
 * the fixture append to a shared list of calls, which shows which alert answered, with which
 * button, and in what order.
 */
#include "qvlib/display/alert.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/native/textfield.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/init.h"
#include "qvlib/display/inputoverlay.h"
#include "qvlib/display/popup.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "support/numbered.h"

namespace {

using platform::display::TouchPhase;
using platform::runtime::Runtime;
using qvlib::display::Alert;
using qvlib::display::AlertListener;
using qvlib::display::AlertModule;
using qvlib::display::InputOverlay;
using qvlib::display::Popup;

class AlertTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        log = std::make_unique<support::LogRecorder>();
    }
    // A listener that records "title:index" (and ":text" from an input overlay).
    AlertListener recording(const std::string& title) {
        // The title is captured by value because the listener outlives this call. The captured
        // fixture pointer means that the listener may only run while the test is alive.
        return [this, title](const Value& data) {
            EXPECT_EQ(data["action"], "clicked");
            std::string call = title + ":" + std::to_string(data["index"].get<int>());
            // The key is tested rather than the text, so an overlay with an empty field still
            // leaves a trailing colon: "second:1:" against "B:1" from a popup.
            if (data.contains("text")) call.append(":").append(data["text"].get<std::string>());
            calls.push_back(call);
        };
    }
    // Lets the alert open, then touches the centre of its button (from 1).
    static void press(const std::shared_ptr<Alert>& alert, std::size_t button) {
        // 150 ms is enough for a popup to reach its full scale, so the bounds read next are final.
        // The wait also counts towards a running autohide: one of 300 ms has 150 ms left when the
        // touch comes.
        Runtime::getInstance().advance(150);
        // Buttons count from 1 here as in the listener's index. A button number that the alert
        // doesn't have makes at() throw instead of touching a wrong place.
        const auto box = alert->buttons().at(button - 1)->view()->contentBounds();
        const double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
        auto& input = platform::input::Input::getInstance();
        input.touch(1, TouchPhase::began, x, y);
        // Both phases carry the same touch id and point, so they form one press on the button.
        input.touch(1, TouchPhase::ended, x, y);
    }
    // Oldest request first, the newest last. The stack holds requests, which outlast the alerts
    // built from them.
    static std::vector<std::string> stackTitles(const AlertModule& module) {
        std::vector<std::string> titles;
        for (const auto& request : module.stack()) titles.push_back(request->title);
        return titles;
    }
    // "none" stands for no current alert, which lets a step's expectation stay a plain string.
    static std::string currentTitle(const AlertModule& module) {
        return module.current() ? module.current()->title->text() : "none";
    }

    std::unique_ptr<support::LogRecorder> log;
    std::vector<std::string> calls;
};

TEST_F(AlertTest, TheStackShowsTheNewestRequestAndRebuildsTheOneBelow) {
    auto& popup = Popup::getInstance();
    // One row of a running scenario: each step starts from what the one before left behind, so
    // rows can't be reordered, and the expected calls accumulate.
    struct Step {
        const char* what;
        std::function<void()> run;
        const char* current;
        std::vector<std::string> stack;
        std::vector<std::string> calls;
    };
    const Value two = {"OK", "Cancel"};
    // The lambdas ask for popup.current() when their step runs, not when the table is built. Two
    // rows need care. Hiding A by hand leaves its request on the stack, so an A is still current
    // and no listener is called. D is pressed after 150 ms of its 300, and the later 400 ms pass
    // that limit: the timer of a closed alert must not take away the A beneath it.
    const std::vector<Step> steps = {
        {"show A", [&] { qvlib::display::showAlert("A", "first", two, recording("A")); }, "A", {"A"}, {}},
        {"show B", [&] { qvlib::display::showAlert("B", "second", {"Yes"}, recording("B")); }, "B", {"A", "B"}, {}},
        {"press B's button", [&] { press(popup.current(), 1); }, "A", {"A"}, {"B:1"}},
        {"show C with autohide", [&] { qvlib::display::showAlert("C", "no buttons", {}, {}, 500); }, "C",
         {"A", "C"}, {"B:1"}},
        {"autohide", [&] { Runtime::getInstance().advance(600); }, "A", {"A"}, {"B:1"}},
        {"hide A", [&] { popup.current()->hide(); }, "A", {"A"}, {"B:1"}},
        {"show D with autohide", [&] { qvlib::display::showAlert("D", "", {"OK"}, recording("D"), 300); }, "D",
         {"A", "D"}, {"B:1"}},
        {"press D's button", [&] { press(popup.current(), 1); }, "A", {"A"}, {"B:1", "D:1"}},
        {"D's autohide fires", [&] { Runtime::getInstance().advance(400); }, "A", {"A"}, {"B:1", "D:1"}},
        {"press A's second button", [&] { press(popup.current(), 2); }, "none", {}, {"B:1", "D:1", "A:2"}},
    };
    std::shared_ptr<Alert> shownA;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(currentTitle(popup), step.current);
        EXPECT_EQ(stackTitles(popup), step.stack);
        EXPECT_EQ(calls, step.calls);
        // After the last step no alert is current, so the checks on its view are skipped.
        if (popup.current()) {
            EXPECT_TRUE(popup.current()->getViewObject()->isVisible);
            EXPECT_EQ(popup.current()->message->text(), popup.current()->request()->message);
        }
    }
    // The last press only starts A's closing; its objects leave the stage once that has run.
    Runtime::getInstance().advance(200);
    // Every alert has closed and gone.
    EXPECT_EQ(platform::display::Stage::getInstance().root().numChildren(), 0u);
}

TEST_F(AlertTest, ACoveredAlertClosesAndTheNewOneOpensAtOnce) {
    auto first = qvlib::display::showAlert("A", "first", {"OK"});
    Runtime::getInstance().advance(150);
    // An open popup rests at scale 0.5, not 1.
    EXPECT_NEAR(first->getViewObject()->xScale, 0.5, 1e-9);
    EXPECT_NEAR(first->getViewObject()->alpha, 1, 1e-9);
    auto second = qvlib::display::showAlert("B", "second", {"OK"});
    EXPECT_NE(first, second);
    // No time has passed since the call, so these are the values the opening starts from:
    // transparent and at half the final scale.
    EXPECT_EQ(second->getViewObject()->alpha, 0);
    EXPECT_EQ(second->getViewObject()->xScale, 0.25);
    // 60 ms falls inside both animations. Were the second alert to wait for the first to close,
    // its scale would still be 0.25 here.
    Runtime::getInstance().advance(60);
    EXPECT_LT(first->getViewObject()->xScale, 0.5);
    EXPECT_GT(second->getViewObject()->xScale, 0.25);
    Runtime::getInstance().advance(60);
    // The test's own pointer keeps the first alert alive, so it can still be asked after its
    // display objects are gone.
    EXPECT_FALSE(first->built());
    EXPECT_TRUE(first->getViewObject()->_quorvel_object_removed());
}

// An expected row: the number of buttons, and one x offset for each of them.
struct Placement {
    std::size_t labels;
    std::vector<double> xs;  // from the horizontal centre
};

TEST_F(AlertTest, AutomaticButtonsStandInARowAroundTheCentre) {
    // Neighbours stand 190 apart in a popup and 230 in an overlay, and the row is centred: button
    // i of n, from 0, lies at (i - (n - 1) / 2) * step. With two popup buttons that gives -95 and
    // 95.
    const std::vector<Placement> popupRows = {{1, {0}}, {2, {-95, 95}}, {3, {-190, 0, 190}}};
    const std::vector<Placement> overlayRows = {{1, {0}}, {2, {-115, 115}}, {3, {-230, 0, 230}}};
    struct Module {
        AlertModule* module;
        const std::vector<Placement>* rows;
        double y;
        double scale;
    };
    for (const Module& m : {Module{&Popup::getInstance(), &popupRows, 310, 1},
                            Module{&InputOverlay::getInstance(), &overlayRows, 190, 2}}) {
        for (const Placement& row : *m.rows) {
            SCOPED_TRACE(std::string(m.module->layout().name) + " " + std::to_string(row.labels));
            Value labels = Value::array();
            for (std::size_t i = 0; i < row.labels; ++i) labels.push_back(support::numbered("B", i + 1));
            auto alert = m.module->newAlert({"T", "M", labels});
            // The title stands on the horizontal centre.
            const double centre = alert->title->x;
            // Stops the test on a wrong count, because the loop below indexes the buttons without
            // a check.
            ASSERT_EQ(alert->buttons().size(), row.labels);
            for (std::size_t i = 0; i < row.labels; ++i) {
                const auto view = alert->buttons()[i]->view();
                EXPECT_NEAR(view->x - centre, row.xs[i], 1e-9);
                EXPECT_EQ(view->y, m.y);
                EXPECT_EQ(view->xScale, m.scale);
                EXPECT_EQ(alert->buttons()[i]->text(), support::numbered("B", i + 1));
            }
            // These alerts come straight from newAlert and get no press to close them, so each is
            // taken down before the next row.
            alert->cleanup();
        }
    }
    EXPECT_EQ(Popup::getInstance().newAlert({"T", "M"})->title->x, 270);  // half the background's width
    EXPECT_EQ(InputOverlay::getInstance().newAlert({"T", "M"})->title->x, 160);
}

TEST_F(AlertTest, ThemesReplaceWholeKeysAndAnUnknownStyleFallsBackToDefault) {
    // The given positions take the place of the automatic row: the first button goes to (10, 20),
    // the second to (30, 40).
    qvlib::display::setAlertTheme({{"title_color", {255, 0, 0}}, {"button_positioning", {{10, 20}, {30, 40}}}});
    // A null theme changes nothing; the red title below comes from the call before.
    qvlib::display::setAlertTheme(nullptr);
    // A button may be an object with its own style or just a label; both kinds can stand in one
    // list.
    auto alert = qvlib::display::showAlert("T", "M", {Value{{"label", "Go"}, {"style", "shiny"}}, "Stop"});
    EXPECT_EQ(alert->title->fill.r, 1.0f);
    EXPECT_EQ(alert->message->fill.r, 0.0f);  // untouched keys keep their values
    EXPECT_EQ(alert->title->fontSize(), 32);
    EXPECT_EQ(alert->buttons()[0]->view()->x, 10);
    EXPECT_EQ(alert->buttons()[1]->view()->y, 40);
    EXPECT_TRUE(log->has("the button style shiny is not in the theme"));

    // The whole button_styles key is replaced, but only in the overlay's theme. The popup still
    // has its three styles, so the two modules don't share one theme.
    qvlib::display::setInputOverlayTheme({{"button_styles", {{"default", {{"showtext", false}}}}}});
    auto overlay = qvlib::display::showInputOverlay("T", "M", {"One"});
    EXPECT_EQ(overlay->buttons()[0]->text(), "");
    EXPECT_EQ(Popup::getInstance().theme()["button_styles"].size(), 3u);
}

TEST_F(AlertTest, TheInputOverlayReportsTheTypedTextInUpperCaseAndLeavesTheFieldWithTheAlert) {
    auto overlay = qvlib::display::showInputOverlay("Name", "Who are you?", {"Cancel", "OK"}, recording("input"));
    ASSERT_NE(overlay->inputfield, nullptr);
    auto& fields = platform::native::TextFields::getInstance();
    // The field has the focus as soon as the overlay is shown, with no touch needed.
    EXPECT_EQ(fields.focused(), overlay->inputfield.get());
    EXPECT_EQ(overlay->inputfield->x, 80);
    EXPECT_EQ(overlay->inputfield->width, 160);
    overlay->inputfield->edit("Bob-7 z");
    // Submitting gives up the focus but neither closes the overlay nor calls the listener; the
    // single recorded call comes from the button.
    overlay->inputfield->submit();
    EXPECT_EQ(fields.focused(), nullptr);
    press(overlay, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"input:2:BOB-7 Z"}));
    Runtime::getInstance().advance(150);
    EXPECT_TRUE(overlay->inputfield == nullptr);
    EXPECT_TRUE(fields.fields().empty());
}

TEST_F(AlertTest, ACoveredInputOverlayComesBackWithoutItsEarlierText) {
    auto first = qvlib::display::showInputOverlay("First", "", {"OK"}, recording("first"));
    first->inputfield->edit("typed");
    auto second = qvlib::display::showInputOverlay("Second", "", {"OK"}, recording("second"));
    press(second, 1);
    // Has to be fetched anew: the covered request was built again as another alert, and the first
    // pointer still refers to the old one. The request carries the title but not what was typed.
    const auto again = InputOverlay::getInstance().current();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->title->text(), "First");
    EXPECT_EQ(again->inputfield->text, "");
    // The press took the focus from the field revealed under it.
    EXPECT_EQ(platform::native::TextFields::getInstance().focused(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"second:1:"}));
}

TEST_F(AlertTest, DecorationsAreImagesOrSpritesInsertedAfterTheButtons) {
    // The key "image" or "sprite" decides what is built. The second entry leaves out rotation and
    // scale, which are optional.
    const Value spice = {{{"x", 5}, {"y", 6}, {"rotation", 30}, {"scaleX", 2}, {"image", {{"src", "common/star.png"}}}},
                         {{"x", 7}, {"y", 8}, {"sprite", {{"src", "common/sparkle.png"}, {"framewidth", 16},
                                                          {"frameheight", 16}, {"numframes", 4}}}}};
    auto popup = qvlib::display::showAlert("T", "M", {"OK"}, {}, {}, spice);
    const auto& parts = popup->content()->children();
    // Must hold before the decorations are read at positions 5 and 6.
    ASSERT_EQ(parts.size(), 7u);  // dimming, background, title, message, button, two decorations
    EXPECT_EQ(parts[0], popup->modalbackground);
    EXPECT_EQ(parts[5]->x, 5);
    EXPECT_EQ(parts[5]->rotation, 30);
    EXPECT_EQ(parts[5]->xScale, 2);
    EXPECT_EQ(parts[6]->y, 8);
    auto overlay = qvlib::display::showInputOverlay("T", "M", {}, {}, {}, spice);
    EXPECT_EQ(overlay->content()->children()[4]->rotation, 0);
}

}  // namespace

/*
 * Checks the text input in its two forms, a native text field and, on Android, a field shown by
 * the soft keyboard extension. Creating the widget shows nothing yet; update() builds the field
 * and takes the callback that receives the state records, and exit() takes it down. The reports
 * vector collects those records in order, so the tests compare the whole sequence of phases.
 */
#include "pellux-ui-lib/widgets/input.h"

#include <gtest/gtest.h>

#include "platform/display/shapes.h"
#include "platform/native/extensions.h"
#include "platform/runtime/runtime.h"
#include "support/fake_softkeyboard.h"
#include "support/fixture.h"

namespace pellux::widgets {
namespace {

class InputTest : public support::GameTest {
protected:
    InputPtr input(Value data = Value::object()) {
        auto options = std::make_shared<WidgetOptions>();
        // The layout position is the centre of the field. With a size of 120 by 30 the left edge
        // is at 100 − 60 = 40 and the top at 50 − 15 = 35, the numbers expected below.
        options->data = {{"layout", {{"x", 100}, {"y", 50}, {"width", 120}, {"height", 30}}}};
        options->data.update(data);
        return createInput(options);
    }
    WidgetOptions call(Value data) {
        WidgetOptions options;
        options.data = std::move(data);
        // The callback writes into the fixture, so records from every widget of a test end up in
        // the same vector.
        options.cb = [this](WidgetOptions& record) { reports.push_back(record.data); };
        return options;
    }
    std::vector<Value> reports;
};

TEST_F(InputTest, NativeFieldsReportEveryPhaseAndAreBuiltAnewByEachUpdate) {
    const auto widget = input({{"isMultiLine", true}});
    EXPECT_FALSE(widget->getText());
    // There is no field before the first update, so asking for the focus must have no effect.
    widget->setFocus(true);
    EXPECT_FALSE(platform::native::TextFields::getInstance().focused());

    widget->update(call({{"txt", "Mira"}}));
    // Held here so that the old field can still be asked whether it was removed after the next
    // update has replaced it.
    const auto field = widget->getField();
    ASSERT_TRUE(field);
    EXPECT_EQ(*widget->getText(), "Mira");
    EXPECT_DOUBLE_EQ(field->x, 40);
    EXPECT_DOUBLE_EQ(field->y, 35);
    EXPECT_TRUE(field->multiline);
    const auto rect = widget->renderer.get("rect");
    ASSERT_TRUE(rect) << "the simulator draws a black rectangle under the field";
    EXPECT_FLOAT_EQ(rect->fill.a, 1);

    widget->setFocus(true);
    EXPECT_EQ(platform::native::TextFields::getInstance().focused(), field.get());
    field->edit("Mirabel");
    field->submit();
    widget->setFocus(false);
    // Each phase has one cause: taking the focus, edit, submit and giving the focus up. The text
    // is the one at that moment, so began still reports "Mira".
    const std::vector<Value> expected = {{{"state", "began"}, {"txt", "Mira"}},
                                         {{"state", "editing"}, {"txt", "Mirabel"}},
                                         {{"state", "submitted"}, {"txt", "Mirabel"}},
                                         {{"state", "ended"}, {"txt", "Mirabel"}}};
    EXPECT_EQ(reports, expected);

    widget->update(call(Value::object()));
    EXPECT_TRUE(field->isRemoved());
    EXPECT_EQ(*widget->getText(), "") << "an update without a text gives an empty field";
    EXPECT_TRUE(widget->getField()->multiline) << "the creation's multi-line stays";
    widget->exit();
    // The second call finds neither field nor rectangle and must pass without effect.
    widget->exit();
    EXPECT_FALSE(widget->getField());
    EXPECT_FALSE(widget->renderer.get("rect"));
}

TEST_F(InputTest, WithoutBackgroundTheRectangleIsTransparent) {
    const auto widget = input({{"hasBackground", false}});
    widget->update(call(Value::object()));
    EXPECT_FALSE(widget->getField()->hasBackground);
    EXPECT_FLOAT_EQ(widget->renderer.get("rect")->fill.a, 0);
}

TEST_F(InputTest, OnAndroidTheExtensionShowsTheFieldAndDoneEndsTheInput) {
    // Set before the widget is created, so that it takes the extension's path; getField() stays
    // empty there.
    platform::runtime::Runtime::getInstance().system().platformName = "Android";
    const auto keyboard = support::FakeSoftKeyboard::install();

    const auto first = input();
    first->update(call({{"txt", "Ko"}, {"fontSize", 14}, {"allowedUsernameChars", "abc"}}));
    // The string of allowed characters reaches the extension as one entry per character.
    EXPECT_EQ(keyboard->filter, (std::vector<std::string>{"a", "b", "c"}));
    const auto& shown = keyboard->shown;
    EXPECT_EQ(shown.text, "Ko");
    EXPECT_DOUBLE_EQ(shown.fontSize, 14);
    // The field is inset by 2 px on each side, which gives the width 120 − 4 = 116. The
    // extension's x is 40 + 2 − 60 = -18 and its y is 35 − 15 = 20.
    EXPECT_DOUBLE_EQ(shown.x, 40 + 2 - 60);
    EXPECT_DOUBLE_EQ(shown.y, 35 - 15);
    EXPECT_DOUBLE_EQ(shown.width, 116);
    EXPECT_EQ(shown.c1, 255);
    EXPECT_FALSE(first->getField());

    keyboard->text = "Kor";
    support::FakeSoftKeyboard::pressDone("Kor");
    EXPECT_EQ(reports, (std::vector<Value>{{{"state", "ended"}, {"txt", "Kor"}}}));

    // From here the list spans two updates: the second widget's filter and show, then the first
    // widget's hide calls followed by its own filter and show.
    keyboard->calls.clear();
    const auto second = input();
    second->update(call({{"isMultiLine", true}}));
    EXPECT_EQ(keyboard->filter.size(), 3u) << "the replaced set holds for every later input";
    EXPECT_TRUE(keyboard->shown.multiLine);
    first->update(call(Value::object()));
    EXPECT_EQ(keyboard->calls, (std::vector<std::string>{"setInputFilter", "showEditText", "hideKeyboard",
                                                         "hideEditText", "setInputFilter", "showEditText"}))
        << "a second update destroys the shown input first";
    keyboard->calls.clear();
    first->exit();
    first->exit();
    // Across the two exits the edit text is hidden once, so the repeated exit does not take it
    // down again.
    EXPECT_EQ(keyboard->calls, (std::vector<std::string>{"hideKeyboard", "hideKeyboard", "hideEditText"}));
    EXPECT_FALSE(first->getAndroidInput());
}

}  // namespace
}  // namespace pellux::widgets

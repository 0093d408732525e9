#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/native/textfield.h"
#include "qvlib/eventlistener.h"
#include "qvlib/widgets/widgets.h"
#include "support/fixture.h"

namespace {

using platform::display::Stage;
using platform::display::TouchPhase;
using platform::native::TextField;
using platform::native::TextFields;
using qvlib::widgets::Editor;

// Records every "valueChanged" of the editors it listens to.
class ValueChangeRecorder : public qvlib::EventListener {
public:
    ValueChangeRecorder() {
        setHandler("valueChangedHandler",
                   [this](qvlib::EventDispatcher&, const Value& data) { events.push_back(data); });
    }
    std::vector<Value> events;
};

class WidgetsTest : public support::GameTest {
protected:
    // Puts the editor on the stage and records its reports.
    template <typename E>
    std::shared_ptr<E> watch(std::shared_ptr<E> editor) {
        Stage::getInstance().root().insert(editor->getViewObject());
        recorder.subscribeTo(*editor, "valueChanged");
        return editor;
    }

    // Drags the slider of an editor whose label is at (x, y) to the value, as a tap at that point.
    static void slideTo(double x, double y, double value) {
        const double px = x + 35 + 110 * value / 100;
        const double py = y + 32 + 10;
        auto& input = platform::input::Input::getInstance();
        input.touch(1, TouchPhase::began, px, py);
        input.touch(1, TouchPhase::ended, px, py);
    }

    // The player focuses the field, types `text` (when given) and presses return.
    static void type(TextField& field, const std::optional<std::string>& text) {
        TextFields::getInstance().setFocus(&field);
        if (text) field.edit(*text);
        field.submit();
    }

    static Value change(const Value& former, const Value& value) {
        return {{"key", "k"}, {"formervalue", former}, {"value", value}};
    }

    ValueChangeRecorder recorder;
};

TEST_F(WidgetsTest, EditorsArePlacedBelowTheirLabel) {
    auto text = qvlib::widgets::newStringInput("Name", "k", "Bob", 12, 50);
    auto number = qvlib::widgets::newNumberInput("Volume", "k", 5, 12, 98);
    auto flag = qvlib::widgets::newBooleanInput("Sound", "k", true, 12, 146);
    for (const Editor* editor : {static_cast<Editor*>(text.get()), static_cast<Editor*>(number.get()),
                                 static_cast<Editor*>(flag.get())}) {
        const auto box = editor->labelwidget->contentBounds();
        EXPECT_NEAR(box.xMin, 12, 1e-9);
        EXPECT_EQ(editor->labelwidget->fontSize(), 16);
        EXPECT_TRUE(editor->oldvalue.is_null());
    }
    EXPECT_NEAR(text->labelwidget->contentBounds().yMin, 50, 1e-9);
    const auto& field = *text->valuewidget();
    EXPECT_EQ((std::vector<double>{field.x, field.y, field.width, field.height}),
              (std::vector<double>{12, 74, 240, 24}));
    EXPECT_EQ(field.text, "Bob");
    EXPECT_EQ(number->valuewidget()->text, "5");
    EXPECT_EQ(number->valuewidget()->width, 32);
    EXPECT_EQ(number->slider()->value(), 5);
    EXPECT_NEAR(number->slider()->view()->x, 47, 1e-9);
    EXPECT_NEAR(number->slider()->view()->y, 98 + 32, 1e-9);
    EXPECT_EQ(flag->valuewidget()->text(), "ON");
    EXPECT_EQ(flag->slider()->value(), 100);
    EXPECT_NEAR(flag->valuewidget()->contentBounds().yMin, 146 + 24, 1e-9);
}

TEST_F(WidgetsTest, BooleanInputReportsOnlyChangesOfTheOnOffState) {
    auto flag = watch(qvlib::widgets::newBooleanInput("Sound", "k", true, 12, 50));
    slideTo(12, 50, 60);
    EXPECT_EQ(flag->slider()->value(), 60);
    slideTo(12, 50, 30);
    slideTo(12, 50, 100);
    slideTo(12, 50, 0);
    EXPECT_EQ(recorder.events, (std::vector<Value>{change(nullptr, true), change(true, false)}));
    // The editor does not update its own display: its owner does, without a report.
    EXPECT_EQ(flag->valuewidget()->text(), "ON");
    flag->setValue(false);
    EXPECT_EQ(flag->valuewidget()->text(), "OFF");
    flag->setValue(true);
    EXPECT_EQ(flag->slider()->value(), 100);
    EXPECT_EQ(recorder.events.size(), 2u);
}

TEST_F(WidgetsTest, StringInputReportsEveryEndedEditAndSubmittingDropsTheFocus) {
    auto text = watch(qvlib::widgets::newStringInput("Name", "k", "Bob", 12, 50));
    auto& field = *text->valuewidget();
    type(field, std::nullopt);
    EXPECT_EQ(TextFields::getInstance().focused(), nullptr);
    type(field, "Ann");
    text->setValue("Eve");
    EXPECT_EQ(field.text, "Eve");
    EXPECT_EQ(recorder.events, (std::vector<Value>{change("Bob", "Bob"), change("Bob", "Ann")}));
}

TEST_F(WidgetsTest, NumberInputReportsFieldEditsAsNumbersAndSliderMovesThatChangeTheValue) {
    auto number = watch(qvlib::widgets::newNumberInput("Volume", "k", 5, 12, 50));
    auto& field = *number->valuewidget();
    type(field, "5");     // unchanged: no report
    type(field, "12");
    type(field, "loud");  // not a number
    field.text = "20";
    slideTo(12, 50, 20);
    slideTo(12, 50, 20);  // the same value again: no report
    EXPECT_EQ(recorder.events, (std::vector<Value>{change(5, 12), change(12, nullptr), change(nullptr, 20)}));
    ASSERT_TRUE(recorder.events[0]["value"].is_number());
    number->setValue(42);
    EXPECT_EQ(field.text, "42");
    EXPECT_EQ(number->slider()->value(), 42);
}

TEST_F(WidgetsTest, HiddenEditorsTakeNoInputAndCleanupTakesTheirPartsAway) {
    auto text = watch(qvlib::widgets::newStringInput("Name", "k", "Bob", 12, 50));
    auto number = watch(qvlib::widgets::newNumberInput("Volume", "k", 5, 12, 98));
    auto flag = watch(qvlib::widgets::newBooleanInput("Sound", "k", false, 12, 146));
    for (Editor* editor : {static_cast<Editor*>(text.get()), static_cast<Editor*>(number.get()),
                           static_cast<Editor*>(flag.get())}) {
        editor->hide();
    }
    slideTo(12, 146, 60);
    slideTo(12, 98, 60);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_LT(text->valuewidget()->x, 0);
    text->show();
    EXPECT_EQ(text->valuewidget()->x, 12);

    text->cleanup();
    number->cleanup();
    flag->cleanup();
    // The native fields are no part of the display list: they must go explicitly.
    EXPECT_TRUE(TextFields::getInstance().fields().empty());
    EXPECT_EQ(number->getViewObject()->numChildren(), 0u);
    EXPECT_EQ(flag->getViewObject()->numChildren(), 0u);
    number->hide();
    number->setValue(3);
}

}  // namespace

// Typing into the native text fields: the focus selects the whole text, typed text replaces the
// selection and keeps to the allowed characters, the editing keys work on whole characters, and
// a touch on a field is the field's.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/input/script.h"
#include "platform/native/textfield.h"
#include "platform/native/textfield_view.h"
#include "support/fixture.h"

namespace {

using platform::native::EditKey;
using platform::native::TextField;
using platform::native::TextFields;

class TextFieldTest : public support::GameTest {
protected:
    // Makes a field that is ready for typing. The text is set before the focus because gaining the
    // focus is what selects it, and the listener is set before it too, so that phases starts with
    // "began". An empty allowed string means that typed characters are not restricted.
    std::shared_ptr<TextField> focusedField(const std::string& text, const std::string& allowed = "",
                                            bool multiline = false) {
        auto field = TextFields::getInstance().create(10, 20, 160, 20, multiline);
        field->text = text;
        field->allowedCharacters = allowed;
        field->listener = [this](const platform::native::TextInputEvent& event) { phases.push_back(event.phase); };
        TextFields::getInstance().setFocus(field.get());
        return field;
    }
    std::vector<std::string> phases;
};

// One step of a typing case: typed text or an editing key.
using TypingStep = std::variant<std::string, EditKey>;

// One row of the table below: the field's state before the focus, the steps to play and the state
// expected after them.
struct TypingCase {
    const char* name;
    std::string text;     // before the focus
    std::string allowed;  // the field's allowed characters
    std::vector<TypingStep> steps;
    std::string expected;
    // Counted in bytes, not characters: two accented letters of two bytes put it at 4.
    std::size_t caret;
};

TEST_F(TextFieldTest, TypingAndEditingKeys) {
    const std::string accent = "\xc3\xa9";  // é, two bytes
    // Unless a row's text is empty, its first step meets a full selection, so typing "Bo" over
    // "Ann" leaves "Bo". In the row with a character of several bytes, the caret goes from 3 to 1
    // on left, back to 3 on right, and backspace then removes both bytes of the accent, leaving
    // "a" with the caret at 1.
    const std::vector<TypingCase> cases = {
        {"typing replaces the text the focus selected", "Ann", "", {std::string("Bo")}, "Bo", 2},
        {"right ends the selection at its end", "Ann", "", {EditKey::right, std::string("a")}, "Anna", 4},
        {"left ends it at its start", "Ann", "", {EditKey::left, std::string("J")}, "JAnn", 1},
        {"backspace removes the selection", "Ann", "", {EditKey::backspace, std::string("Kim")}, "Kim", 3},
        {"backspace removes the character before the caret", "Ann", "", {EditKey::end, EditKey::backspace}, "An", 2},
        {"delete removes the character after it", "Ann", "", {EditKey::home, EditKey::forwardDelete}, "nn", 0},
        {"backspace at the start and delete at the end change nothing", "Ann", "",
         {EditKey::home, EditKey::backspace, EditKey::end, EditKey::forwardDelete}, "Ann", 3},
        {"characters outside the allowed set are dropped", "", "abc ", {std::string("aXb c!")}, "ab c", 4},
        {"a line break does not enter a single line", "", "", {std::string("a\nb\tc")}, "abc", 3},
        {"a character of several bytes is one character", "", "", {std::string("a" + accent), EditKey::left,
                                                                  EditKey::right, EditKey::backspace}, "a", 1},
        {"it is allowed as a whole", "", "a" + accent, {std::string(accent + "b" + accent)},
         accent + accent, 4},
    };
    for (const TypingCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each row gets a field of its own, since text, caret and selection would otherwise carry
        // over.
        const auto field = focusedField(test.text, test.allowed);
        for (const TypingStep& step : test.steps) {
            // The variant holds either text or a key; std::get below would throw if it held
            // neither of the two expected kinds.
            if (const auto* typed = std::get_if<std::string>(&step)) field->type(*typed);
            else field->press(std::get<EditKey>(step));
        }
        EXPECT_EQ(field->text, test.expected);
        EXPECT_EQ(field->caret(), test.caret);
        EXPECT_FALSE(field->hasSelection());
        // Takes the field out of the TextFields singleton before the next row creates another at
        // the same place.
        field->removeSelf();
    }
}

TEST_F(TextFieldTest, EditsReportEditingAndEnterSubmitsALineOrBreaksTheLineOfABox) {
    // The allowed set limits what is typed, not what is assigned, so "Ann" stays although only "K"
    // may be entered.
    const auto line = focusedField("Ann", "K");
    EXPECT_TRUE(line->hasSelection());
    line->type("!");  // nothing allowed: no edit, and the selection stays
    line->type("K");
    line->press(EditKey::enter);
    // There is one "editing" for the two type() calls, because the refused "!" reports nothing.
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "editing", "submitted"}));
    EXPECT_EQ(line->text, "K");

    const auto box = focusedField("", "", true);
    box->type("a");
    // In a field of several lines, enter inserts a line break instead of submitting.
    box->press(EditKey::enter);
    box->type("b");
    EXPECT_EQ(box->text, "a\nb");
}

TEST_F(TextFieldTest, ATouchOnAFieldFocusesItThenPlacesTheCaretAndNothingBelowSeesIt) {
    auto& stage = platform::display::Stage::getInstance();
    auto below = platform::display::newRect(&stage.root(), 0, 0, 320, 480);
    int reached = 0;
    // Counts the events that get past the field. The comma makes the listener return true, so it
    // takes what it receives.
    below->addTouchListener([&](const platform::display::TouchEvent&) { return ++reached, true; });
    auto field = TextFields::getInstance().create(10, 20, 160, 20);
    field->text = "Ann";

    auto& input = platform::input::Input::getInstance();
    input.touch(1, platform::display::TouchPhase::began, 100, 30);
    input.touch(1, platform::display::TouchPhase::ended, 100, 30);
    EXPECT_TRUE(field->hasFocus());
    // The first touch gives the focus and selects the whole text from 0 to 3, wherever in the
    // field it lands.
    EXPECT_EQ(field->selectionAnchor(), 0u);
    EXPECT_EQ(field->caret(), 3u);
    EXPECT_EQ(reached, 0);

    // Far left of the text: the caret goes before its first character.
    input.touch(1, platform::display::TouchPhase::began, 11, 30);
    // The field already has the focus, so this touch places the caret and drops the selection.
    input.touch(1, platform::display::TouchPhase::ended, 11, 30);
    EXPECT_FALSE(field->hasSelection());
    EXPECT_EQ(field->caret(), 0u);
    // A position far beyond the text gives the offset after its last character.
    EXPECT_EQ(platform::native::offsetAt(*field, 1000), 3u);

    input.touch(1, platform::display::TouchPhase::began, 100, 300);
    input.touch(1, platform::display::TouchPhase::ended, 100, 300);
    // At (100, 300) the touch lies below the field, which spans 20 to 40 in height, so both its
    // press and its release reach the rectangle. The field still keeps the focus.
    EXPECT_EQ(reached, 2);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(TextFieldTest, AScriptTypesIntoTheFocusedFieldAndDropsTextWithoutOne) {
    auto script = platform::input::InputScript::parse(
        "{\"t\": 10, \"kind\": \"text\", \"text\": \"lost\"}\n"
        "{\"t\": 20, \"kind\": \"text\", \"text\": \"Mira\"}\n"
        "{\"t\": 30, \"kind\": \"text\"}\n",
        "typing.jsonl");
    // The third line has no text, so it is left out and two steps remain.
    ASSERT_EQ(script.steps().size(), 2u);
    // No field has the focus at this time, so "lost" is used up and not kept for later; otherwise
    // the field would end as "lostMira".
    script.feedDue(10);
    const auto field = focusedField("Ann");
    // The new focus has selected "Ann", so the typed text replaces it.
    script.feedDue(20);
    EXPECT_EQ(field->text, "Mira");
}

}  // namespace

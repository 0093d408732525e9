/*
 * Couples a native text field to the editor base: the field's callback stores the text at phase
 * "began" and reports old and new text at any other phase.
 */
#include "qvlib/widgets/stringinput.h"

namespace qvlib::widgets {

StringInput::StringInput(const std::string& label, const std::string& key, const Value& value, double x, double y)
    : Editor(label, key, x, y) {
    valuewidget_ = newField(fieldWidth, shownText(value), [this](const std::string& phase, const std::string& text) {
        if (phase == "began") oldvalue = text;
        else reportChange(oldvalue, text);
    });
}

StringInput::~StringInput() { cleanup(); }

void StringInput::setValue(const Value& value) { valuewidget_->text = shownText(value); }

void StringInput::show() {
    displaygroup->isVisible = true;
    // The native field is not covered by the group's visibility, so both are switched.
    showField(*valuewidget_, true);
}

void StringInput::hide() {
    displaygroup->isVisible = false;
    showField(*valuewidget_, false);
}

void StringInput::cleanup() { valuewidget_->removeSelf(); }

}  // namespace qvlib::widgets

#include "qvlib/widgets/editor.h"

#include "qvlib/utils/valuetext.h"

namespace qvlib::widgets {

namespace {

using platform::native::TextField;
using platform::native::TextFields;

// Where a hidden native field waits.
constexpr double offscreenX = -5000;

}  // namespace

Editor::Editor(std::string label, std::string key, double x, double y)
    : key(std::move(key)), label(std::move(label)), x_(x), y_(y) {
    labelwidget = newEditorText(this->label, x, y);
}

void Editor::setLabel(const std::string& text) {
    label = text;
    if (labelwidget) labelwidget->setText(text);
}

std::string Editor::shownText(const Value& value) { return value.is_null() ? "" : utils::valueText(value); }

std::shared_ptr<platform::display::Text> Editor::newEditorText(const std::string& text, double left, double top) {
    auto object =
        platform::display::newText(displaygroup.get(), {.text = text, .left = left, .top = top, .fontSize = fontSize});
    object->setFillColor(0, 0, 0);
    // A new text keeps the left edge.
    object->setReferencePoint(platform::display::ReferencePoint::TopLeft);
    return object;
}

void Editor::reportChange(const Value& formervalue, const Value& value) {
    // formervalue may be oldvalue itself.
    const Value data{{"key", key}, {"formervalue", formervalue}, {"value", value}};
    oldvalue = value;
    emit("valueChanged", data);
}

std::shared_ptr<TextField> Editor::newField(double width, const std::string& text,
                                            std::function<void(const std::string&, const std::string&)> onEdit) {
    auto field = TextFields::getInstance().create(x_, y_ + valueOffset, width, fieldHeight);
    field->text = text;
    field->fontSize = fontSize;
    field->listener = [onEdit = std::move(onEdit)](const platform::native::TextInputEvent& event) {
        if (event.phase == "submitted") TextFields::getInstance().setFocus(nullptr);
        else if (event.phase == "began" || event.phase == "ended") onEdit(event.phase, event.text);
    };
    return field;
}

std::unique_ptr<Slider> Editor::newSlider(std::function<void(double)> listener) {
    return std::make_unique<Slider>(displaygroup.get(), x_ + sliderLeft, y_ + sliderTop, sliderWidth,
                                    std::move(listener));
}

void Editor::showField(TextField& field, bool visible) const {
    if (!visible && field.hasFocus()) TextFields::getInstance().setFocus(nullptr);
    field.x = visible ? x_ : offscreenX;
}

}  // namespace qvlib::widgets

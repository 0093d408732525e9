#include "qvlib/widgets/booleaninput.h"

namespace qvlib::widgets {

BooleanInput::BooleanInput(const std::string& label, const std::string& key, const Value& value, double x, double y)
    : Editor(label, key, x, y) {
    valuewidget_ = newEditorText("OFF", x, y + valueOffset);
    slider_ = newSlider([this](double position) {
        const Value on = position > 0;
        if (on != oldvalue) reportChange(oldvalue, on);
    });
    setValue(value);
}

void BooleanInput::setValue(const Value& value) {
    if (!slider_) return;
    const bool on = value == true;
    valuewidget_->setText(on ? "ON" : "OFF");
    slider_->setValue(on ? Slider::maxValue : 0);
}

void BooleanInput::show() { displaygroup->isVisible = true; }

void BooleanInput::hide() { displaygroup->isVisible = false; }

void BooleanInput::cleanup() {
    if (!slider_) return;
    labelwidget->removeSelf();
    valuewidget_->removeSelf();
    slider_.reset();
}

}  // namespace qvlib::widgets

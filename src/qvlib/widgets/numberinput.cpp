#include "qvlib/widgets/numberinput.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace qvlib::widgets {

namespace {

// Whole numbers stay whole numbers in the reported values.
Value numberValue(double number) {
    if (std::trunc(number) == number && std::abs(number) < 9e15) return static_cast<std::int64_t>(number);
    return number;
}

// The number a field's text denotes, or null.
Value numberOf(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, number);
    if (text.empty() || status != std::errc() || stop != end || !std::isfinite(number)) return Value();
    return numberValue(number);
}

}  // namespace

NumberInput::NumberInput(const std::string& label, const std::string& key, const Value& value, double x, double y)
    : Editor(label, key, x, y) {
    valuewidget_ = newField(fieldWidth, shownText(value), [this](const std::string& phase, const std::string& text) {
        if (phase == "began") {
            textAtBegin_ = text;
            oldvalue = numberOf(text);
        } else if (text != textAtBegin_) {
            reportChange(numberOf(textAtBegin_), numberOf(text));
        }
    });
    slider_ = newSlider([this](double position) {
        const Value reported = numberValue(position);
        if (reported != oldvalue) reportChange(oldvalue, reported);
    });
    if (value.is_number()) slider_->setValue(value.get<double>());
}

NumberInput::~NumberInput() { cleanup(); }

void NumberInput::setValue(const Value& value) {
    if (!valuewidget_) return;
    valuewidget_->text = shownText(value);
    if (value.is_number()) slider_->setValue(value.get<double>());
}

void NumberInput::show() { setVisible(true); }

void NumberInput::hide() { setVisible(false); }

void NumberInput::setVisible(bool visible) {
    if (!valuewidget_) return;
    displaygroup->isVisible = visible;
    showField(*valuewidget_, visible);
}

void NumberInput::cleanup() {
    if (!valuewidget_) return;
    labelwidget->removeSelf();
    labelwidget.reset();
    valuewidget_->removeSelf();
    valuewidget_.reset();
    slider_.reset();
}

}  // namespace qvlib::widgets

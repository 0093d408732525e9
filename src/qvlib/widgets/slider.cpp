#include "qvlib/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"

namespace qvlib::widgets {

namespace {

using platform::display::Group;
using platform::display::Stage;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

}  // namespace

Slider::Slider(Group* parent, double left, double top, double width, std::function<void(double)> listener)
    : view_(Group::create(parent)), width_(width), listener_(std::move(listener)) {
    view_->x = left;
    view_->y = top;
    // The track takes touches over the knob's whole height.
    track_ = platform::display::newRect(view_.get(), 0, knobRadius - trackHeight / 2, width, trackHeight);
    track_->setFillColor(0.6f, 0.6f, 0.6f);
    auto area = platform::display::newRect(view_.get(), 0, 0, width, 2 * knobRadius);
    area->isVisible = false;
    area->isHitTestable = true;
    area->addTouchListener([this](const TouchEvent& event) { return touched(event); });
    knob_ = platform::display::newCircle(view_.get(), 0, knobRadius, knobRadius);
    knob_->setFillColor(0.9f, 0.9f, 0.9f);
    knob_->setStrokeColor(0.3f, 0.3f, 0.3f);
    knob_->stroke.width = 1;
}

Slider::~Slider() { removeSelf(); }

void Slider::setValue(double value) {
    value_ = std::clamp(value, 0.0, maxValue);
    knob_->x = width_ * value_ / maxValue;
}

void Slider::removeSelf() { view_->removeSelf(); }

bool Slider::touched(const TouchEvent& event) {
    auto& stage = Stage::getInstance();
    if (event.phase == TouchPhase::began) stage.setFocus(event.target, event.id);
    else if (event.phase != TouchPhase::moved) stage.setFocus(nullptr, event.id);
    if (event.phase == TouchPhase::cancelled) return true;
    const double local = view_->contentToLocal({event.x, event.y}).x;
    const double touchedValue = std::clamp(std::round(local / width_ * maxValue), 0.0, maxValue);
    // A finger that stays put leaves the knob where the owner may have moved it since.
    if (event.phase != TouchPhase::began && touchedValue == lastTouched_) return true;
    lastTouched_ = touchedValue;
    setValue(touchedValue);
    if (listener_) listener_(value_);
    return true;
}

}  // namespace qvlib::widgets

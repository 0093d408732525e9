// A horizontal slider over the range 0 to 100: a track and a knob the player drags. A touch on
// it moves the knob to the touched point and reports the whole-number value there, and so does
// every movement of the finger to another value; `setValue` moves the knob without reporting.
#pragma once

#include <functional>
#include <memory>

#include "platform/display/display_object.h"
#include "platform/display/shapes.h"

namespace qvlib::widgets {

class Slider {
public:
    static constexpr double maxValue = 100;
    static constexpr double trackHeight = 6;
    static constexpr double knobRadius = 10;

    // The track's top left corner lies at (left, top) of the parent.
    Slider(platform::display::Group* parent, double left, double top, double width,
           std::function<void(double value)> listener);
    ~Slider();
    Slider(const Slider&) = delete;
    Slider& operator=(const Slider&) = delete;

    double value() const { return value_; }
    // Clamped to the range.
    void setValue(double value);
    const platform::display::GroupPtr& view() const { return view_; }
    void removeSelf();

private:
    bool touched(const platform::display::TouchEvent& event);

    platform::display::GroupPtr view_;
    std::shared_ptr<platform::display::Rect> track_;
    std::shared_ptr<platform::display::Circle> knob_;
    double width_;
    double value_ = 0;
    // Where the current touch last put the knob.
    double lastTouched_ = 0;
    std::function<void(double)> listener_;
};

}  // namespace qvlib::widgets

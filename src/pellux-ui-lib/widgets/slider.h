// The slider: a knob moved along a track by touch, between limits set by a value border, with
// a hidden touch extension that catches a held finger up to 30 points off the track.
#pragma once

#include <optional>
#include <string>

#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/display/events.h"

namespace pellux::widgets {

// The slider's own renderer: the track (`img`), the knob (`sliderimg`) and the touch extension
// (`touchArea`).
class SliderRenderer : public renderer::Renderer {
public:
    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
};

extern const SliderRenderer sliderRenderer;

class Slider : public Widget {
public:
    static constexpr double touchExtension = 30;

    std::string direction = "x";
    std::string directionDimension = "width";
    Value valuerange;
    Value valueborder;
    Value displayBorder;

    // Nothing until the first touch or setCurrentValue.
    std::optional<double> getCurrentValue() const { return value_; }
    // Stores the value and moves the knob to it, without limits or callback.
    void setCurrentValue(double value);
    // Redraws what the call names, then takes `cb`, `valuerange`, `valueborder` and
    // `displayBorder` and recomputes the scale; the knob stays.
    void update(const WidgetOptions& call) override;

    double knobLowest() const { return lowest_; }
    double knobHighest() const { return highest_; }

private:
    friend std::shared_ptr<Slider> createSlider(OptionsPtr options);
    bool handleTouch(const platform::display::TouchEvent& event);
    void computeScale();
    void moveKnob(double coordinate);

    std::optional<double> value_;
    double start_ = 0;
    double length_ = 0;
    double span_ = 0;
    double lowest_ = 0;
    double highest_ = 0;
};
using SliderPtr = std::shared_ptr<Slider>;

// Options: `img`, `sliderimg` (with their x/y scales and rotations), `direction`, `valuerange`
// {min, max}, `valueborder`, `displayBorder` {min, max}, `cb`, `ret`, `x`, `y`.
SliderPtr createSlider(OptionsPtr options);

}  // namespace pellux::widgets

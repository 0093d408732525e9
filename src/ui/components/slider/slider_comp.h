// A horizontal slider: a knob dragged along a track gives a value from 0 to 1, optionally snapped
// to preset values. Changes are told as "valueChanged" {`name`, `value`, `phase` "moved" (while
// dragging, with continuous updates) or "ended" (at the release)}; the slider itself is the
// sender its listeners receive. Setting a value tells nothing. Owned by its view.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"

namespace ui::components::slider {

class SliderComp : public qvlib::EventDispatcher {
public:
    // The knob's x on the track runs from -halfRange to halfRange.
    static constexpr double halfRange = 130;
    static constexpr double snapMs = 200;

    // `params`: `layout`, then the fields of `update`; as a view-definition entry, the entry's
    // fields. nullptr when the container cannot be made. Not entered.
    static std::shared_ptr<SliderComp> create(const Value& params, std::weak_ptr<platform::display::Group> parent = {});

    // `value` (capped to 0..1), `presets` (a list of values) and `continousUpdates`, each only
    // when present; then places the knob (animated when there are presets and the slider is
    // entered).
    void update(const Value& params);
    // Starts and stops hearing touches on the grip.
    void enter();
    void exit();
    void destroy() { exit(); }

    double getValue() const { return value_; }
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // The definition's elements by name: `bg`, `slider`, `sliderTouchHandler`.
    pellux::widgets::WidgetPtr element(const std::string& name) const;

private:
    void placeKnob();
    bool onGripTouch(const platform::display::TouchEvent& event);
    void tell(const char* phase);
    double knobValue() const;

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<SliderComp> self_;
    std::map<std::string, std::weak_ptr<pellux::widgets::Widget>> elements_;
    double value_ = 0;
    std::vector<double> presets_;
    bool continousUpdates_ = false;
    bool entered_ = false;
    bool dragging_ = false;
    double grabOffset_ = 0;
    int touchId_ = 1;  // the dragging touch
    std::optional<platform::display::HandlerId> gripListener_;
    platform::runtime::Lifetime::Id snapTween_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::slider

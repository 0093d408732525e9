/*
 * Keeps a value from 0 to 1 in step with the x position of a knob on a track, and emits
 * "valueChanged" as the user drags it. `create` builds the elements by name and applies the first
 * parameters, `enter` attaches the touch listener and `exit` takes it off. Values set in code go
 * through `update` to `placeKnob`; drags go the other way, from the knob's position through
 * `knobValue` to `value_`. With presets, a release is rounded to the nearest one and the knob
 * glides there.
 */
#include "ui/components/slider/slider_comp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/common/view_factory.h"
#include "ui/components/slider/slider_def.h"
#include "util/util.h"

namespace ui::components::slider {

namespace {

using pellux::widgets::Widget;
using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using platform::display::TouchPhase;

const qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("UI:SLIDER"); }

std::shared_ptr<WidgetOptions> options(Value data, const std::weak_ptr<platform::display::Group>& parent) {
    auto made = std::make_shared<WidgetOptions>();
    made->data = std::move(data);
    made->parent = parent;
    return made;
}

// The preset nearest to the value; the earlier one on equal distance.
double nearest(const std::vector<double>& presets, double value) {
    // The list must not be empty. With presets 0, 0.5 and 1, the value 0.25 is equally far from
    // the first two, and the strict comparison keeps 0.
    double best = presets.front();
    for (const double preset : presets) {
        if (std::abs(preset - value) < std::abs(best - value)) best = preset;
    }
    return best;
}

}  // namespace

std::shared_ptr<SliderComp> SliderComp::create(const Value& params, std::weak_ptr<platform::display::Group> parent) {
    const auto view = pellux::widgets::createContainer(options({{"layout", qvlib::member(params, "layout")}}, parent));
    if (!view) return nullptr;
    const auto slider = view->own(std::make_shared<SliderComp>());
    slider->view_ = view;
    slider->self_ = slider;
    slider->lifetime_.bindTo(*view);
    for (const auto& [name, element] : ui::common::ViewFactory::getInstance().createFromData(sliderDef(), view)) {
        slider->elements_[name] = element.getWidget();
    }
    util::destroyOnRemoval(*view, slider);
    // Comes after the elements are stored, because placing the knob looks it up by name.
    slider->update(params);
    return slider;
}

// Returns null both for an unknown name and for a widget that is gone, so callers test the result.
WidgetPtr SliderComp::element(const std::string& name) const {
    const auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : it->second.lock();
}

// Fields that are absent or of the wrong type leave the current setting as it is. An array of
// presets replaces the old list, an empty one turns presets off, and entries that aren't numbers
// are skipped. No event is emitted, so a listener may call this without being called back.
void SliderComp::update(const Value& params) {
    if (const auto value = qvlib::numberField(params, "value")) value_ = std::clamp(*value, 0.0, 1.0);
    if (const Value& presets = qvlib::member(params, "presets"); presets.is_array()) {
        presets_.clear();
        for (const Value& preset : presets) {
            if (preset.is_number()) presets_.push_back(preset.get<double>());
        }
    }
    if (const Value& continuous = qvlib::member(params, "continousUpdates"); continuous.is_boolean()) {
        continousUpdates_ = continuous.get<bool>();
    }
    placeKnob();
}

void SliderComp::placeKnob() {
    const auto knob = element("slider");
    if (!knob) return;
    // Maps 0 to 1 onto -halfRange to halfRange: 0.75 gives 1.5 * halfRange - halfRange, which is
    // half of halfRange to the right of the middle.
    const double target = value_ * 2 * halfRange - halfRange;
    // A glide still running would go on moving the knob away from the new target.
    lifetime_.cancel(snapTween_);
    if (presets_.empty() || !entered_) {
        knob->x = target;
        return;
    }
    platform::transition::Params snap;
    snap.time = snapMs;
    snap.easing = platform::transition::easing::inOutExpo;
    snap.to = {{platform::transition::Property::x, target}};
    snapTween_ = lifetime_.to(knob, std::move(snap));
}

void SliderComp::enter() {
    logger().debug("enter called");
    if (entered_) return;
    entered_ = true;
    if (const auto grip = element("sliderTouchHandler")) {
        // The listener holds the slider weakly, so it neither keeps it alive nor runs on one that
        // is gone.
        gripListener_ = grip->addTouchListener([weak = self_](const platform::display::TouchEvent& event) {
            const auto self = weak.lock();
            return self && self->onGripTouch(event);
        });
    }
}

void SliderComp::exit() {
    if (!entered_) return;
    entered_ = false;
    lifetime_.cancel(snapTween_);
    const auto grip = element("sliderTouchHandler");
    if (grip && gripListener_) grip->removeTouchListener(*gripListener_);
    gripListener_.reset();
    // Leaving in the middle of a drag gives the touch focus back; otherwise the grip would keep
    // that touch.
    if (dragging_) platform::display::Stage::getInstance().setFocus(nullptr, touchId_);
    dragging_ = false;
}

double SliderComp::knobValue() const {
    const auto knob = element("slider");
    // The inverse of the mapping in `placeKnob`: half of halfRange gives 1.5 / 2 = 0.75. Without a
    // knob the stored value stands.
    return knob ? (knob->x + halfRange) / (2 * halfRange) : value_;
}

bool SliderComp::onGripTouch(const platform::display::TouchEvent& event) {
    const auto knob = element("slider");
    const auto track = element("bg");
    if (!knob || !track) return false;
    auto& stage = platform::display::Stage::getInstance();
    switch (event.phase) {
        case TouchPhase::began:
            dragging_ = true;
            touchId_ = event.id;
            stage.setFocus(element("sliderTouchHandler"), event.id);
            lifetime_.cancel(snapTween_);
            // Remembers how far the knob's origin is from the finger, so the knob doesn't jump on
            // the first move. Grabbed at 190 with the knob at 200, the offset is 10, and a finger
            // at 250 puts the knob at 260, before the conversion to the track's coordinates and
            // the clamp.
            grabOffset_ = knob->localToContent({0, 0}).x - event.x;
            return true;
        case TouchPhase::moved: {
            if (!dragging_) return false;
            const auto point = track->contentToLocal({event.x + grabOffset_, event.y});
            knob->x = std::clamp(point.x, -halfRange, halfRange);
            if (continousUpdates_) {
                value_ = knobValue();
                tell("moved");
            }
            return true;
        }
        case TouchPhase::ended:
            if (!dragging_) return false;
            dragging_ = false;
            stage.setFocus(nullptr, event.id);
            value_ = knobValue();
            if (!presets_.empty()) {
                // The value takes the preset before the event goes out, so listeners get the final
                // value while the knob may still be gliding to it.
                value_ = nearest(presets_, value_);
                placeKnob();
            }
            tell("ended");
            return true;
        case TouchPhase::cancelled:
            if (!dragging_) return false;
            dragging_ = false;
            stage.setFocus(nullptr, event.id);
            return true;
    }
    return false;
}

void SliderComp::tell(const char* phase) {
    emit("valueChanged", {{"name", "valueChanged"}, {"value", value_}, {"phase", phase}});
}

}  // namespace ui::components::slider

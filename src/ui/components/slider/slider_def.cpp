/*
 * Describes the slider's view as nested values: the grip is a child of the knob and the knob a
 * child of the track, so moving the knob carries the grip along.
 */
#include "ui/components/slider/slider_def.h"

#include "pellux-ui-lib/common/styles.h"

namespace ui::components::slider {

namespace {

Value centred(double x, double width, double height) {
    return {{"x", x}, {"y", 0}, {"width", width}, {"height", height}, {"alignment", "center"}};
}

Value build() {
    const Value grip = {{"type", "default_rect"},
                        {"layout", centred(0, 80, 40)},
                        {"zOrder", 6},
                        {"color", pellux::common::Styles::getInstance().colors().value("transparent", Value())}};
    // Starts at x -130, which is -`SliderComp::halfRange`, one end of the knob's path; the two
    // numbers have to change together.
    const Value knob = {{"type", "default_image"},
                        {"layout", centred(-130, 0, 0)},
                        {"zOrder", 7},
                        {"img", "assets/gfx/hud/commons/slider_button.png"},
                        {"children", {{"sliderTouchHandler", grip}}}};
    return {{"bg",
             {{"type", "default_image"},
              {"layout", centred(0, 0, 0)},
              {"zOrder", 5},
              {"img", "assets/gfx/hud/commons/slider_bg.png"},
              {"children", {{"slider", knob}}}}}};
}

}  // namespace

const Value& sliderDef() {
    // The first call also reads the transparent colour from `Styles`, which has to hold it by
    // then.
    static const Value definition = build();
    return definition;
}

}  // namespace ui::components::slider

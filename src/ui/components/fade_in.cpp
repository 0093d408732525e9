/*
 * Ramps an object's alpha from 0 to 1 with a tween made through the owner; a null object is
 * ignored.
 */
#include "ui/components/fade_in.h"

namespace ui::components {

void fadeIn(platform::runtime::Lifetime& owner, const platform::display::ObjectPtr& object, double ms) {
    if (!object) return;
    // Set before the tween is created, so the ramp starts from 0 whatever alpha the object had.
    object->alpha = 0;
    platform::transition::Params fade;
    fade.time = ms;
    fade.to = {{platform::transition::Property::alpha, 1}};
    owner.to(object, fade);
}

}  // namespace ui::components

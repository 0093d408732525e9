// Fades a display object in: its alpha goes to 0 at once and to 1 over the time, by a tween that
// the owner's lifetime holds.
#pragma once

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"

namespace ui::components {

void fadeIn(platform::runtime::Lifetime& owner, const platform::display::ObjectPtr& object, double ms);

}  // namespace ui::components

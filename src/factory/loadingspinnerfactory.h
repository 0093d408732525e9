// The loading spinner: a dimmed box with the loading icon turning once every 5000 ms, over and
// over, until the spinner is removed.
#pragma once

#include "platform/display/display_object.h"

namespace factory::loadingspinnerfactory {

inline constexpr double turnMs = 5000;
inline constexpr const char* iconPath = "assets/gfx/hud/icons/loading.png";

// A group holding a black box of width × height centred on it at opacity 0.6 and the turning
// icon; removing the group stops the turning.
platform::display::GroupPtr create(double width, double height);

}  // namespace factory::loadingspinnerfactory

// What the developer test screens share: their log channels, a card template to show, the common
// images and captions.
#pragma once

#include <cstddef>
#include <string>

#include "platform/display/display_object.h"
#include "qvlib/logging/logger.h"
#include "qvlib/value.h"

namespace ui::screens::dev {

inline qvlib::logging::Logger& devScreenLogger() { return qvlib::logging::getLogger("DEVSCREEN"); }
inline qvlib::logging::Logger& devLogger() { return qvlib::logging::getLogger("DEV"); }

// The id of the game data's card template at `index` (wrapping), or null without a model.
Value cardTemplateId(std::size_t index);

inline constexpr const char* commonsFolder = "assets/gfx/hud/commons/";
// The common image `name` (without ".png").
std::string commonsImage(const std::string& name);

// A line of text centred on (x, y) of `parent`.
void addCaption(platform::display::Group& parent, const std::string& line, double x, double y, double size = 12);

}  // namespace ui::screens::dev

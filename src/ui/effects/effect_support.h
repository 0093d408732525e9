// What the card effects share: their log, the animation documents they play (checked for the
// template slots they bind), the skin images they need, and the quiet removal of display objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "qvlib/logging/logger.h"
#include "qvlib/value.h"
#include "ui/components/comp_anim_player.h"

namespace ui::effects::effect_support {

const qvlib::logging::Logger& logger();

// The document of `path` (an "assets/animations/" path, mapped to the skin) when it holds every
// named template slot; null otherwise, with a log line naming the effect, the path and the slot.
Value documentWith(const std::string& effect, const std::string& path, const std::vector<std::string>& templates);

// Whether the skin's image index holds every path; each one it lacks is logged.
bool imagesPresent(const std::string& effect, const std::vector<std::string>& paths);

// A loaded, hidden player of the document at the effects' speed, inside `parent` (without one on
// top of the display, at the middle of the screen). A null document makes a player that ends as soon as it starts.
std::shared_ptr<components::CompAnimPlayer> makePlayer(const Value& document, platform::display::Group* parent,
                                                       bool restoresTemplates);

// Removes the object from the display; nothing for an absent or removed one.
void remove(const platform::display::ObjectPtr& object);

}  // namespace ui::effects::effect_support

// The local backend's tutorial definition (the model's `tutorialv3`): a welcome on the quest map,
// where a new player arrives after the intro, that waits for a tap, then an arrow from the status
// bar's player panel to the first quest's button.
#pragma once

#include <nlohmann/json.hpp>

namespace devbackend {

nlohmann::json tutorialDefinition();

}  // namespace devbackend

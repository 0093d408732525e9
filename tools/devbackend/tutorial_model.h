// The local backend's tutorial definition (the model's `tutorialv3`): a welcome on the landing
// page that waits for a tap, then an arrow from the status bar's player panel to the menu bar's
// map button.
#pragma once

#include <nlohmann/json.hpp>

namespace devbackend {

nlohmann::json tutorialDefinition();

}  // namespace devbackend

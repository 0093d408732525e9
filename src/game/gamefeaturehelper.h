// The unlock popups of the game features and the screens that stay closed while their feature
// is locked (each with the screen opened in its place).
#pragma once

#include <functional>
#include <string>

#include "qvlib/value.h"

namespace game::gamefeaturehelper {

// Receives the event name to announce once the player has confirmed the popup.
using PopupCallback = std::function<void(const std::string& event)>;

// Queues the unlock popup of the feature (a feature id text); nothing for an absent feature.
void showPopup(const Value& feature, const PopupCallback& callback);

// Whether the feature (a feature id text) has an unlock popup.
bool hasPopup(const Value& feature);

// Screen module path -> {feature, fallbackScene}.
const Value& getScreenForwards();

}  // namespace game::gamefeaturehelper

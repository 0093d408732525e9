// The player's answer to the native alerts, which the game shows as its modal: a key through the
// input, as the player presses it ("enter" presses the default button, "back" the cancel).
#pragma once

#include <string>

#include "platform/input/input.h"
#include "platform/native/alerts.h"

namespace support {

inline void pressKey(const std::string& key) {
    auto& input = platform::input::Input::getInstance();
    for (const char* phase : {"down", "up"}) input.key({phase, key});
}

// Answers every open alert with its default button, the oldest first (such as the notes on
// tracking that a release build shows in the development simulator at every start).
inline void answerOpenAlerts() {
    auto& alerts = platform::native::Alerts::getInstance();
    for (int guard = 0; guard < 20 && alerts.oldestOpen(); ++guard) pressKey("enter");
}

}  // namespace support

// The tracking package: its debug-log aspect, and the analytics set-up of the game's start.
#pragma once

#include <string>

namespace qvlib::tracking {

// Registers the debug logger's aspect "ASPECT_TRACKING".
void init();

// The game's analytics start: the tracker gets the remote sender for the event endpoint (one
// event per request, 1 s ticks, flushing on) and the remote user service of the game id, is
// started with its own session events suppressed (which logs the device in), and is flushed.
void startGameTracking(const std::string& appName, const std::string& appVersion, const std::string& gameId);

// Whether this start is the installation's first: the setting "tracking.hadfirststart", or, when
// that is absent, whether "tracking.numstarts" is 0 (absent counts as 0).
bool isFirstStart();

}  // namespace qvlib::tracking

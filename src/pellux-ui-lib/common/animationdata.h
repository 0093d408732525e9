// Animation descriptors by module path ("ui.animations.bird"), filled by explicit registration.
// A sprite-sheet descriptor is {sheet, length, namedAnimations: name → {startFrame, length, time,
// loopMode[, totalTime]}}; a frame descriptor has the same shape with each animation
// {frames, time, loopMode}.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace pellux::common {

void registerAnimationData(const std::string& modulePath, Value descriptor);
// The descriptor of the path; null (and a log line) when none is registered.
Value findAnimationData(const std::string& modulePath);
// Whether a descriptor is registered under the path (no log line).
bool hasAnimationData(const std::string& modulePath);

}  // namespace pellux::common

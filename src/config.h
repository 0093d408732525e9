// The engine's content configuration: design size, scaling, frame rate, notification types and
// the build service's metadata. Only `content` is read by the game.
#pragma once

#include "qvlib/value.h"

namespace config {
const Value& application();
}  // namespace config

// Named presets for the effect and duration of scene changes. Each operation hands out the
// shared preset record itself.
#pragma once

#include "qvlib/value.h"

namespace util::fading {

const Value& getDefaultEffect();
const Value& getOverlayEffect();
const Value& getPushSceneEffect();
const Value& getPopSceneEffect();
const Value& zoomInOut();

}  // namespace util::fading

// Kestrune's sound table: every sound the game plays, by sound id, with how the audio engine
// loads and plays it. Files lie under "assets_kestrune/sfx/".
#pragma once

#include "qvlib/value.h"

namespace audioassets_kestrune {

qvlib::Value table();

}  // namespace audioassets_kestrune

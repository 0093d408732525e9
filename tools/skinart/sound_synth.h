// Synthesizes the skin's sounds: a short effect per family, or a quiet seamless loop for music
// and ambience. The name seeds every choice, so a name always gives the same samples and two
// names of one family sound related but not alike.
#pragma once

#include <string_view>
#include <vector>

#include "skinart/sound_families.h"

namespace skinart {

inline constexpr int sampleRate = 44100;

// Mono samples from -1 to 1, scaled so that the loudest reaches the family's peak. A loop is
// periodic: its last sample leads into its first, and both lie near zero.
std::vector<float> synthesize(SoundFamily family, std::string_view name);

}  // namespace skinart

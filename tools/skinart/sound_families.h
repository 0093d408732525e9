// The families of the skin's generated sounds: which family a file of the sound table gets by
// its name, and the length and peak each family's sounds have.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "qvlib/value.h"

namespace skinart {

enum class SoundFamily { click, card, hit, explosion, heal, coin, fanfare, sting, error, whoosh, shimmer, loop, silence };

struct FamilyShape {
    const char* name;
    double minSeconds;
    double maxSeconds;
    double peak;  // the peak sample, full scale 1; 0 for silence
};

const FamilyShape& shapeOf(SoundFamily family);

// The family of a sound file by its name ("assets_kestrune/sfx/coin_big.mp3"). Files the table
// plays as music or ambience loop, except "silence"; effects go by the words of their name.
SoundFamily familyOf(std::string_view file, bool playedAsMusic);

// Every file a sound table names, each with whether it is played as music or ambience.
std::map<std::string, bool> tableFiles(const qvlib::Value& table);

}  // namespace skinart

// The second game's image index: logical image path -> {category, preload, frameWidth,
// frameHeight, sheet, sheetIndex}, plus the flag `oneResolution`. Made by tools/skinart.
#pragma once

#include "qvlib/value.h"

namespace imagedata_kestrune {

// The index as read from the resources once; an empty record (logged) when it cannot be read.
const Value& getImageData();

}  // namespace imagedata_kestrune

// The skin's sprite-sheet descriptors, found by descriptor name ("assets_kestrune.gfx.imagesheets.
// sheet17"): each folder of sheets holds one "descriptors.json" among the resources, made by
// tools/skinart from the skin's name lists.
#pragma once

#include <optional>
#include <string>

#include "qvlib/value.h"

namespace qvlib::display {

// A new record {frames: [...]} on every call, frames in sheet order, each with `name`,
// `spriteColorRect`, `textureRect`, `spriteSourceSize`, `spriteTrimmed` and `textureRotated`;
// nothing (logged) when no descriptor has that name.
std::optional<Value> getSpriteSheetData(const std::string& descriptorName);

}  // namespace qvlib::display

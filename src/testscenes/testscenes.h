// The developer's test scenes on the engine's scene manager, opened by module path
// ("testscenes.cardv3tests") with --open; nothing in the game leads to them. They are registered
// only in the debug build kind.
#pragma once

#include <array>

namespace testscenes {

extern const std::array<const char*, 6> scenePaths;

void registerScenes();

}  // namespace testscenes

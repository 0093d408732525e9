// The release flag: true in a release build, false in a debug build (cheats, crash console,
// staging backend).
#pragma once

namespace release {
bool enabled();
}  // namespace release

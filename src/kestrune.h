// The skin flag: true in a build of Kestrune, false in a build of Zorvane.
#pragma once

namespace kestrune {
bool enabled();
}  // namespace kestrune

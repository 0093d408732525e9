/*
 * Answers from the compile-time constant in build_flags; it cannot change while running.
 */
#include "release.h"

#include "build_flags.h"

namespace release {
bool enabled() { return build_flags::release; }
}  // namespace release

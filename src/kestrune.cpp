/*
 * Answers from the build flag, so it cannot change at run time.
 */
#include "kestrune.h"

#include "build_flags.h"

namespace kestrune {
bool enabled() { return build_flags::kestrune; }
}  // namespace kestrune

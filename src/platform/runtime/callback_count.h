// How many timer callbacks and frames with listeners the runtime has run in this process: while
// the count stands still, no callback has had a chance to change anything.
#pragma once

#include <cstdint>

namespace platform::runtime {

std::uint64_t callbacksRun();
// The runtime counts each callback it runs (a pass over the frame listeners counts once, one over
// the frame watchers only when one of them changed something).
void countCallback();

}  // namespace platform::runtime

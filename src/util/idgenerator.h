// The process-wide id counter: safe timers, safe transitions, reference trackers and a few
// components draw their ids from it, so an id is unique across all of them. The first id is 0.
#pragma once

#include <cstdint>

namespace util {

using Id = std::uint64_t;

class IdGenerator {
public:
    static IdGenerator& getInstance();
    // Starts the count again at 0 (the test fixture calls this).
    static void resetForTests();

    // Returns the counter, then adds 1.
    Id getId() { return next_++; }

private:
    Id next_ = 0;
};

}  // namespace util

// The memory the program holds, as the operating system counts it.
#pragma once

#include <cstdint>

namespace platform::runtime {

// The resident memory of this process in bytes; 0 where the system does not tell.
std::int64_t residentMemoryBytes();

}  // namespace platform::runtime

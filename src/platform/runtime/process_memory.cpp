#include "platform/runtime/process_memory.h"

#include <fstream>

#include <unistd.h>

namespace platform::runtime {

std::int64_t residentMemoryBytes() {
    // Linux: the second field of statm is the resident size in pages.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * page : 0;
}

}  // namespace platform::runtime

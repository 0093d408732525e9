// Numbered names, as the tests give their records and files ("c1", "c2", …).
#pragma once

#include <string>

namespace support {

// The prefix followed by the number. Built by appending: once inlined, GCC 12 reports an
// overlapping copy in `"c" + std::to_string(n)` that cannot happen (GCC bug 105329).
inline std::string numbered(const char* prefix, long long number) {
    return std::string(prefix).append(std::to_string(number));
}

}  // namespace support

// Player names: at most 18 bytes of UTF-8, never ending inside a character.
#pragma once

#include <cstddef>
#include <string>

namespace util::playername {

inline constexpr std::size_t maxBytes = 18;

// The text cut to its first `maxBytes` bytes, moved back to the start of a character that would
// straddle the limit, so the name stays whole characters.
std::string cut(const std::string& text, std::size_t limit = maxBytes);

}  // namespace util::playername

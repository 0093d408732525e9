// Base64 under the names the encoded directory interface uses. `encrypt` is only an encoding:
// the key plays no part, so it must never be used for secrets. Beside it, a keyed shift of the
// printable characters, an obfuscation as weak as the encoding.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qvlib::utils::crypt {

// Standard Base64 with "=" padding and no line breaks.
std::string base64enc(std::string_view text);
// Drops every character outside the alphabet and "=", ignores "=" and an incomplete final byte.
std::string base64dec(std::string_view text);
inline std::string encrypt(std::string_view text, std::string_view /*key*/) { return base64enc(text); }
inline std::string decrypt(std::string_view text, std::string_view /*key*/) { return base64dec(text); }

// Four shift amounts, by position (counted from 1) modulo 4: the first for a multiple of 4, the
// second for a remainder of 1, and so on; and how many random printable fillers end the text.
struct ShiftKey {
    std::array<int, 4> shifts{};
    int fillers = 0;
};
// Shifts each character within the printable codes 32 to 126 (wrapping round) and appends the
// fillers. A character outside that range does not come back unchanged.
std::string shiftEncode(std::string_view text, const ShiftKey& key);
// Drops the fillers and shifts every other character back.
std::string shiftDecode(std::string_view text, const ShiftKey& key);

}  // namespace qvlib::utils::crypt

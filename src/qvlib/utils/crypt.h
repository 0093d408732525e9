// Base64 under the names the encoded directory interface uses. `encrypt` is only an encoding:
// the key plays no part, so it must never be used for secrets.
#pragma once

#include <string>
#include <string_view>

namespace qvlib::utils::crypt {

// Standard Base64 with "=" padding and no line breaks.
std::string base64enc(std::string_view text);
// Drops every character outside the alphabet and "=", ignores "=" and an incomplete final byte.
std::string base64dec(std::string_view text);
inline std::string encrypt(std::string_view text, std::string_view /*key*/) { return base64enc(text); }
inline std::string decrypt(std::string_view text, std::string_view /*key*/) { return base64dec(text); }

}  // namespace qvlib::utils::crypt

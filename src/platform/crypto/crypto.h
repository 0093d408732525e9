// Digests, Base64 and the operating system's secure random source (OpenSSL libcrypto and the
// kernel's getrandom). Digests are lower-case hexadecimal text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

std::string hmacSha512Hex(std::string_view key, std::string_view message);
std::string md5Hex(std::string_view data);

std::string base64Encode(std::string_view data);
// Nothing when the text is not canonical Base64 (length a multiple of 4, only the alphabet,
// at most two "=" at the end).
std::optional<std::string> base64Decode(std::string_view text);

// Bytes from the kernel's random source; nothing (and a logged error) when it fails. There is
// no weaker fallback.
std::optional<std::string> secureRandomBytes(std::size_t count);
// A uniformly drawn whole number in [0, bound), bound > 0, from the same source.
std::optional<std::uint32_t> secureRandomBelow(std::uint32_t bound);

}  // namespace platform::crypto

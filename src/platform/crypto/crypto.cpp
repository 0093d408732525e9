/*
 * Wraps libcrypto's one-shot digest and Base64 calls and the kernel's getrandom in functions that
 * take views and return strings or optionals. The digests share one hex formatter, and drawing a
 * bounded number builds on drawing bytes. No state is kept between calls, so they can come in any
 * order.
 */
#include "platform/crypto/crypto.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/log.h"

namespace platform::crypto {

namespace {

std::string toHex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0f];
    }
    return text;
}

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

bool isBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string hmacSha512Hex(std::string_view key, std::string_view message) {
    // The buffer fits the largest digest; only the bytes counted in length become hex, here 64
    // bytes and so 128 digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha512(), key.data(), static_cast<int>(key.size()), bytesOf(message), message.size(), digest, &length);
    return toHex(digest, length);
}

std::string md5Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr);
    return toHex(digest, length);
}

std::string base64Encode(std::string_view data) {
    // Every started group of three bytes becomes four letters: 4 bytes give 4 * (6 / 3) = 8.
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
    std::string text(4 * ((data.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytesOf(data),
                                        static_cast<int>(data.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!isBase64Letter(text[i])) return std::nullopt;
    }
    std::string data(text.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(data.data()), bytesOf(text),
                                        static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" yields 3, and taking off the 2 leaves
    // the single byte "M".
    data.resize(static_cast<std::size_t>(written) - padding);
    return data;
}

std::optional<std::string> secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t done = 0; done < count;) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // carries on from done.
        const ssize_t n = ::getrandom(bytes.data() + done, count - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            log(LogLevel::error, std::string("the secure random source failed: ") + std::strerror(errno));
            return std::nullopt;
        }
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

std::optional<std::uint32_t> secureRandomBelow(std::uint32_t bound) {
    if (bound == 0) return std::nullopt;
    // Draws above the largest multiple of bound are thrown away, so every result is equally likely.
    const std::uint64_t range = std::uint64_t(1) << 32;
    // For bound 10 the limit is 4294967290, so the six draws from there up are repeated. A power
    // of two gives 2^32 itself, which needs the 64-bit type.
    const std::uint64_t limit = range - range % bound;
    for (;;) {
        const auto bytes = secureRandomBytes(4);
        if (!bytes) return std::nullopt;
        std::uint32_t draw = 0;
        std::memcpy(&draw, bytes->data(), 4);
        if (draw < limit) return draw % bound;
    }
}

}  // namespace platform::crypto

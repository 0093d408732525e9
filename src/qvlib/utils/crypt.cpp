#include "qvlib/utils/crypt.h"

#include <algorithm>
#include <cctype>

#include "platform/crypto/crypto.h"
#include "qvlib/utils/random.h"

namespace qvlib::utils::crypt {

std::string base64enc(std::string_view text) { return platform::crypto::base64Encode(text); }

std::string base64dec(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/') digits += c;
    }
    if (digits.size() % 4 == 1) digits.pop_back();  // six bits make no byte
    digits.append((4 - digits.size() % 4) % 4, '=');
    return platform::crypto::base64Decode(digits).value_or(std::string());
}

namespace {

constexpr int firstPrintable = 32;
constexpr int printableCount = 95;

// The character at position `position` (from 1) moved by `direction` times its key's amount.
char shifted(char c, std::size_t position, const ShiftKey& key, int direction) {
    const long long amount = key.shifts[position % 4];
    const long long code = static_cast<unsigned char>(c) - firstPrintable + direction * amount;
    const long long wrapped = ((code % printableCount) + printableCount) % printableCount;
    return static_cast<char>(firstPrintable + wrapped);
}

}  // namespace

std::string shiftEncode(std::string_view text, const ShiftKey& key) {
    std::string out;
    out.reserve(text.size() + static_cast<std::size_t>(std::max(key.fillers, 0)));
    for (std::size_t i = 0; i < text.size(); ++i) out += shifted(text[i], i + 1, key, 1);
    for (int i = 0; i < key.fillers; ++i) {
        out += static_cast<char>(randomInt(firstPrintable, firstPrintable + printableCount - 1));
    }
    return out;
}

std::string shiftDecode(std::string_view text, const ShiftKey& key) {
    const std::size_t fillers = static_cast<std::size_t>(std::max(key.fillers, 0));
    const std::string_view body = text.substr(0, text.size() > fillers ? text.size() - fillers : 0);
    std::string out;
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) out += shifted(body[i], i + 1, key, -1);
    return out;
}

}  // namespace qvlib::utils::crypt

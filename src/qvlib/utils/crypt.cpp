#include "qvlib/utils/crypt.h"

#include <cctype>

#include "platform/crypto/crypto.h"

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

}  // namespace qvlib::utils::crypt

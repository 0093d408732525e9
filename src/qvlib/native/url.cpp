/*
 * Encodes and decodes query text, builds and parses query strings, and splits addresses. parse
 * cuts an address into pieces and passes the query to parseQuery, which decodes each key and value
 * on its own; a malformed escape anywhere in the query makes the whole parse fail. The functions
 * keep no state.
 */
#include "qvlib/native/url.h"

#include <cctype>

namespace qvlib::native::url {

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string encode(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // std::isalnum is undefined for negative values, which a plain char above 127 may have, so
        // the byte is made unsigned first.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            // High four bits first, then the low four: a space is 0x20 and becomes "%20".
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
    }
    return out;
}

bool isSafeId(std::string_view id) {
    if (id.empty() || id.size() > 256) return false;
    for (const char c : id) {
        // These are the characters encode leaves as they are, so an accepted id is the same before
        // and after encoding.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.' && c != '~') return false;
    }
    return true;
}

std::optional<std::string> decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // Both digits must lie inside the text: "%41" has size 3 and passes at i = 0, while
            // "%4" is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%41" gives 4 * 16 + 1 = 65, the letter "A". The index then moves past the two
            // digits, and the loop steps on from there.
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string buildQuery(const Value& fields) {
    std::string out;
    if (!fields.is_object()) return out;
    for (const auto& [key, value] : fields.items()) {  // nlohmann keeps object keys sorted
        if (value.is_null()) continue;
        if (!out.empty()) out += '&';
        // {"b": 2, "a": "x y", "c": null} becomes "a=x%20y&b=2". Texts are taken without the
        // quotes that dump would add.
        out += encode(key) + '=' + encode(value.is_string() ? value.get<std::string>() : value.dump());
    }
    return out;
}

std::optional<std::map<std::string, std::string>> parseQuery(std::string_view query) {
    std::map<std::string, std::string> fields;
    while (!query.empty()) {
        const auto end = query.find('&');
        // The query is split before anything is decoded, so an encoded "&" or "=" inside a value
        // stays part of that value.
        const std::string_view part = query.substr(0, end);
        if (!part.empty()) {
            const auto equals = part.find('=');
            auto key = decode(part.substr(0, equals));
            auto value = equals == std::string_view::npos ? std::optional<std::string>("") : decode(part.substr(equals + 1));
            if (!key || !value) return std::nullopt;
            // A repeated key keeps its last value: "a=1&a=2" gives a = "2".
            fields[*key] = *value;
        }
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return fields;
}

std::optional<Parts> parse(std::string_view address) {
    Parts parts;
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
    parts.scheme = std::string(address.substr(0, schemeEnd));
    std::string_view rest = address.substr(schemeEnd + 3);
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        parts.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    std::string_view query;
    if (const auto mark = rest.find('?'); mark != std::string_view::npos) {
        query = rest.substr(mark + 1);
        rest = rest.substr(0, mark);
    }
    const auto slash = rest.find('/');
    parts.host = std::string(rest.substr(0, slash));
    if (parts.host.empty()) return std::nullopt;
    // The path keeps its leading slash, and like the host and the fragment it is not decoded.
    parts.path = slash == std::string_view::npos ? "" : std::string(rest.substr(slash));
    auto fields = parseQuery(query);
    if (!fields) return std::nullopt;
    parts.query = std::move(*fields);
    return parts;
}

}  // namespace qvlib::native::url

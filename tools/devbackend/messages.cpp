/*
 * Builds JSON answers through message(); success(), refused() and shortage() each wrap one message
 * in an array.
 */
#include "messages.h"

#include <cstdio>

namespace devbackend {

nlohmann::json message(const std::string& type, nlohmann::json fields) {
    // Replaces any "_type" already in the fields; null fields become an object, an array throws.
    fields["_type"] = type;
    return fields;
}

nlohmann::json error(int code) { return message("error", {{"errorcode", code}}); }

nlohmann::json success() { return nlohmann::json::array({message("success")}); }

nlohmann::json refused(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "devbackend: refused: %s\n", why.c_str());
    return nlohmann::json::array({error(5)});
}

namespace {
constexpr const char* shortageType = "devbackend_shortage";
}

nlohmann::json shortage(const std::string& why) {
    std::fprintf(stderr, "devbackend: short: %s\n", why.c_str());
    return nlohmann::json::array({message(shortageType)});
}

// Expects one element, not shortage()'s whole array; the object check comes first because value()
// throws on other kinds.
bool isShortage(const nlohmann::json& message) { return message.is_object() && message.value("_type", "") == shortageType; }

}  // namespace devbackend

// Helpers shared by the command modules of the local backend: field access, paths, the
// game-data model, the clock and random numbers.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "messages.h"

namespace devbackend {

using Json = nlohmann::json;

// The member of a record; null when the record is none or lacks it.
const Json& member(const Json& record, const char* key);
double number(const Json& record, const char* key, double fallback = 0);
// Adds `amount` to the whole-number field of the account.
void addTo(Json& account, const char* field, long long amount);
// The text form of an id sent as text or whole number; empty for anything else.
std::string idText(const Json& id);
// The id between the prefix and the suffix of the path, when the path has that form and the id
// is not empty and holds no "/".
std::optional<std::string> pathId(const std::string& path, const std::string& prefix, const std::string& suffix);
// A command whose path is a prefix, an id and a suffix, and its handler.
struct Route {
    const char* prefix;
    const char* suffix;
    Json (*handler)(const std::string& id, const Json& body, Json& account);
};
// The answer of the first route that the path matches; nothing when none does.
std::optional<Json> route(std::initializer_list<Route> routes, const std::string& path, const Json& body,
                          Json& account);
// A body field that travels as the JSON text of an object; null when it is not one.
Json objectField(const Json& body, const char* key);

// The game-data model; its rules and prices do not depend on the host that serves its images.
// Its image names point at the host given before its first use ("127.0.0.1" without one), so
// that the pictures commands hand out (a boss's) can be fetched.
const Json& model();
void setModelHost(const std::string& host);
const Json* findById(const Json& list, const std::string& id);

// The HMAC-SHA512 digest of the message under the key, in lower-case hex.
std::string hmacSha512Hex(const std::string& key, const std::string& message);

// Seconds of the backend's clock.
long long nowSeconds();
// A uniform random number in [0, 1).
double randomUnit();
// Starts the numbers of randomUnit afresh from the seed, so that a test can repeat its draws.
void seedRandom(unsigned seed);

}  // namespace devbackend

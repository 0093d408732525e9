/*
 * Supplies what command handlers build on: forgiving reads of JSON fields, path matching, the game
 * model, a keyed hash, the time and random numbers. Missing fields yield null or a fallback
 * instead of an exception, so lookups can be chained without checks between them. The model is
 * built on first use and then kept, so the host must be set before that; a later change has no
 * effect on it.
 */
#include "command_support.h"

#include <openssl/hmac.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "metadata_model.h"

namespace devbackend {

const Json& member(const Json& record, const char* key) {
    // One lasting null, so that a reference to it can be returned and passed straight into another
    // `member` call.
    static const Json none;
    if (!record.is_object()) return none;
    const auto it = record.find(key);
    return it == record.end() ? none : *it;
}

double number(const Json& record, const char* key, double fallback) {
    const Json& value = member(record, key);
    return value.is_number() ? value.get<double>() : fallback;
}

void addTo(Json& account, const char* field, long long amount) {
    account[field] = static_cast<long long>(number(account, field)) + amount;
}

std::string idText(const Json& id) {
    if (id.is_string()) return id.get<std::string>();
    // The number 1 and the text "1" give the same id; fractions, null and other types give an
    // empty text.
    if (id.is_number_integer()) return id.dump();
    return {};
}

std::optional<std::string> pathId(const std::string& path, const std::string& prefix, const std::string& suffix) {
    // Demands at least one character between prefix and suffix. Testing the length first also
    // keeps the two from overlapping and the subtractions from going below zero.
    if (path.size() <= prefix.size() + suffix.size() || path.rfind(prefix, 0) != 0 ||
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return std::nullopt;
    }
    std::string id = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    // An id is a single path segment: with prefix "cards3/" and suffix "/sell", "cards3/a/b/sell"
    // is no match.
    if (id.find('/') != std::string::npos) return std::nullopt;
    return id;
}

std::optional<Json> route(std::initializer_list<Route> routes, const std::string& path, const Json& body,
                          Json& account) {
    // The first matching entry answers, so the order of the list decides between overlapping
    // routes.
    for (const Route& entry : routes) {
        if (auto id = pathId(path, entry.prefix, entry.suffix)) return entry.handler(*id, body, account);
    }
    return std::nullopt;
}

Json objectField(const Json& body, const char* key) {
    const Json& text = member(body, key);
    if (!text.is_string()) return Json();
    Json record = Json::parse(text.get<std::string>(), nullptr, false);
    return record.is_object() ? record : Json();
}

namespace {
std::string& modelHost() {
    static std::string host = "127.0.0.1";
    return host;
}
}  // namespace

void setModelHost(const std::string& host) { modelHost() = host; }

const Json& model() {
    static const Json built = metadataModel(modelHost());
    return built;
}

const Json* findById(const Json& list, const std::string& id) {
    if (!list.is_array()) return nullptr;
    for (const Json& entry : list) {
        if (idText(member(entry, "id")) == id) return &entry;
    }
    return nullptr;
}

std::string hmacSha512Hex(const std::string& key, const std::string& message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha512(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
    std::string text;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        // The leading zero keeps two digits per byte: 10 becomes "0a", and the 64 bytes of the
        // digest give 128 characters.
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        text += pair;
    }
    return text;
}

long long nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {

std::mt19937& generator() {
    static std::mt19937 numbers{std::random_device{}()};
    return numbers;
}

}  // namespace

// The result can be 0 but stays below 1.
double randomUnit() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator()); }

// Restarts the shared sequence: the same seed gives the same draws afterwards.
void seedRandom(unsigned seed) { generator().seed(seed); }

}  // namespace devbackend

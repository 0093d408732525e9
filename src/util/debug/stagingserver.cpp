/*
 * Builds the active game's backend list once and answers lookups in it by name or by address. The
 * fixed entry tables decide which backends exist and in what order; the configuration text only
 * supplies addresses for them. Whatever is wrong with that text ends in a warning and the default
 * address, so the list has the same entries in every case. Both lookups go through
 * `getServerList`, whose first call reads the file.
 */
#include "util/debug/stagingserver.h"

#include <algorithm>
#include <span>

#include "appversion.h"
#include "kestrune.h"
#include "platform/files/files.h"
#include "platform/json/json.h"
#include "platform/network/address_policy.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace util::debug::stagingserver {

namespace {

struct Entry {
    int importance;
    const char* name;
};

// The debug backends of each game, in the order they are offered.
constexpr Entry zorvaneEntries[] = {{0, "Developer 1"},    {0, "Developer 2"},    {0, "Staging 2"},
                                    {0, "Staging 3"},      {0, "Staging 4"},      {0, "Nightly Stable"},
                                    {1, "RC Environment"}, {1, "Live Test Environment"}};
constexpr Entry kestruneEntries[] = {
    {0, "Developer 1"}, {0, "Developer 2"}, {0, "Staging 2"}, {1, "RC Environment (ks1)"}};

const qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("GAME"); }

// One line about the configuration file; `what` says what is wrong with it.
void warnAbout(const std::string& what) {
    logger().warn(std::string("Staging backend list ") + configurationFile + ": " + what);
}

// The addresses by entry name of the game's section; an empty object when the file gives none.
Value configuredAddresses(const std::optional<std::string>& configuration, const char* game) {
    // All three failures below return an empty object rather than null, because `buildServerList`
    // iterates the result and looks names up in it.
    if (!configuration) {
        warnAbout("not found; every entry goes to the started backend");
        return Value::object();
    }
    const auto parsed = platform::json::parse(*configuration);
    if (!parsed) {
        warnAbout("unreadable (" + parsed.error + "); every entry goes to the started backend");
        return Value::object();
    }
    const Value& section = qvlib::member(*parsed.value, game);
    if (!section.is_object()) {
        warnAbout(std::string("no object \"") + game + "\"; every entry goes to the started backend");
        return Value::object();
    }
    // Returned by value: `section` refers into `parsed`, which ends with this function.
    return section;
}

// Gives every stored address the same ending; an address that already ends in a slash is left as
// it is.
std::string withFinalSlash(std::string address) {
    if (address.empty() || address.back() != '/') address += '/';
    return address;
}

// Compares exactly and returns the first match in table order. Stored addresses end in a slash, so
// a `server_url` given without one finds nothing.
std::optional<std::string> lookup(const char* byField, const std::string& value, const char* wanted) {
    for (const Value& server : getServerList()) {
        if (server[byField] == value) return server[wanted].get<std::string>();
    }
    return std::nullopt;
}

}  // namespace

Value buildServerList(bool kestrune, const std::optional<std::string>& configuration,
                      const std::string& defaultAddress) {
    const char* game = kestrune ? "kestrune" : "zorvane";
    const Value addresses = configuredAddresses(configuration, game);
    // The tables have different lengths (8 and 4) and so different types; the spans give the
    // conditional one common type.
    const auto entries = kestrune ? std::span<const Entry>(kestruneEntries) : std::span<const Entry>(zorvaneEntries);
    // This pass only reports names that the table lacks, such as a misspelt one; the list itself
    // is built from the table below.
    for (const auto& item : addresses.items()) {
        const std::string& name = item.key();
        const bool listed =
            std::any_of(entries.begin(), entries.end(), [&name](const Entry& entry) { return name == entry.name; });
        if (!listed) warnAbout("\"" + name + "\" is no entry of " + game + "; its address is not used");
    }
    Value list = Value::array();
    for (const Entry& entry : entries) {
        // An absent name and an explicit null both arrive here as null and take the default
        // address without a warning.
        const Value address = addresses.value(entry.name, Value());
        std::string url = defaultAddress;
        // The type is tested first, because `get<std::string>` works only on a string. A number or
        // a refused address falls to the warning below, and `url` keeps the default.
        if (address.is_string() && platform::network::isSecureOrLoopbackUrl(address.get<std::string>())) {
            url = address.get<std::string>();
        } else if (!address.is_null()) {
            warnAbout(std::string("\"") + entry.name +
                      "\" has no https address or http one to a loopback host; it goes to the started backend");
        }
        list.push_back({{"importance", entry.importance}, {"name", entry.name}, {"server_url", withFinalSlash(url)}});
    }
    return list;
}

// The list is built at the first call and kept for the life of the process, so later changes to
// the file do not show.
const Value& getServerList() {
    static const Value list =
        buildServerList(kestrune::enabled(),
                        platform::files::Files::getInstance().read(platform::files::BaseDir::resources, configurationFile),
                        appversion::get().server_url);
    return list;
}

std::optional<std::string> getServerURLByName(const std::string& name) { return lookup("name", name, "server_url"); }

// The first entry wins: with every entry on one address, that address reads as the first name.
std::optional<std::string> getServerNameFromURL(const std::string& url) { return lookup("server_url", url, "name"); }

}  // namespace util::debug::stagingserver

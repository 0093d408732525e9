#include "util/debug/stagingserver.h"

#include "kestrune.h"

namespace util::debug::stagingserver {

namespace {

Value entry(int importance, const char* name, const char* url) {
    return {{"importance", importance}, {"name", name}, {"server_url", url}};
}

// The debug backends; addresses end in "/".
Value zorvaneList() {
    return {entry(0, "Developer 1", "https://dev1.pellux.example.net:9001/"),
            entry(0, "Developer 2", "https://dev2.pellux.example.net:9001/"),
            entry(0, "Staging 2", "https://staging2.zorvane.example.net/api/"),
            entry(0, "Staging 3", "https://staging3.zorvane.example.net/api/"),
            entry(0, "Staging 4", "https://staging4.zorvane.example.net/api/"),
            entry(0, "Nightly Stable", "https://nightly.zorvane.example.net/api/"),
            entry(1, "RC Environment", "https://rc.zorvane.example.net/api/"),
            entry(1, "Live Test Environment", "https://livetest.zorvane.example.net/api/")};
}

Value kestruneList() {
    return {entry(0, "Developer 1", "https://dev1.pellux.example.net:9001/"),
            entry(0, "Developer 2", "https://dev2.pellux.example.net:9001/"),
            entry(0, "Staging 2", "https://staging2.zorvane.example.net/api/"),
            entry(1, "RC Environment (ks1)", "https://rc-ks1.kestrune.example.net/api/")};
}

std::optional<std::string> lookup(const char* byField, const std::string& value, const char* wanted) {
    for (const Value& server : getServerList()) {
        if (server[byField] == value) return server[wanted].get<std::string>();
    }
    return std::nullopt;
}

}  // namespace

const Value& getServerList() {
    static const Value list = kestrune::enabled() ? kestruneList() : zorvaneList();
    return list;
}

std::optional<std::string> getServerURLByName(const std::string& name) { return lookup("name", name, "server_url"); }

std::optional<std::string> getServerNameFromURL(const std::string& url) { return lookup("server_url", url, "name"); }

}  // namespace util::debug::stagingserver

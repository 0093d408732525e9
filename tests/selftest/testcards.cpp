/*
 * Keeps one process-wide catalogue that load replaces as a whole and getCard reads, so a lookup
 * before any load searches an empty object and yields null.
 */
#include "testcards.h"

#include <algorithm>
#include <cctype>

#include "compat.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/utils/util.h"

namespace selftest::testcards {

namespace {

Value& catalogue() {
    static Value cards = Value::object();
    return cards;
}

}  // namespace

void load(const std::string& path) { catalogue() = compat::decodeFile(path); }

Value getCard(const std::string& name) {
    qvlib::logging::DebugLogger::getInstance().msg({"getting card " + name});
    std::string id = name;
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found = catalogue().find(id);
    if (found == catalogue().end()) return nullptr;
    // A deep copy lets a case change its card while the catalogue entry stays as loaded.
    Value card = qvlib::utils::Util::deepcopy(*found);
    card["name"] = id;
    return card;
}

}  // namespace selftest::testcards

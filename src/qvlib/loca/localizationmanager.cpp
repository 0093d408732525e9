/*
 * Picks a string table for the device or a requested locale and turns keys into text. initLocale()
 * or setLanguage() clears the old texts and fills texts_ through the table loader, trying other
 * ids until one loads. A lookup through _T() first binds its variables, then getText() follows a
 * redirection, finds the text and fills in the "#name#" placeholders. Bindings are shared by all
 * lookups and outlive a change of language.
 */
#include "qvlib/loca/localizationmanager.h"

#include <algorithm>
#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/loca/tableloader.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/sinks.h"
#include "qvlib/utils/util.h"
#include "qvlib/utils/valuetext.h"

namespace qvlib::loca {

namespace {

using logging::DebugLogger;
using logging::LogParts;

constexpr int logLevel = 3;
constexpr const char* fallbackLocale = "en";

using LocaManagerSlot = platform::Singleton<LocaManager>;

// Keys are matched exactly, including case and the choice of "_" or "-", which is why callers try
// several spellings of one identifier.
const std::map<std::string, std::string>& localeMap() {
    static const std::map<std::string, std::string> map{
        {"1031", "de"},    {"Deutsch (Deutschland)", "de"}, {"pt", "pt-BR"},
        {"es", "es-ES"},   {"in-ID", "id"},                 {"zh", "zh-CN"},
        {"zh_HK", "zh-TW"}, {"zh-Hant", "zh-TW"},           {"zh-Hans", "zh-CN"},
    };
    return map;
}

// Digits and spaces are not accepted, so "#1#" or "# a #" is ordinary text.
bool isPlaceholderChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

// Every "#name#" in the text, left to right, without overlaps.
std::vector<std::string> findPlaceholders(const std::string& text) {
    std::vector<std::string> found;
    std::size_t pos = 0;
    while ((pos = text.find('#', pos)) != std::string::npos) {
        std::size_t end = pos + 1;
        while (end < text.size() && isPlaceholderChar(text[end])) ++end;
        // Needs at least one character between the marks, and a closing mark. In "#a#b#" only
        // "#a#" is found, because its closing mark is used up and cannot open another placeholder.
        if (end > pos + 1 && end < text.size() && text[end] == '#') {
            found.push_back(text.substr(pos, end - pos + 1));
            pos = end + 1;
        } else {
            // The character that ended the scan may itself be a "#" that opens a placeholder: in
            // "##x#" the search resumes at the second mark and finds "#x#".
            pos = end;
        }
    }
    return found;
}

// Continues after the inserted text, so a replacement that contains `from` is not expanded
// endlessly. `from` must not be empty, since an empty search text would match forever.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size()) {
        text.replace(pos, from.size(), to);
    }
}

std::string withDashes(std::string identifier) {
    std::replace(identifier.begin(), identifier.end(), '_', '-');
    return identifier;
}

void trace(LogParts parts) {
    auto& logger = DebugLogger::getInstance();
    logger.logmsg(logLevel, logger.aspect("ASPECT_LOCALIZATION"), 1, parts);
}

// The device's identifier: the interface language on iPhone-class devices, else the locale.
std::string deviceIdentifier() {
    const auto& system = platform::runtime::Runtime::getInstance().system();
    return utils::Util::isIPhone() ? system.language : system.locale;
}

}  // namespace

std::optional<std::string> mappedLocale(const std::string& identifier) {
    const auto it = localeMap().find(identifier);
    if (it == localeMap().end()) return std::nullopt;
    return it->second;
}

LocaManager& LocaManager::getInstance() {
    return LocaManagerSlot::get([] { return new LocaManager(); });
}

void LocaManager::resetForTests() { LocaManagerSlot::reset(); }

LocaManager::LocaManager() : loader_(loadTableFromResources) {}

bool LocaManager::addLocaFromFile(const std::string& modulePath) {
    // An empty loader function counts as a missing table.
    const auto table = loader_ ? loader_(modulePath) : std::nullopt;
    if (!table || !table->is_object()) {
        DebugLogger::getInstance().msg({"LocaManager: no string table at", modulePath});
        return false;
    }
    for (const auto& [key, text] : table->items()) {
        // Entries that are not strings are skipped, and the load still counts as successful.
        if (text.is_string()) texts_[key] = text.get<std::string>();
    }
    return true;
}

void LocaManager::clear() {
    texts_.clear();
    redirections_.clear();
}

std::string LocaManager::getText(const std::string& requested) const {
    std::string key = requested;
    if (const auto it = redirections_.find(key); it != redirections_.end()) {
        // Only one step is followed: with "a" to "b" and "b" to "c", asking for "a" shows the text
        // of "b".
        key = it->second;
        logging::StdOutLogger().log("key was redirected ----------------------------------------");
    }
    std::string text;
    if (const auto it = texts_.find(key); it != texts_.end() && !it->second.empty()) {
        text = it->second;
    } else {
        trace({"Key\"", key, "\" not found in translation table or not translated yet. Showing key as text."});
        // The key then goes through the same placeholder step, so keys written as plain sentences
        // with "#name#" in them work too.
        text = key;
    }
    // The list is taken before any replacement, so a placeholder that arrives only inside a bound
    // value stays as it is. Unbound ones remain visible in the result.
    for (const auto& placeholder : findPlaceholders(text)) {
        if (const auto bound = bindings_.find(placeholder); bound != bindings_.end()) {
            replaceAll(text, placeholder, utils::valueText(bound->second));
        }
    }
    return text;
}

void LocaManager::setValue(const std::string& name, const Value& value) { bindings_["#" + name + "#"] = value; }

void LocaManager::bind(const Value& vars) {
    if (!vars.is_object()) return;
    for (const auto& [name, value] : vars.items()) {
        // A null leaves an earlier binding of that name in force instead of clearing it.
        if (!value.is_null()) setValue(name, value);
    }
}

bool LocaManager::hasUnboundPlaceholder(const std::string& text) const {
    const auto placeholders = findPlaceholders(text);
    return std::any_of(placeholders.begin(), placeholders.end(),
                       [this](const std::string& placeholder) { return !bindings_.count(placeholder); });
}

std::string LocaManager::getLocale() const {
    // Set only by initLocale(); a table loaded through setLanguage() does not change what is
    // reported here.
    if (loadedLocale_) return *loadedLocale_;
    const std::string language = utils::Util::getLocale();
    if (const auto whole = mappedLocale(language)) return *whole;
    if (language.size() > 2) {
        // "es_MX" has no entry of its own, but its prefix "es" maps to "es-ES". For "fr_CA"
        // neither lookup matches, and it is returned unchanged.
        if (const auto prefix = mappedLocale(language.substr(0, 2))) return *prefix;
    }
    return language;
}

bool LocaManager::tryLocale(const std::string& id) { return addLocaFromFile(locaPath_ + id); }

bool LocaManager::setLanguage(const std::optional<std::string>& locale) {
    // Redirections go too, so they have to be added again after a change of language.
    clear();
    if (tryLocale(locale.value_or(getLocale()))) return true;
    trace({"Could not load loca for", locale.value_or(getLocale()) + ". Falling back to EN."});
    return tryLocale(fallbackLocale);
}

// Builds the candidates from most to least specific. "zh_HK" gives "zh-TW" from the map, then
// "zh-HK", then "zh-CN" for the mapped prefix, then "zh", with "en" as the last resort.
bool LocaManager::initLocale(const std::optional<std::string>& locale) {
    clear();
    const std::string identifier = locale.value_or(deviceIdentifier());
    const std::string dashed = withDashes(identifier);
    const std::string firstTwo = identifier.substr(0, 2);

    std::vector<std::string> chain;
    // The raw identifier is looked up before the dashed one because some map keys contain an
    // underscore, such as "zh_HK"; "in_ID" matches only once dashed, giving "id".
    if (auto mapped = mappedLocale(identifier)) chain.push_back(*mapped);
    else if (auto mappedDashed = mappedLocale(dashed)) chain.push_back(*mappedDashed);
    chain.push_back(dashed);
    if (auto mappedTwo = mappedLocale(firstTwo)) chain.push_back(*mappedTwo);
    chain.push_back(firstTwo);

    for (const auto& id : chain) {
        trace({"try locale " + id});
        // Set before each attempt and overwritten by the next, so it ends as the id that loaded,
        // or as "en" after the fallback even if that fails.
        loadedLocale_ = id;
        if (tryLocale(id)) return true;
    }
    trace({"Could not load loca for " + identifier + ". Falling back to EN."});
    loadedLocale_ = fallbackLocale;
    return tryLocale(fallbackLocale);
}

void LocaManager::addLocaKeyRedirections(const std::map<std::string, std::string>& redirections) {
    // Adds to the existing redirections; a key already redirected gets the new target.
    for (const auto& [from, to] : redirections) redirections_[from] = to;
}

}  // namespace qvlib::loca

std::string _T(const std::string& key, const Value& vars) {
    auto& manager = qvlib::loca::LocaManager::getInstance();
    // A replacement lookup receives the variables directly, so nothing is bound and the
    // placeholder check is skipped.
    if (const auto& lookup = manager.textLookup()) return lookup(key, vars);
    // Has to come before the check and the lookup, so that this call's own variables count as
    // bound and appear in the text.
    manager.bind(vars);
    // Examines the key itself, not its translation, so a placeholder found only in the table's
    // text does not trigger it.
    qvlib::logging::DebugLogger::getInstance().assertThat(!manager.hasUnboundPlaceholder(key),
                                                           {key, " contains an unbound #var#. use _K instead"});
    return manager.getText(key);
}

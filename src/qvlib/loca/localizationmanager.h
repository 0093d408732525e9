// Translated text: every player-visible text passes through `_T(key, vars)`. The manager keeps the
// texts of the table picked for the device's language (falling back to English), a map of key
// redirections, and the "#name#" bindings, which stay in force for later lookups until they are
// bound again.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "qvlib/value.h"

namespace qvlib::loca {

class LocaManager {
public:
    // Loads the table at a module path ("assets_kestrune.loca.de"); absent when there is none or
    // it cannot be read.
    using TableLoader = std::function<std::optional<Value>(const std::string& modulePath)>;

    static LocaManager& getInstance();
    static void resetForTests();

    // Merges the table at the module path into the texts (later texts win). Returns whether it
    // loaded; a missing or broken table is a logged failure.
    bool addLocaFromFile(const std::string& modulePath);
    // Empties the texts and the redirections; bindings stay.
    void clear();
    // The key's text with its placeholders filled; a missing or empty text shows the key.
    std::string getText(const std::string& key) const;
    // Binds "#name#" to value.
    void setValue(const std::string& name, const Value& value);
    // The table id in use, or before `initLocale` the device language mapped to a table id.
    std::string getLocale() const;
    void setLocaPath(const std::string& prefix) { locaPath_ = prefix; }
    // Loads the table of `locale` (default: `getLocale()`), else "en". The loaded locale stays.
    bool setLanguage(const std::optional<std::string>& locale = std::nullopt);
    // Loads the first table of the fallback chain for `locale` (default: the device's).
    bool initLocale(const std::optional<std::string>& locale = std::nullopt);
    void addLocaKeyRedirections(const std::map<std::string, std::string>& redirections);

    // Binds each entry of vars (absent values bind nothing).
    void bind(const Value& vars);
    // True when the text holds a placeholder without a binding.
    bool hasUnboundPlaceholder(const std::string& text) const;

    void setTableLoader(TableLoader loader) { loader_ = std::move(loader); }

    // What `_T` answers instead of the tables (the view editor keeps texts raw with the
    // identity); an empty function gives the tables back. Returns the lookup it replaces.
    using TextLookup = std::function<std::string(const std::string& key, const Value& vars)>;
    TextLookup setTextLookup(TextLookup lookup) {
        std::swap(lookup, lookup_);
        return lookup;
    }
    const TextLookup& textLookup() const { return lookup_; }

private:
    LocaManager();
    bool tryLocale(const std::string& id);

    std::string locaPath_ = "loca.";
    std::map<std::string, std::string> texts_;
    std::map<std::string, std::string> redirections_;
    std::map<std::string, Value> bindings_;
    std::optional<std::string> loadedLocale_;
    TableLoader loader_;
    TextLookup lookup_;
};

// Maps a device language identifier to a table id through the locale map ("pt" -> "pt-BR");
// absent when the map has no entry.
std::optional<std::string> mappedLocale(const std::string& identifier);

}  // namespace qvlib::loca

// The text of `key` in the active language, after binding every entry of `vars`
// ({"count": 3} binds "#count#").
std::string _T(const std::string& key, const Value& vars = Value::object());
// Marks a text as a key that another place translates; returns it unchanged.
inline const std::string& _K(const std::string& key) { return key; }

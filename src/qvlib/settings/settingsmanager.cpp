/*
 * Holds the settings in memory and passes changes to the provider and to the listeners of each
 * key. `setValue` is the central path: it updates the entry, notifies, then stores; `changeValue`
 * and `settingsLoadedHandler` go through it. Defaults take their own path, `applyDefault`, which
 * does not call the provider. Loading runs through an event: `loadSettings` calls `fetch`, and the
 * provider's "settingsLoaded" comes back to `settingsLoadedHandler`. `savingAllowed_` holds off
 * `saveSettings` while defaults or stored values are being applied.
 */
#include "qvlib/settings/settingsmanager.h"

#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/settings/dbsettingsprovider.h"

namespace qvlib::settings {

namespace {

using SettingsManagerSlot = platform::Singleton<SettingsManager>;

// One item of a key pattern: "." any character, "%c" the character c, any other character itself.
struct PatternItem {
    bool any = false;
    char literal = 0;
    std::size_t length = 1;

    bool matches(char c) const { return any || c == literal; }
};

PatternItem itemAt(const std::string& pattern, std::size_t i) {
    if (pattern[i] == '.') return {true, 0, 1};
    // A "%" at the very end has nothing to quote and stands for itself. Dots in keys need the
    // quoting: "a.b" also matches "axb", while "a%.b" matches just "a.b".
    if (pattern[i] == '%' && i + 1 < pattern.size()) return {false, pattern[i + 1], 2};
    return {false, pattern[i], 1};
}

// Tells whether the pattern from i on covers the whole rest of the key from j on; a match of only
// a part does not count.
bool matchFrom(const std::string& pattern, std::size_t i, const std::string& key, std::size_t j) {
    if (i == pattern.size()) return j == key.size();
    const PatternItem item = itemAt(pattern, i);
    const std::size_t next = i + item.length;
    if (next < pattern.size() && pattern[next] == '*') {
        std::size_t repeats = 0;
        while (j + repeats < key.size() && item.matches(key[j + repeats])) ++repeats;
        // Tries the longest run first and gives back one character at a time, down to none. With
        // "a.*c" and "abcc" the run takes "bcc", leaving nothing for "c"; with "bc" the last "c"
        // fits. Testing before the decrement lets the unsigned k reach 0 inside the loop.
        for (std::size_t k = repeats + 1; k-- > 0;) {
            if (matchFrom(pattern, next + 1, key, j + k)) return true;
        }
        return false;
    }
    return j < key.size() && item.matches(key[j]) && matchFrom(pattern, next, key, j + 1);
}

// Clears a flag for the lifetime of the guard.
class FlagOff {
public:
    explicit FlagOff(bool& flag) : flag_(flag) { flag_ = false; }
    ~FlagOff() { flag_ = true; }
    FlagOff(const FlagOff&) = delete;
    FlagOff& operator=(const FlagOff&) = delete;

private:
    bool& flag_;
};

}  // namespace

SettingsManager& SettingsManager::getInstance() {
    return SettingsManagerSlot::get([] {
        auto* manager = new SettingsManager();
        // The provider is set before anyone gets the manager, because the other methods use
        // `provider_` without a null check.
        manager->setProvider(std::make_shared<DBSettingsProvider>());
        return manager;
    });
}

void SettingsManager::resetForTests() { SettingsManagerSlot::reset(); }

SettingsManager::SettingsManager() {
    setHandler("settingsLoadedHandler", [this](EventDispatcher&, const Value& data) { settingsLoadedHandler(data); });
    systemListener_ = platform::runtime::Runtime::getInstance().addSystemListener(
        [this](platform::runtime::AppEvent event) { onSystemEvent(event); });
}

// The system listener captures `this`, so it must not outlive the manager.
SettingsManager::~SettingsManager() { platform::runtime::Runtime::getInstance().removeSystemListener(systemListener_); }

void SettingsManager::setProvider(std::shared_ptr<SettingsProvider> provider) {
    if (!provider) return;
    provider_ = std::move(provider);
    subscribeTo(*provider_, "settingsLoaded");
}

void SettingsManager::emitSettingsUpdate(const std::string& key) {
    const auto list = listeners_.find(key);
    if (list == listeners_.end()) return;
    const auto handlers = list->second;  // handlers may subscribe or leave meanwhile
    for (const auto& weak : handlers) {
        const auto handler = weak.lock();
        // Looked up anew for each handler, since an earlier one may have deleted the key, which
        // skips the rest, or set it again, which gives later handlers the newer value.
        const auto entry = entries_.find(key);
        if (!handler || entry == entries_.end()) continue;
        (*handler)(*this, Value{{"key", key}, {"value", entry->second.value}, {"formervalue", entry->second.formervalue}});
    }
}

void SettingsManager::changeValue(const std::string& key, double delta) {
    const Value current = getValue(key);
    if (current.is_null()) {
        setValue(key, delta);
    } else if (current.is_number()) {
        // The sum is a double, so an integer 5 changed by 1 is stored as 6.0.
        setValue(key, current.get<double>() + delta);
    }
}

void SettingsManager::applyDefault(const std::string& key, const Value& value) {
    const FlagOff savingOff(savingAllowed_);
    Setting& entry = entries_.try_emplace(key, Setting{key, Value(), std::nullopt, Value()}).first->second;
    // The old value has to be kept before it is overwritten; for a new key it is null.
    entry.formervalue = entry.value;
    entry.value = value;
    entry.defaultvalue = value;
    emitSettingsUpdate(key);
}

void SettingsManager::setDefaults(const Value& defaults, const std::string& prefix) {
    if (!defaults.is_object()) return;
    for (const auto& [name, value] : defaults.items()) {
        // Nested names are joined with dots: {"audio": {"volume": 5}} gives "audio.volume" = 5. An
        // empty map adds no entry, and an array counts as a leaf.
        if (value.is_object()) setDefaults(value, prefix + name + ".");
        else applyDefault(prefix + name, value);
    }
}

std::vector<std::string> SettingsManager::resolveKeys(const std::string& pattern) const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries_) {
        if (matchFrom(pattern, 0, key, 0)) keys.push_back(key);
    }
    return keys;
}

void SettingsManager::deleteValue(const std::string& pattern) {
    // `resolveKeys` returns its own list of keys, so erasing entries does not disturb this loop.
    for (const auto& key : resolveKeys(pattern)) {
        entries_.erase(key);
        provider_->deleteKey(key);
    }
}

void SettingsManager::setValue(const std::string& key, const Value& value, const std::optional<Value>& defaultValue) {
    Setting& entry = entries_.try_emplace(key, Setting{key, Value(), std::nullopt, Value()}).first->second;
    entry.formervalue = entry.value;
    entry.value = value;
    // Without a given default the entry keeps the one it has, so a stored value loaded over a
    // default leaves `defaultvalue` alone.
    if (defaultValue) entry.defaultvalue = *defaultValue;
    emitSettingsUpdate(key);
    provider_->saveKey(key, value);
}

Value SettingsManager::getValue(const std::string& key, const Value& defaultValue) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    // The text "nil" counts as absent. The entry goes from memory only; the provider is not told.
    if (it->second.value == "nil") {
        entries_.erase(it);
        return defaultValue;
    }
    return it->second.value;
}

// The pointer stays good while other keys are added, but not once this entry is erased by
// `deleteValue` or by `getValue` on a "nil" text.
const Setting* SettingsManager::getSetting(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void SettingsManager::saveSettings() {
    if (!savingAllowed_) return;
    Value all = Value::object();
    for (const auto& [key, entry] : entries_) {
        // Null entries are left out of the map handed to the provider; entries holding only a
        // default are included.
        if (!entry.value.is_null()) all[key] = entry.value;
    }
    provider_->save(all);
}

void SettingsManager::loadSettings(const Value& hints) {
    const FlagOff savingOff(savingAllowed_);
    provider_->fetch(hints);
}

void SettingsManager::loadSettingsWithDefaults(const Value& defaults) {
    // Defaults go first so that stored values win. On a first load with default 5 and stored 8,
    // the entry ends with value 8, default 5 and former value 5.
    setDefaults(defaults);
    loadSettings();
}

void SettingsManager::addUpdateListener(const SettingsUpdateListener& listener, const std::string& key, bool emitNow) {
    if (!listener.settingsUpdateHandler) return;
    listeners_[key].push_back(listener.settingsUpdateHandler);
    if (emitNow && entries_.count(key)) emitSettingsUpdate(key);
}

void SettingsManager::addUpdateListener(const SettingsUpdateListener& listener, const std::vector<std::string>& keys) {
    for (const auto& key : keys) addUpdateListener(listener, key, true);
}

void SettingsManager::removeUpdateListener(const SettingsUpdateListener& listener, const std::string& key) {
    const auto list = listeners_.find(key);
    if (list == listeners_.end() || !listener.settingsUpdateHandler) return;
    auto& handlers = list->second;
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
        // Compares the function object itself, so a listener given a new handler after subscribing
        // is no longer found. One call removes one registration; a listener added twice for the
        // key still hears of changes once.
        if (it->lock() == listener.settingsUpdateHandler) {
            handlers.erase(it);
            return;
        }
    }
}

void SettingsManager::removeAllUpdateListeners(const SettingsUpdateListener& listener) {
    // Removal erases from the inner list and leaves the map's keys in place, so this loop stays
    // valid.
    for (auto& [key, handlers] : listeners_) removeUpdateListener(listener, key);
}

void SettingsManager::settingsLoadedHandler(const Value& data) {
    const Value settings = data.is_object() ? data.value("settings", Value::object()) : Value::object();
    if (settings.is_object()) {
        for (const auto& [key, value] : settings.items()) setValue(key, value);
    }
    // Set even when the event carried no usable map, so it means that a provider has answered, not
    // that values were found.
    loaded_ = true;
}

void SettingsManager::onSystemEvent(platform::runtime::AppEvent event) {
    if (event == platform::runtime::AppEvent::suspend || event == platform::runtime::AppEvent::exit) saveSettings();
}

}  // namespace qvlib::settings

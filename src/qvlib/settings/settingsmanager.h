// The process-wide persistent key/value store. Every entry is held in memory; each change is
// written through to the provider at once, the whole store is written again with its types when
// the app is suspended or closed, and the update listeners of a key hear of every change.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/settings/settingsprovider.h"
#include "qvlib/value.h"

namespace qvlib::settings {

class SettingsManager;

// One stored setting. Absent values are null.
struct Setting {
    std::string key;
    Value value;
    std::optional<Value> defaultvalue;
    Value formervalue;
};

// Called with the manager and the update {key, value, formervalue}.
using SettingsUpdateHandler = std::function<void(SettingsManager& manager, const Value& update)>;

// Anything that wants to hear of changes carries a `settingsUpdateHandler`; the manager holds the
// function it finds at subscription, weakly, so a destroyed listener is never called.
struct SettingsUpdateListener {
    std::shared_ptr<const SettingsUpdateHandler> settingsUpdateHandler;

    void setSettingsUpdateHandler(SettingsUpdateHandler handler) {
        settingsUpdateHandler = std::make_shared<const SettingsUpdateHandler>(std::move(handler));
    }
};

class SettingsManager : public EventListener {
public:
    static SettingsManager& getInstance();
    static void resetForTests();
    ~SettingsManager() override;

    void setProvider(std::shared_ptr<SettingsProvider> provider);
    void emitSettingsUpdate(const std::string& key);
    // Adds delta to a number; a missing key takes delta; texts and truth values stay unchanged.
    void changeValue(const std::string& key, double delta);
    // Every leaf of the (nested) map becomes value and default of prefix + path; nothing is written
    // to storage.
    void setDefaults(const Value& defaults, const std::string& prefix = "");
    const std::map<std::string, Setting>& getAllSettings() const { return entries_; }
    // The keys in memory matching the pattern ("." any character, "*" repeats the item before,
    // "%" quotes the next character).
    std::vector<std::string> resolveKeys(const std::string& pattern) const;
    // Removes every matching key from memory and storage; no listener is called.
    void deleteValue(const std::string& pattern);
    void setValue(const std::string& key, const Value& value, const std::optional<Value>& defaultValue = std::nullopt);
    Value getValue(const std::string& key, const Value& defaultValue = Value());
    const Setting* getSetting(const std::string& key) const;
    void saveSettings();
    // Reads storage again and applies every stored value; hints: key -> "string"/"number"/"boolean".
    void loadSettings(const Value& hints = Value());
    void loadSettingsWithDefaults(const Value& defaults);

    // With the emit-now flag, a key that has an entry notifies all its handlers at once.
    void addUpdateListener(const SettingsUpdateListener& listener, const std::string& key, bool emitNow = true);
    // A list of keys: each key in order, always with the emit-now flag.
    void addUpdateListener(const SettingsUpdateListener& listener, const std::vector<std::string>& keys);
    void removeUpdateListener(const SettingsUpdateListener& listener, const std::string& key);
    void removeAllUpdateListeners(const SettingsUpdateListener& listener);

    bool areSettingsLoaded() const { return loaded_; }
    void onSystemEvent(platform::runtime::AppEvent event);

private:
    SettingsManager();
    void settingsLoadedHandler(const Value& data);
    void applyDefault(const std::string& key, const Value& value);

    std::shared_ptr<SettingsProvider> provider_;
    std::map<std::string, Setting> entries_;
    std::map<std::string, std::vector<std::weak_ptr<const SettingsUpdateHandler>>> listeners_;
    bool savingAllowed_ = true;
    bool loaded_ = false;
    platform::ListenerId systemListener_ = 0;
};

}  // namespace qvlib::settings

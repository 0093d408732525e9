// The storage behind the settings manager. A provider answers `fetch` by emitting
// "settingsLoaded" with {settings = map key -> value} before `fetch` returns; `saveKey` stores one
// value, `deleteKey` removes one key, `save` stores a whole map. The base does nothing.
#pragma once

#include <string>

#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"

namespace qvlib::settings {

class SettingsProvider : public EventDispatcher {
public:
    // hints: map key -> "string", "number" or "boolean" (null counts as empty).
    virtual void fetch(const Value& hints) { (void)hints; }
    virtual void deleteKey(const std::string& key) { (void)key; }
    virtual void saveKey(const std::string& key, const Value& value) {
        (void)key;
        (void)value;
    }
    virtual void save(const Value& settings) { (void)settings; }
};

}  // namespace qvlib::settings

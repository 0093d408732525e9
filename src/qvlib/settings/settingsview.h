// The settings-view layer: the set of keys a view shows, which only grows, and the settings
// manager it edits (taken once, when the layer is made).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "qvlib/settings/settingsmanager.h"

namespace qvlib::settings {

class SettingsView {
public:
    SettingsView();
    virtual ~SettingsView() = default;

    void setShowKeys(const std::vector<std::string>& keys);
    // Key -> true.
    const std::map<std::string, bool>& getShowKeys() const { return showKeys_; }
    SettingsManager& getSettingsManager() const { return manager_; }

private:
    std::map<std::string, bool> showKeys_;
    SettingsManager& manager_;
};

}  // namespace qvlib::settings

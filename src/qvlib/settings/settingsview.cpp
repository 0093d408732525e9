/*
 * Merges keys into the view's map, where a repeated key changes nothing and an empty list adds
 * none.
 */
#include "qvlib/settings/settingsview.h"

namespace qvlib::settings {

SettingsView::SettingsView() : manager_(SettingsManager::getInstance()) {}

void SettingsView::setShowKeys(const std::vector<std::string>& keys) {
    for (const auto& key : keys) showKeys_[key] = true;
}

}  // namespace qvlib::settings

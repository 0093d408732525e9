/*
 * Passes settings between the manager and the device cloud's key-value store, and picks the
 * provider to use. A fetch synchronizes first and then emits all values in one "settingsLoaded"
 * event.
 */
#include "qvlib/settings/icloudsettingsprovider.h"

#include "qvlib/logging/debuglogger.h"
#include "qvlib/settings/dbsettingsprovider.h"

namespace qvlib::settings {

void ICloudSettingsProvider::fetch(const Value&) {
    store_->synchronize();
    emit("settingsLoaded", Value{{"settings", store_->getAllValues()}});
}

void ICloudSettingsProvider::save(const Value& settings) {
    if (!settings.is_object()) return;
    // Keys missing from the map stay in the store; only `deleteKey` removes one.
    for (const auto& [key, value] : settings.items()) store_->setValue(key, value);
}

std::shared_ptr<SettingsProvider> createICloudSettingsProvider(std::shared_ptr<DeviceCloudStore> store) {
    if (store && store->isFrameworkAvailable()) return std::make_shared<ICloudSettingsProvider>(std::move(store));
    logging::DebugLogger::getInstance().warn({"iCloud is not available, automatic fallback to DBSettingsProvider"});
    return std::make_shared<DBSettingsProvider>();
}

}  // namespace qvlib::settings

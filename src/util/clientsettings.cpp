/*
 * Gives typed access to a few player settings kept in the shared settings manager. Getters check
 * the stored type and fall back to a default, while setters go through store, which changes the
 * value at once and schedules a single delayed save.
 */
#include "util/clientsettings.h"

#include "platform/singleton.h"
#include "qvlib/settings/settingsmanager.h"

namespace util {

namespace {

using qvlib::settings::SettingsManager;

using ClientSettingsSlot = platform::Singleton<ClientSettings>;

// The fallback serves twice: for a missing key and for a stored value of another type, so a volume
// saved as text reads as 1.
double numberOr(const std::string& key, double fallback) {
    const Value value = SettingsManager::getInstance().getValue(key, fallback);
    return value.is_number() ? value.get<double>() : fallback;
}

}  // namespace

ClientSettings& ClientSettings::getInstance() {
    return ClientSettingsSlot::get([] { return new ClientSettings(); });
}

void ClientSettings::resetForTests() { ClientSettingsSlot::reset(); }

double ClientSettings::getMusicVolume() const { return numberOr("sound.musicVolume", 1); }
double ClientSettings::getFxVolume() const { return numberOr("sound.fxVolume", 1); }

std::string ClientSettings::getPushNotificationLevel() const {
    const Value value = SettingsManager::getInstance().getValue("notifications.level", "on");
    return value.is_string() ? value.get<std::string>() : "on";
}

// A missing or non-boolean value counts as enabled.
bool ClientSettings::isGoogleCloudEnabled() const {
    const Value value = SettingsManager::getInstance().getValue("googleCloud.connected", true);
    return value.is_boolean() ? value.get<bool>() : true;
}

void ClientSettings::setMusicVolume(double volume) { store("sound.musicVolume", volume); }
void ClientSettings::setFxVolume(double volume) { store("sound.fxVolume", volume); }
void ClientSettings::setPushNotificationLevel(const std::string& level) { store("notifications.level", level); }
void ClientSettings::setGoogleCloudEnabled(bool flag) { store("googleCloud.connected", flag); }

void ClientSettings::store(const std::string& key, const Value& value) {
    SettingsManager::getInstance().setValue(key, value);
    // A burst of changes (a dragged slider) is saved once, after it has settled.
    lifetime_.cancelAll();
    // The delay is shared by all keys: setting the music volume and then the effects volume before
    // it ends restarts it and gives one save with both. Getters see the new value before that
    // save.
    lifetime_.performWithDelay(saveDelayMs, *this, &ClientSettings::save);
}

void ClientSettings::save() { SettingsManager::getInstance().saveSettings(); }

}  // namespace util

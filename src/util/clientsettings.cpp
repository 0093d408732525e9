#include "util/clientsettings.h"

#include "qvlib/settings/settingsmanager.h"

namespace util {

namespace {

using qvlib::settings::SettingsManager;

std::unique_ptr<ClientSettings>& slot() {
    static std::unique_ptr<ClientSettings> instance;
    return instance;
}

double numberOr(const std::string& key, double fallback) {
    const Value value = SettingsManager::getInstance().getValue(key, fallback);
    return value.is_number() ? value.get<double>() : fallback;
}

}  // namespace

ClientSettings& ClientSettings::getInstance() {
    if (!slot()) slot().reset(new ClientSettings());
    return *slot();
}

void ClientSettings::resetForTests() { slot().reset(); }

double ClientSettings::getMusicVolume() const { return numberOr("sound.musicVolume", 1); }
double ClientSettings::getFxVolume() const { return numberOr("sound.fxVolume", 1); }

std::string ClientSettings::getPushNotificationLevel() const {
    const Value value = SettingsManager::getInstance().getValue("notifications.level", "on");
    return value.is_string() ? value.get<std::string>() : "on";
}

bool ClientSettings::isGoogleCloudEnabled() const {
    const Value value = SettingsManager::getInstance().getValue("googleCloud.connected", true);
    return value.is_boolean() ? value.get<bool>() : true;
}

void ClientSettings::setGoogleCloudEnabled(bool flag) {
    SettingsManager::getInstance().setValue("googleCloud.connected", flag);
    lifetime_.cancelAll();
    lifetime_.performWithDelay(saveDelayMs, [] { SettingsManager::getInstance().saveSettings(); });
}

}  // namespace util

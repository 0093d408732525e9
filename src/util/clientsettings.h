// The player's client settings in the settings store: music and effect volume, the push
// notification level and whether the Google cloud is in use. Every setter stores at once and
// saves the settings once `saveDelayMs` pass without a further change.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace util {

class ClientSettings {
public:
    static constexpr double saveDelayMs = 1000;

    static ClientSettings& getInstance();
    static void resetForTests();

    double getMusicVolume() const;             // "sound.musicVolume", default 1
    double getFxVolume() const;                // "sound.fxVolume", default 1
    std::string getPushNotificationLevel() const;  // "notifications.level", default "on"
    bool isGoogleCloudEnabled() const;         // "googleCloud.connected", default true
    void setMusicVolume(double volume);
    void setFxVolume(double volume);
    // "on", "important" or "off".
    void setPushNotificationLevel(const std::string& level);
    void setGoogleCloudEnabled(bool flag);

private:
    ClientSettings() = default;
    void store(const std::string& key, const Value& value);
    void save();
    platform::runtime::Lifetime lifetime_;
};

}  // namespace util

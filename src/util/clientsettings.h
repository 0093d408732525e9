// The player's client settings in the settings store: music and effect volume, the push
// notification level and whether the Google cloud is in use.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/lifetime.h"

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
    // Stores the flag; the settings are saved a moment later.
    void setGoogleCloudEnabled(bool flag);

private:
    ClientSettings() = default;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace util

// Registers an Android device with the push service: the GCM registration id and the push
// service's device id come from the "androidpush" bridge; with both, the device is registered
// (PUT "/api/apids/<device id>"). "tokenReceived" ({token}: the registration id, possibly
// absent) follows at once, and again after a successful registration.
#pragma once

#include "qvlib/urbanairship/remoteairshipinterface.h"

namespace qvlib::urbanairship {

class RemoteAndroidAirshipInterface : public RemoteAirshipInterface {
public:
    using RemoteAirshipInterface::RemoteAirshipInterface;

    void registerDevice(const std::string& appKey, const std::string& appSecret, const std::optional<std::string>&,
                        const std::string& androidAppId) override;
    void registerDeviceForUrbanAirship(const std::string& registrationId, const std::string& deviceId,
                                       const std::string& appKey, const std::string& appSecret);
};

}  // namespace qvlib::urbanairship

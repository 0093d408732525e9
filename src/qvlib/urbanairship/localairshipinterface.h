// The simulator's stand-in for the push service: it builds the iOS registration request and,
// 1000 ms later, emits it as "registerDevice" and the token as "tokenReceived". A received push
// shows a native alert.
#pragma once

#include "platform/runtime/lifetime.h"
#include "qvlib/urbanairship/airshipinterface.h"

namespace qvlib::urbanairship {

class LocalAirshipInterface : public AirshipInterface {
public:

    // Throws std::runtime_error when the key or the secret is missing.
    void registerDevice(const std::string& appKey, const std::string& appSecret,
                        const std::optional<std::string>& deviceToken, const std::string& androidAppId) override;
    void processPushMsg(const Value& message, bool appAlive) override;

private:
    // The registration's request and the device token, as a device would report them.
    void announceRegistration(const Value& request);
    std::optional<std::string> token_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::urbanairship

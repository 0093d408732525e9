// One way of registering a device token with the push service; it announces a registered
// token as "tokenReceived" ({token}). Device tokens and the authorisation value never reach a
// log line.
#pragma once

#include <optional>
#include <string>

#include "platform/network/network.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"

namespace qvlib::urbanairship {

class AirshipInterface : public EventDispatcher {
public:
    virtual void registerDevice(const std::string& appKey, const std::string& appSecret,
                                const std::optional<std::string>& deviceToken, const std::string& androidAppId) = 0;
    virtual void processPushMsg(const Value& message, bool appAlive) = 0;
};

// "Basic " and the Base64 of key ":" secret.
std::string authorization(const std::string& appKey, const std::string& appSecret);

// The push-service request that registers a device: PUT to `address` with the authorisation,
// and a JSON content type when it carries a body. Nothing (and a log line) when the token or
// id that ends the address is outside the safe set (letters, digits, "-", "_", ".", "~").
std::optional<platform::network::Request> registrationRequest(const std::string& base, const std::string& path,
                                                              const std::string& id, const std::string& authorization,
                                                              const std::string& body);

// 200 or 201.
bool isRegistered(const platform::network::Event& answer);

}  // namespace qvlib::urbanairship

// Registers an iOS device token with the push service (PUT "/api/device_tokens/<token>") and
// announces it as "tokenReceived" when the service answers 200 or 201.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/urbanairship/airshipinterface.h"

namespace qvlib::urbanairship {

class RemoteAirshipInterface : public AirshipInterface {
public:
    // `apiBase`: the push service's API base address, without a final "/".
    explicit RemoteAirshipInterface(std::string apiBase) : apiBase_(std::move(apiBase)) {}
    ~RemoteAirshipInterface() override;

    void registerDevice(const std::string& appKey, const std::string& appSecret,
                        const std::optional<std::string>& deviceToken, const std::string& androidAppId) override;
    void processPushMsg(const Value&, bool) override {}

protected:
    // Sends a registration; a 200 or 201 answer announces the kept token.
    void send(std::optional<platform::network::Request> request);

    std::string apiBase_;
    std::optional<std::string> token_;

private:
    platform::network::RequestId request_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::urbanairship

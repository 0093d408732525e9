#include "qvlib/urbanairship/remoteairshipinterface.h"

#include "qvlib/logging/debuglogger.h"

namespace qvlib::urbanairship {

RemoteAirshipInterface::~RemoteAirshipInterface() {
    if (request_) platform::network::Network::getInstance().cancel(request_);
}

void RemoteAirshipInterface::registerDevice(const std::string& appKey, const std::string& appSecret,
                                            const std::optional<std::string>& deviceToken, const std::string&) {
    logging::DebugLogger::getInstance().msg({"registering device: "});
    token_ = deviceToken;
    send(registrationRequest(apiBase_, "/api/device_tokens/", deviceToken.value_or(""),
                             authorization(appKey, appSecret), ""));
}

void RemoteAirshipInterface::send(std::optional<platform::network::Request> request) {
    if (!request) return;
    request_ = platform::network::Network::getInstance().request(
        std::move(*request), lifetime_.guard([this](const platform::network::Event& answer) {
            request_ = 0;
            if (isRegistered(answer)) emit("tokenReceived", {{"token", token_ ? Value(*token_) : Value()}});
        }));
}

}  // namespace qvlib::urbanairship

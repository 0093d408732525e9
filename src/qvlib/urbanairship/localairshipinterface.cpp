#include "qvlib/urbanairship/localairshipinterface.h"

#include <stdexcept>

#include "platform/native/alerts.h"

namespace qvlib::urbanairship {

void LocalAirshipInterface::registerDevice(const std::string& appKey, const std::string& appSecret,
                                           const std::optional<std::string>& deviceToken, const std::string&) {
    token_ = deviceToken;
    if (appKey.empty() || appSecret.empty()) {
        throw std::runtime_error("LocalAirshipInterface:registerDevice appkey or appsecret was invalid!");
    }
    const Value request = {{"method", "PUT"},
                           {"headers", {{"Authorization", authorization(appKey, appSecret)}, {"Content-Type", "application/json"}}},
                           {"body", ""}};
    lifetime_.cancelAll();
    lifetime_.performWithDelay(1000, *this, &LocalAirshipInterface::announceRegistration, request);
}

void LocalAirshipInterface::announceRegistration(const Value& request) {
    emit("registerDevice", request);
    emit("tokenReceived", {{"token", token_ ? Value(*token_) : Value()}});
}

void LocalAirshipInterface::processPushMsg(const Value&, bool appAlive) {
    platform::native::Alerts::getInstance().show(
        "Received Push", appAlive ? "Received Push while app is alive" : "Received Push while app was not present",
        {"OK"});
}

}  // namespace qvlib::urbanairship

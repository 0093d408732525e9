#include "qvlib/urbanairship/remoteandroidairshipinterface.h"

#include "qvlib/logging/debuglogger.h"
#include "qvlib/native/androidpush.h"

namespace qvlib::urbanairship {

void RemoteAndroidAirshipInterface::registerDevice(const std::string& appKey, const std::string& appSecret,
                                                   const std::optional<std::string>&, const std::string& androidAppId) {
    auto& logger = logging::DebugLogger::getInstance();
    logger.msg({"try to register android device with appkey: " + androidAppId});
    const auto registration = native::androidpush().getGCMRegister(androidAppId);
    if (registration.registrationId && registration.deviceId) {
        logger.msg({"Registering device for urban airship"});
        token_ = registration.registrationId;
        registerDeviceForUrbanAirship(*registration.registrationId, *registration.deviceId, appKey, appSecret);
    }
    emit("tokenReceived",
         {{"token", registration.registrationId ? Value(*registration.registrationId) : Value()}});
}

void RemoteAndroidAirshipInterface::registerDeviceForUrbanAirship(const std::string& registrationId,
                                                                  const std::string& deviceId, const std::string& appKey,
                                                                  const std::string& appSecret) {
    auto& logger = logging::DebugLogger::getInstance();
    logger.msg({"registering device: "});
    token_ = registrationId;
    const Value body = {{"alias", "no_alias"}, {"tags", Value::array()}, {"c2dm_registration_id", registrationId}};
    auto request = registrationRequest(apiBase_, "/api/apids/", deviceId, authorization(appKey, appSecret), body.dump());
    if (request) logger.msg({"sending netrequest: " + platform::network::urlForLog(apiBase_ + "/api/apids/")});
    send(std::move(request));
}

}  // namespace qvlib::urbanairship

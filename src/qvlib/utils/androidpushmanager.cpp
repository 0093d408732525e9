#include "qvlib/utils/androidpushmanager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/androidpush.h"

namespace qvlib::utils {

namespace {

constexpr std::array<const char*, 6> gcmErrors{"SERVICE_NOT_AVAILABLE", "ACCOUNT_MISSING",         "AUTHENTICATION_FAILED",
                                               "INVALID_SENDER",        "PHONE_REGISTRATION_ERROR", "INVALID_PARAMETERS"};

bool isGcmError(const std::string& answer) {
    return std::find(gcmErrors.begin(), gcmErrors.end(), answer) != gcmErrors.end();
}
}  // namespace

AndroidPushManager::AndroidPushManager(std::string senderId) : senderId_(std::move(senderId)) {}

void AndroidPushManager::registerDevice() {
    if (senderId_.empty()) throw std::runtime_error("Can't register device for GMC. no androidAppID set!");
    logging::log().msg("try to register android device with appkey: " + senderId_);
    const auto answer = native::androidpush().getGCMRegister(senderId_).registrationId;
    if (answer && isGcmError(*answer)) {
        emit("registerFailed", {{"error", *answer}});
    } else if (answer) {
        emit("tokenReceived", {{"apid", *answer}});
    } else {
        logging::DebugLogger::getInstance().msg({"Registering device for GMC"});
        if (retries_ < retryLimit) {
            ++retries_;
            lifetime_.performWithDelay(retryDelayMs, *this, &AndroidPushManager::registerDevice);
        } else {
            emit("registerFailed", {{"error", "TO_MUCH_ATTEMPTS"}});
            logging::log().msg("Stopping registering device for GMC. To much attempts.");
        }
    }
}

void AndroidPushManager::unregisterDevice() { native::androidpush().getGCMUnregister(); }

}  // namespace qvlib::utils

// Registers an Android device with Google Cloud Messaging through the "androidpush" bridge and
// reports "tokenReceived" ({apid}) or "registerFailed" ({error}: a GCM error code, or
// "TO_MUCH_ATTEMPTS"). A missing answer is asked again three times, 20000 ms apart; the retry
// count is never reset. The registration id is never written to a log line.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"

namespace qvlib::utils {

class AndroidPushManager : public EventDispatcher {
public:
    static constexpr int retryLimit = 3;
    static constexpr double retryDelayMs = 20000;

    explicit AndroidPushManager(std::string senderId);

    // Throws std::runtime_error without a sender id.
    void registerDevice();
    void unregisterDevice();

private:
    std::string senderId_;
    int retries_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::utils

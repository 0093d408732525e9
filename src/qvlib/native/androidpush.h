// Bridge of the "androidgcm" extension: registration with Google Cloud Messaging. The
// registration answers the registration id, a GCM error code as text, or nothing while the
// registration has not finished, and beside it the push service's device id when known.
#pragma once

#include <optional>
#include <string>

namespace qvlib::native {

class AndroidPush {
public:
    struct Registration {
        std::optional<std::string> registrationId;
        std::optional<std::string> deviceId;
    };
    virtual ~AndroidPush() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual Registration getGCMRegister(const std::string& senderId) = 0;
    virtual void getGCMUnregister() = 0;
};

AndroidPush& androidpush();

}  // namespace qvlib::native

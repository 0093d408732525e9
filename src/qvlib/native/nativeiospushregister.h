// Bridge of the "nativepushregister" extension: iOS remote-notification registration. The
// device token arrives as the platform's remote-registration notification.
#pragma once

namespace qvlib::native {

class NativeIosPushRegister {
public:
    virtual ~NativeIosPushRegister() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual bool isRegisteredForPush() = 0;
    virtual void registerForPush() = 0;
};

NativeIosPushRegister& nativeiospushregister();

}  // namespace qvlib::native

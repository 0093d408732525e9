/*
 * Gives callers the push-registration bridge: the loaded extension, or otherwise a substitute that
 * reports no framework and no registration and only logs a request to register.
 */
#include "qvlib/native/nativeiospushregister.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class NativeIosPushRegisterSubstitute : public NativeIosPushRegister {
public:
    bool isFrameworkAvailable() override { return false; }
    bool isRegisteredForPush() override { return false; }
    void registerForPush() override { logSubstitute({"registerForPush not possible (this is a dummy)"}); }
};
}  // namespace

NativeIosPushRegister& nativeiospushregister() {
    return loadBridgeOrSubstitute<NativeIosPushRegister, NativeIosPushRegisterSubstitute>("nativepushregister");
}

}  // namespace qvlib::native

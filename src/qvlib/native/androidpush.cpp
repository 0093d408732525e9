#include "qvlib/native/androidpush.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class AndroidPushSubstitute : public AndroidPush {
public:
    bool isFrameworkAvailable() override { return false; }
    Registration getGCMRegister(const std::string&) override {
        logSubstitute({"register android device not available"});
        return {};
    }
    void getGCMUnregister() override { logSubstitute({"unregister android device not available"}); }
};
}  // namespace

AndroidPush& androidpush() { return loadBridgeOrSubstitute<AndroidPush, AndroidPushSubstitute>("androidgcm"); }

}  // namespace qvlib::native

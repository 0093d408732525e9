#include "qvlib/native/androidconnectivity.h"

#include "qvlib/logging/logger.h"
#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class Substitute : public AndroidConnectivity {
public:
    bool isFrameworkAvailable() override { return false; }
    Connectivity getNetworkConnectivity() override {
        logging::log().msg("connectivityDummy returns WIFI true, Cellular true");
        return {true, true};
    }
};
}  // namespace

AndroidConnectivity& androidconnectivity() {
    return loadBridgeOrSubstitute<AndroidConnectivity, Substitute>("networkconnectivity");
}

}  // namespace qvlib::native

#include "qvlib/native/androidconnectivity.h"

#include "qvlib/logging/logger.h"
#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class AndroidConnectivitySubstitute : public AndroidConnectivity {
public:
    bool isFrameworkAvailable() override { return false; }
    Connectivity getNetworkConnectivity() override {
        logging::log().msg("connectivityDummy returns WIFI true, Cellular true");
        return {true, true};
    }
};
}  // namespace

AndroidConnectivity& androidconnectivity() {
    return loadBridgeOrSubstitute<AndroidConnectivity, AndroidConnectivitySubstitute>("networkconnectivity");
}

}  // namespace qvlib::native

/*
 * Gives callers the Tapjoy bridge: the loaded extension, or a substitute whose init only logs a
 * line and ignores its arguments.
 */
#include "qvlib/native/tapjoy.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class TapjoySubstitute : public Tapjoy {
public:
    bool isFrameworkAvailable() override { return true; }
    void init(const std::string&, const std::string&) override { logSubstitute({"DUMMY: Tapjoy init"}); }
};
}  // namespace

Tapjoy& tapjoy() { return loadBridgeOrSubstitute<Tapjoy, TapjoySubstitute>("tapjoy"); }

}  // namespace qvlib::native

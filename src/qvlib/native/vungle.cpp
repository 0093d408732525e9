/*
 * Gives callers the Vungle bridge, or a substitute that reports no framework and only logs when
 * init is called.
 */
#include "qvlib/native/vungle.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class VungleSubstitute : public Vungle {
public:
    bool isFrameworkAvailable() override { return false; }
    void init(const std::string&) override { logSubstitute({"DUMMY: Vungle init"}); }
};
}  // namespace

Vungle& vungle() { return loadBridgeOrSubstitute<Vungle, VungleSubstitute>("vungle"); }

}  // namespace qvlib::native

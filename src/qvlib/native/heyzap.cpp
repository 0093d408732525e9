/*
 * Provides heyzap(): the loaded extension, or a substitute that reports itself unavailable and
 * only logs its initialisation.
 */
#include "qvlib/native/heyzap.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class HeyzapSubstitute : public Heyzap {
public:
    bool isFrameworkAvailable() override { return false; }
    void init() override { logSubstitute({"DUMMY: initialising Heyzap stub"}); }
};
}  // namespace

Heyzap& heyzap() { return loadBridgeOrSubstitute<Heyzap, HeyzapSubstitute>("heyzap"); }

}  // namespace qvlib::native

/*
 * Provides flurry(): the loaded extension, or a substitute that reports itself available, logs its
 * initialisation and drops every event without a log line.
 */
#include "qvlib/native/flurry.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class FlurrySubstitute : public Flurry {
public:
    bool isFrameworkAvailable() override { return true; }
    void init(const std::string&) override { logSubstitute({"DUMMY: Flurry init"}); }
    void logEvent(const std::string&, const Value&) override {}
};
}  // namespace

Flurry& flurry() { return loadBridgeOrSubstitute<Flurry, FlurrySubstitute>("flurry"); }

}  // namespace qvlib::native

/*
 * Provides gcloud(): the loaded "gcloudsave" extension, or a substitute that reports itself
 * unavailable and merely logs calls.
 */
#include "qvlib/native/gcloud.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class GCloudSubstitute : public GCloud {
public:
    bool isFrameworkAvailable() override { return false; }
    void init() override { logSubstitute({"gcloudDummy: init"}); }
    // No sign-in callback follows, neither for success nor for refusal.
    void signIn() override { logSubstitute({"gcloudDummy: signIn"}); }
    void signOut() override { logSubstitute({"gcloudDummy: signOut"}); }
    void setValue(int, const std::string&) override { logSubstitute({"gcloudDummy: setValue"}); }
    // Only logs: no state data callback follows, so a caller must not wait for one.
    void getValue(int) override { logSubstitute({"gcloudDummy: getValue"}); }
    bool playServicesAvailable() override { return false; }
    // Never reached: the substitute never reports the game service available.
    void signOutAfterExternalSignOut() override {}
};
}  // namespace

GCloud& gcloud() { return loadBridgeOrSubstitute<GCloud, GCloudSubstitute>("gcloudsave"); }

}  // namespace qvlib::native

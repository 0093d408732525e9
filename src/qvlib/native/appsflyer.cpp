#include "qvlib/native/appsflyer.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class AppsFlyerSubstitute : public AppsFlyer {
public:
    bool isFrameworkAvailable() override {
        logSubstitute({"DUMMY: AppsFlyer unavailable; using dummy"});
        return false;
    }
    // The user id and the key stay out of the line.
    void init(const std::string&, const std::string&, const std::string&) override {
        logSubstitute({"DUMMY: AppsFlyer init"});
    }
    void track(const std::string& eventName) override { logSubstitute({"DUMMY: AppsFlyer track", eventName}); }
    void purchase(const std::string& currencyCode, double amount) override {
        logSubstitute({"DUMMY: AppsFlyer purchase", currencyCode, amount});
    }
};
}  // namespace

AppsFlyer& appsflyer() { return loadBridgeOrSubstitute<AppsFlyer, AppsFlyerSubstitute>("appsflyer"); }

}  // namespace qvlib::native

/*
 * Provides googleplaystore(): the loaded extension, or a substitute that sells nothing and ignores
 * every request.
 */
#include "qvlib/native/googleplaystore.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class GooglePlayStoreSubstitute : public GooglePlayStore {
public:
    bool isFrameworkAvailable() override { return false; }
    // Both callbacks are discarded, so `ready` never runs and no transaction event arrives.
    void init(const std::string&, Listener, std::function<void()>) override {
        logSubstitute({"DUMMY: Google Play Store"});
    }
    void purchase(const std::vector<std::string>&) override {}
    void restore() override {}
    void loadProducts(const std::vector<std::string>&, Listener) override {}
    // True although nothing can be bought here; isFrameworkAvailable() tells the difference.
    bool canMakePurchases() override { return true; }
    void finishTransaction(const Value&) override {}
};
}  // namespace

GooglePlayStore& googleplaystore() { return loadBridgeOrSubstitute<GooglePlayStore, GooglePlayStoreSubstitute>("googleplaystore"); }

}  // namespace qvlib::native

/*
 * Provides hasoffers(): the loaded extension, or a substitute that reports itself unavailable and
 * logs calls instead of tracking them.
 */
#include "qvlib/native/hasoffers.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class HasOffersSubstitute : public HasOffers {
public:
    bool isFrameworkAvailable() override { return false; }
    // The user id and the key stay out of the line.
    void init(const std::string&, bool newUser, const std::string&, const std::string&) override {
        // The advertiser id is left out as well; only the new-user flag is logged.
        logSubstitute({"DUMMY: HasOffers init, new user:", newUser});
    }
    void mattrack(const std::string& eventName) override { logSubstitute({"DUMMY: HasOffers mattrack", eventName}); }
    void matpurchase(const std::string& currencyCode, double amount) override {
        // Currency and amount are logged as passed, with no conversion or range check.
        logSubstitute({"DUMMY: HasOffers matpurchase", currencyCode, amount});
    }
};
}  // namespace

HasOffers& hasoffers() { return loadBridgeOrSubstitute<HasOffers, HasOffersSubstitute>("hasoffers"); }

}  // namespace qvlib::native

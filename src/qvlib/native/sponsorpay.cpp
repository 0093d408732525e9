/*
 * Gives callers the offer-wall bridge or a substitute. The substitute answers both callback
 * requests before they return, so a caller's follow-up code runs without the extension too.
 */
#include "qvlib/native/sponsorpay.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class SponsorPaySubstitute : public SponsorPay {
public:
    bool isFrameworkAvailable() override { return false; }
    void start(const std::string&, const std::string&, const std::string&) override {
        logSubstitute({"DUMMY: SponsorPay start"});
    }
    void requestMBEOffers(OffersCallback callback) override {
        // An empty std::function would throw when called, hence the check.
        if (callback) callback(false, false, "this is a dummy");
    }
    void startMBEEngagement(EngagementCallback callback) override {
        if (callback) callback("ERROR");
    }
};
}  // namespace

SponsorPay& sponsorpay() { return loadBridgeOrSubstitute<SponsorPay, SponsorPaySubstitute>("sponsorpay"); }

}  // namespace qvlib::native

// Bridge of the "sponsorpay" offer-wall extension.
#pragma once

#include <functional>
#include <string>

namespace qvlib::native {

class SponsorPay {
public:
    using OffersCallback = std::function<void(bool offersAvailable, bool engagementReady, const std::string& message)>;
    using EngagementCallback = std::function<void(const std::string& status)>;
    virtual ~SponsorPay() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void start(const std::string& appId, const std::string& userId, const std::string& securityToken) = 0;
    // The substitute answers inside this call with both flags false and a dummy message, so the
    // caller's state must be ready before calling.
    virtual void requestMBEOffers(OffersCallback callback) = 0;
    // Here too the callback can run before the call returns: the substitute reports the status
    // "ERROR" at once.
    virtual void startMBEEngagement(EngagementCallback callback) = 0;
};

SponsorPay& sponsorpay();

}  // namespace qvlib::native

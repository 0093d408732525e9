// Bridge of the "hasoffers" attribution extension.
#pragma once

#include <string>

namespace qvlib::native {

// Callers can track without checking for the extension, because the substitute accepts the same
// calls.
class HasOffers {
public:
    virtual ~HasOffers() = default;
    virtual bool isFrameworkAvailable() = 0;
    // The substitute uses only `newUser` from these arguments.
    virtual void init(const std::string& userId, bool newUser, const std::string& key, const std::string& advertiserId) = 0;
    virtual void mattrack(const std::string& eventName) = 0;
    virtual void matpurchase(const std::string& currencyCode, double amount) = 0;
};

HasOffers& hasoffers();

}  // namespace qvlib::native

// Bridge of the "appsflyer" attribution extension.
#pragma once

#include <string>

namespace qvlib::native {

class AppsFlyer {
public:
    virtual ~AppsFlyer() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void init(const std::string& userId, const std::string& apiKey, const std::string& storeAppId) = 0;
    virtual void track(const std::string& eventName) = 0;
    virtual void purchase(const std::string& currencyCode, double amount) = 0;
};

AppsFlyer& appsflyer();

}  // namespace qvlib::native

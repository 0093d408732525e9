// Bridge of the "chartboost" interstitial extension. The substitute reports itself available and
// simulates interstitials with a native alert; the extension reports itself unavailable on the
// "HTC Desire".
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qvlib::native {

// The caller's event handler; missing functions are skipped.
struct ChartboostHandler {
    std::function<bool(const std::string& location)> shouldRequestInterstitial;
    std::function<void(const std::string& location)> didCacheInterstitial;
    std::function<bool(const std::string& location)> shouldDisplayInterstitial;
    std::function<void()> didClickInterstitial;
    std::function<void()> didCloseInterstitial;
};

class Chartboost {
public:
    virtual ~Chartboost() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void init(const std::string& appId, const std::string& signature) = 0;
    virtual void registerEventHandler(std::shared_ptr<ChartboostHandler> handler) = 0;
    virtual void cacheInterstitial(const std::string& location) = 0;
    virtual bool hasCachedInterstitial(const std::string& location) = 0;
    virtual void showInterstitial(const std::string& location) = 0;
};

Chartboost& chartboost();

}  // namespace qvlib::native

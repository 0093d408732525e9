// Watches whether a host can be reached and over which kind of network, and emits
// "connectivity" with {hostIsReachable, hostReachableViaWiFi, hostReachableViaCellular} when
// that changes. Values are null until first known.
#pragma once

#include <optional>
#include <string>

#include "platform/network/network.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"

namespace qvlib::network {

class ConnectivityChecker : public EventDispatcher {
public:
    static constexpr double pollIntervalMs = 30000;

    static ConnectivityChecker& getInstance();
    static void resetForTests();
    ~ConnectivityChecker() override;

    void setHost(const std::string& host);
    void forceCheck();
    void checkConnectivity();
    void pingHost();
    void pingListener(const platform::network::Event& event);
    // A platform reachability report with the fields of the "connectivity" record.
    void networkListener(const Value& report);
    void setCheckInterval(double ms);
    void informAboutStatus();

private:
    ConnectivityChecker() = default;

    std::optional<std::string> host_;
    std::optional<bool> reachable_;
    std::optional<bool> wifi_;
    std::optional<bool> cellular_;
    platform::runtime::Lifetime::Id pollTimer_ = 0;
    platform::network::RequestId ping_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::network

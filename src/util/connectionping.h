// A one-shot reachability probe: one HTTP GET, and the callback learns whether an answer came.
// Any HTTP status counts as reached; only a transport failure counts as not reached. The probe
// has no time-out of its own; destroying it cancels a request still under way.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/network/network.h"

namespace util {

class ConnectionPing {
public:
    using Callback = std::function<void(bool reached)>;

    static std::unique_ptr<ConnectionPing> create(Callback callback);
    ~ConnectionPing();
    ConnectionPing(const ConnectionPing&) = delete;
    ConnectionPing& operator=(const ConnectionPing&) = delete;

    // Sends the GET; without an address nothing is sent and the callback is never called.
    void pingHost(const std::optional<std::string>& address);

private:
    explicit ConnectionPing(Callback callback) : callback_(std::move(callback)) {}
    Callback callback_;
    platform::network::RequestId request_ = 0;
};

}  // namespace util

/*
 * Hands one request to the shared Network and passes the outcome to the callback. The handler
 * captures `this`, so the destructor has to cancel a request that is still pending.
 */
#include "util/connectionping.h"

namespace util {

using platform::network::Network;

std::unique_ptr<ConnectionPing> ConnectionPing::create(Callback callback) {
    return std::unique_ptr<ConnectionPing>(new ConnectionPing(std::move(callback)));
}

ConnectionPing::~ConnectionPing() {
    if (request_) Network::getInstance().cancel(request_);
}

void ConnectionPing::pingHost(const std::optional<std::string>& address) {
    if (!address || address->empty()) return;
    platform::network::Request request;
    request.url = *address;
    request_ = Network::getInstance().request(std::move(request), [this](const platform::network::Event& event) {
        // Cleared first, so the destructor does not cancel a request that has already answered.
        request_ = 0;
        if (callback_) callback_(!event.isError);
    });
}

}  // namespace util

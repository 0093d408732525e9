/*
 * Checks each request before it reaches the transport and keeps the caller's completion under the
 * request's id until an outcome arrives. A refused request never reaches the transport, yet both
 * refusals and transport results end in `complete`, which logs failures and calls the completion.
 * The pending map decides what is still alive: once `cancel` or `setTransport` has removed an
 * entry, a later result for that id is dropped.
 */
#include "platform/network/network.h"

#include "platform/singleton.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/network/address_policy.h"
#include "platform/network/curl_transport.h"
#include "platform/network/url_parts.h"
#include "platform/runtime/runtime.h"

namespace platform::network {

namespace {

using NetworkSlot = platform::Singleton<Network, platform::SingletonTier::engine>;

// The cast matters where char is signed: the UTF-8 byte 0xC3 would be -61 there, below 0x20, and
// text with accents would be refused.
bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool isAllowedMethod(std::string_view method) {
    return !method.empty() && std::all_of(method.begin(), method.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A colon in the name would shift where the name ends: "X:Y" with value "z" goes out as "X:Y: z"
// and reads as header X. Control characters are barred because a line break would start another
// header.
bool isAllowedHeader(const std::pair<std::string, std::string>& header) {
    const auto& [name, value] = header;
    return !name.empty() && name.find(':') == std::string::npos && name.find(' ') == std::string::npos &&
           !hasControlCharacter(name) && !hasControlCharacter(value);
}

// Gives the error text of the first check that fails; an empty string means the request may go
// out.
std::string refusal(const Request& request) {
    if (!isAllowedUrl(request.url)) return "only http and https addresses are allowed";
    if (request.credentials && !isSecureOrLoopbackUrl(request.url)) return credentialsRefusal;
    if (!isAllowedMethod(request.method)) return "the method is not allowed";
    if (!std::all_of(request.headers.begin(), request.headers.end(), isAllowedHeader)) {
        return "a header holds a line break or a control character";
    }
    return {};
}

}  // namespace

bool isAllowedUrl(std::string_view url) {
    const auto parts = parseUrl(url);
    return parts && (parts->scheme == "http" || parts->scheme == "https");
}

std::string urlForLog(std::string_view url) {
    const auto parts = parseUrl(url);
    // An address that does not parse still loses everything from the first ? or #; with neither
    // present, the whole text is kept.
    if (!parts) return std::string(url.substr(0, url.find_first_of("?#")));
    return parts->scheme + "://" + parts->host + (parts->port.empty() ? "" : ":" + parts->port) + parts->path;
}

Network::Network() : transport_(std::make_unique<CurlTransport>()) {}

Network& Network::getInstance() {
    return NetworkSlot::get([] { return new Network(); });
}

void Network::resetForTests() { NetworkSlot::reset(); }

void Network::setTransport(std::unique_ptr<Transport> transport) {
    // Requests of the old transport cannot complete any more.
    pending_.clear();
    transport_ = std::move(transport);
}

RequestId Network::request(Request request, Completion completion) {
    const RequestId id = nextId_++;
    // The entry is stored before the transport starts, so a transport that reports at once still
    // finds it.
    pending_[id] = {request.method, request.url, std::move(completion)};
    if (const std::string reason = refusal(request); !reason.empty()) {
        Event event;
        event.isError = true;
        event.errorText = reason;
        // Delayed so that the caller holds the id before its completion runs.
        runtime::Runtime::getInstance().performWithDelay(0, [id, event] {
            Network::getInstance().complete(id, event);
        });
        return id;
    }
    transport_->start(id, request, [this, id](Event event) { complete(id, std::move(event)); });
    return id;
}

bool Network::cancel(RequestId id) {
    if (pending_.erase(id) == 0) return false;
    transport_->cancel(id);
    return true;
}

void Network::complete(RequestId id, Event event) {
    const auto it = pending_.find(id);
    if (it == pending_.end()) return;
    // The entry is moved out and erased before the completion runs, so the completion may start or
    // cancel requests without disturbing this one; cancelling its own id just returns false.
    Pending pending = std::move(it->second);
    pending_.erase(it);
    event.url = pending.url;
    if (event.isError) {
        log(LogLevel::warning, "HTTP " + pending.method + " " + urlForLog(pending.url) + " failed: " + event.errorText);
    } else if (event.status >= 400) {
        log(LogLevel::warning, "HTTP " + pending.method + " " + urlForLog(pending.url) + " answered " +
                                   std::to_string(event.status));
    }
    if (pending.completion) pending.completion(event);
}

}  // namespace platform::network

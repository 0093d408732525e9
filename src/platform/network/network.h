// HTTP requests and downloads. A request goes to the installed `Transport` (libcurl by default,
// a recorded transport in unit tests of higher layers) and completes on the main thread with an
// `Event`. Only http and https addresses are accepted, also on redirects, and a request with
// credentials only on addresses that may carry them (`Request::credentials`). A cancelled request
// never calls its completion. Failed requests are logged without their query string.
//
// The curl transport is polled by a frame listener on the runtime while it has transfers, so
// completions arrive during `Runtime::pump` (the app's frames) or `Runtime::advance` (tests);
// between frames the app's host waits on the connections (`awaitActivity`) and completes what
// arrives at once (`handleActivity`).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::network {

using RequestId = std::uint64_t;

struct Request {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 30;
    // When set, a download: the answer goes to this file, and only a complete 2xx answer
    // replaces it (the transfer runs into file + ".part").
    std::filesystem::path file;
    // The request carries the account's credentials or session: it goes only to an address that
    // passes `isSecureOrLoopbackUrl` (platform/network/address_policy) and follows no redirect
    // (a redirect answer is its result), so no connection is opened to another host.
    bool credentials = false;
    // False: a redirect answer is the result, never followed (the connectivity probe).
    bool followRedirects = true;
};

// The error text of a request with credentials that an address refused.
inline constexpr const char* credentialsRefusal =
    "credentials go only to https addresses or to http on a loopback host";

struct Event {
    bool isError = false;  // no answer: refused address, connection, timeout or write failure
    int status = 0;        // the HTTP status, 0 without an answer
    std::string response;  // the body of a plain request
    std::string phase = "ended";
    std::string url;
    std::filesystem::path file;  // a download's file, once it holds the answer
    std::string errorText;
    bool writeFailed = false;  // a download whose file could not be written (a full or read-only disk)
    bool timedOut = false;     // no complete answer within the request's time-out
};

using Completion = std::function<void(const Event&)>;
using Done = std::function<void(Event)>;

// Carries requests out. `done` is called once, on the main thread, unless the request is
// cancelled first.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void start(RequestId id, const Request& request, Done done) = 0;
    virtual void cancel(RequestId id) = 0;
    // Waits at most `maxMs` for activity on the connections of the running transfers; false at
    // once when there is nothing to wait on.
    virtual bool awaitActivity(int maxMs) {
        (void)maxMs;
        return false;
    }
    // Moves the transfers on and completes the finished ones (the frames do this too).
    virtual void handleActivity() {}
};

// Whether url is an http or https address with a host.
bool isAllowedUrl(std::string_view url);
// The address without user, query and fragment, for log lines.
std::string urlForLog(std::string_view url);

class Network {
public:
    static Network& getInstance();
    static void resetForTests();

    void setTransport(std::unique_ptr<Transport> transport);
    Transport& transport() { return *transport_; }

    // Starts the request; its completion is called once with the outcome. A refused request
    // (address, method or header not allowed) completes on the next frame with isError.
    RequestId request(Request request, Completion completion);
    bool cancel(RequestId id);
    bool isPending(RequestId id) const { return pending_.count(id) != 0; }
    // Between frames: wait for the transport's connections, then complete what has arrived.
    bool awaitActivity(int maxMs) { return transport_->awaitActivity(maxMs); }
    void handleActivity() { transport_->handleActivity(); }
    std::size_t pendingCount() const { return pending_.size(); }

    // The desktop reports no reachability changes, so callers poll instead.
    static constexpr bool reachabilitySupported() { return false; }

private:
    Network();
    void complete(RequestId id, Event event);

    struct Pending {
        std::string method;
        std::string url;
        Completion completion;
    };

    std::unique_ptr<Transport> transport_;
    std::map<RequestId, Pending> pending_;
    RequestId nextId_ = 1;
};

}  // namespace platform::network

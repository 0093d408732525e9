// A transport for unit tests of higher layers: it records each request and sends nothing. The
// test answers a request later (`answer`, `fail`), or installs a responder that answers every
// new request on the next frame. An answered download writes its body to the file when the
// status is 2xx, as the real transport does.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/network/network.h"
#include "platform/runtime/lifetime.h"

namespace platform::network {

class RecordedTransport : public Transport {
public:
    struct Recorded {
        RequestId id = 0;
        Request request;
        bool open = true;  // neither answered nor cancelled
        bool cancelled = false;
    };
    struct Answer {
        int status = 200;
        std::string body;
    };
    using Responder = std::function<std::optional<Answer>(const Request&)>;

    void start(RequestId id, const Request& request, Done done) override;
    void cancel(RequestId id) override;

    const std::vector<Recorded>& requests() const { return requests_; }
    // The ids of the requests still waiting for an answer, oldest first.
    std::vector<RequestId> openRequests() const;
    // Completes an open request with an HTTP answer, at once; false when it is not open.
    bool answer(RequestId id, int status, std::string body = {});
    // Completes an open request with a transport error, at once.
    bool fail(RequestId id, std::string errorText = "connection refused");
    // Completes an open request as one that waited out its time-out, at once.
    bool timeOut(RequestId id);
    // Completes an open download as one whose file could not be written (a full disk).
    bool failWriting(RequestId id);
    // Answers every later request on the next frame; a responder returning nothing leaves it open.
    void setResponder(Responder responder) { responder_ = std::move(responder); }

private:
    Recorded* findOpen(RequestId id);
    bool complete(RequestId id, Event event);

    std::vector<Recorded> requests_;
    std::vector<std::pair<RequestId, Done>> waiting_;
    Responder responder_;
    runtime::Lifetime lifetime_;
};

}  // namespace platform::network

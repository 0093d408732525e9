// The libcurl transport: one multi handle, polled by a frame listener on the runtime while
// transfers run (the listener is removed when the last one ends).
#pragma once

#include <map>
#include <memory>

#include "platform/runtime/listener_list.h"
#include "platform/network/network.h"

typedef void CURLM;

namespace platform::network {

class CurlTransport : public Transport {
public:
    struct Options {
        // How long one frame's poll may wait for network activity. 0 in the app (a frame never
        // blocks); tests that run against a local server use a few milliseconds so that their
        // frame loop does not spin.
        int frameWaitMs = 0;
    };

    CurlTransport() : CurlTransport(Options{}) {}
    explicit CurlTransport(Options options);
    ~CurlTransport() override;

    void start(RequestId id, const Request& request, Done done) override;
    void cancel(RequestId id) override;
    bool awaitActivity(int maxMs) override;
    void handleActivity() override { poll(); }
    // Moves every transfer on and completes the finished ones.
    void poll();

private:
    struct Transfer;

    void watchFrames();
    void failSoon(Done done, std::string errorText, bool writeFailed = false);

    Options options_;
    CURLM* multi_;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    ListenerId frameListener_ = 0;
};

}  // namespace platform::network

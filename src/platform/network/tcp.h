// Plain TCP connections: a client that connects to a host and port, and a listener that accepts
// connections from local peers. Connecting waits until the connection is established or refused;
// after that nothing waits: reads and sends take what the connection offers at the moment.
//
// Reads come line by line. A read returns one complete line without its line end ("\n", and a
// "\r" before it), or, when no complete line has arrived, the text received so far together with
// the reason: "timeout" (nothing more yet), "closed" (the peer closed its end) or the system's
// error. A peer's close is remembered: every later read and send answers "closed".
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::network {

class TcpConnection {
public:
    struct Received {
        std::optional<std::string> line{};  // a complete line, without its line end
        std::string partial{};              // otherwise the text received so far (taken out)
        std::string error{};                // otherwise why no line came: "timeout", "closed", ...
    };
    struct Sent {
        std::size_t bytes = 0;
        std::string error;  // empty when every byte went out
    };

    // Nothing on failure, with the reason in `error`.
    static std::unique_ptr<TcpConnection> connect(const std::string& host, int port, std::string& error);
    explicit TcpConnection(int descriptor);
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Whether a read would find something (data, or the peer's close).
    bool readable() const;
    // The same, waiting up to `timeoutMs` for it (for callers outside the frame loop).
    bool waitReadable(int timeoutMs) const;
    // Takes at most `maxChunk` bytes from the connection per call.
    Received receiveLine();
    // Takes what has arrived, as it came (no lines): in `partial`, with no error; else the error
    // ("timeout" when nothing has arrived yet, "closed", ...).
    Received receiveAvailable();
    // Sends what the connection takes now; a partial send reports "timeout".
    Sent send(std::string_view data);
    // Ends both directions; reads and sends answer "closed" from then on.
    void shutdown();

    static constexpr std::size_t maxChunk = 64 * 1024;

private:
    std::string takePending();

    int descriptor_;
    bool closed_ = false;
    std::string pending_;          // received; handed out up to `pendingFront_`
    std::size_t pendingFront_ = 0;
};

class TcpListener {
public:
    // Listens on host and port (0: a free port the system chooses); nothing on failure.
    static std::unique_ptr<TcpListener> listen(const std::string& host, int port, std::string& error);
    explicit TcpListener(int descriptor, int port);
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    int port() const { return port_; }
    // The next connection, waiting at most `timeoutMs`; nothing when none came.
    std::unique_ptr<TcpConnection> accept(int timeoutMs);

private:
    int descriptor_;
    int port_;
};

}  // namespace platform::network

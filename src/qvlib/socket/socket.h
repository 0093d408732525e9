// One TCP connection per process that exchanges JSON messages, each framed as
// "__JSON__START__" + the JSON text + "__JSON__END__". A repeating 1000 ms poll reads what has
// arrived, line by line (line ends are not kept), and hands every complete frame's decoded
// message to the message callback in arrival order. The status callback runs without arguments
// after every change of the connection and after every refused send; its listener asks
// `isConnected()`.
//
// A frame is a start marker followed by an end marker: text before a frame's start marker is
// dropped with it, an end marker with no start marker before it is such text, and a frame that
// does not decode is logged and dropped. Each poll reads a bounded number of lines and bytes. A
// peer that sends more than `maxBufferedBytes` that never completes a frame is disconnected with
// a log line. A peer's close is noticed at the next
// send, which fails and disconnects.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/network/tcp.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace qvlib::socket {

class Socket {
public:
    static constexpr const char* startMarker = "__JSON__START__";
    static constexpr const char* endMarker = "__JSON__END__";
    static constexpr double pollMs = 1000;
    static constexpr int progressPolls = 11;
    static constexpr std::size_t maxBufferedBytes = 1024 * 1024;
    // What one poll reads at most; the rest waits for the next poll. A line counts with its line
    // end, so a flood of empty lines is bounded too.
    static constexpr std::size_t maxBytesPerPoll = 256 * 1024;
    static constexpr int maxLinesPerPoll = 4096;

    using StatusCallback = std::function<void()>;
    using MessageCallback = std::function<void(const Value& message)>;

    static Socket& getInstance();
    static void resetForTests();

    void setVerbose(bool verbose) { verbose_ = verbose; }
    // Opens the connection, waiting until it is established or refused; replaces both callbacks.
    // False (after disconnecting, which tells the status callback) when it was refused.
    bool connect(const std::string& host, int port, StatusCallback onStatus, MessageCallback onMessage);
    // Sends one frame. While disconnected it only tells the status callback; a failed send
    // disconnects. Nothing is kept for later.
    void sendmessage(const Value& message);
    bool isConnected() const { return connection_ && connected_; }
    void disconnect();
    // One poll; the poll timer calls it.
    void enterFrame();

    // What has been received and not yet taken out as messages.
    const std::string& receiveBuffer() const { return buffer_; }

private:
    Socket() = default;
    // Appends what has arrived; true when something was appended.
    bool readArrived();
    void takeFrames();
    void verbose(std::initializer_list<Value> parts) const;

    std::unique_ptr<platform::network::TcpConnection> connection_;
    bool connected_ = false;
    StatusCallback onStatus_;
    MessageCallback onMessage_;
    platform::runtime::Lifetime::Id pollTimer_ = 0;
    std::string buffer_;
    bool verbose_ = false;
    int ticks_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::socket

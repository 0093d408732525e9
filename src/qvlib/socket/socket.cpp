/*
 * Keeps one polled connection and turns its byte stream into messages. `connect` stores the
 * callbacks, opens the connection and starts the poll timer; each `enterFrame` then appends what
 * has arrived to `buffer_` through `readArrived` and lets `takeFrames` cut the complete frames out
 * of it. A refused connect, a failed send and too much unframed input all end in `disconnect`,
 * which resets the state before it tells the status callback.
 */
#include "qvlib/socket/socket.h"

#include <cstring>

#include "platform/json/json.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"

namespace qvlib::socket {

namespace {

using SocketSlot = platform::Singleton<Socket>;

const logging::Logger& log() { return logging::getLogger("SOCKET"); }

// Runs a copy, so that a callback that replaces itself (a reconnect) finishes as it started.
template <typename Callback, typename... Args>
void tell(const Callback& callback, const Args&... args) {
    if (!callback) return;
    const Callback call = callback;
    call(args...);
}

}  // namespace

Socket& Socket::getInstance() {
    return SocketSlot::get([] { return new Socket(); });
}

void Socket::resetForTests() { SocketSlot::reset(); }

void Socket::verbose(std::initializer_list<Value> parts) const {
    if (!verbose_) return;
    std::string line;
    for (const Value& part : parts) line += logging::textForm(part);
    log().info(line);
}

bool Socket::connect(const std::string& host, int port, StatusCallback onStatus, MessageCallback onMessage) {
    // Stored before the attempt, so that a refusal is already reported to the new status callback.
    onStatus_ = std::move(onStatus);
    onMessage_ = std::move(onMessage);
    std::string error;
    auto opened = platform::network::TcpConnection::connect(host, port, error);
    if (!opened) {
        verbose({"Socket connection error: ", error});
        disconnect();
        return false;
    }
    // An earlier connection's timer stops first, or two timers would poll the new one. The buffer
    // is emptied below for a similar reason: half a frame from the old peer must not join the new
    // peer's text.
    lifetime_.cancel(pollTimer_);
    connection_ = std::move(opened);
    buffer_.clear();
    pollTimer_ = lifetime_.repeatWithDelay(pollMs, 0, *this, &Socket::enterFrame);
    verbose({"Socket connected..."});
    connected_ = true;
    tell(onStatus_);
    return true;
}

void Socket::sendmessage(const Value& message) {
    verbose({"socket send message. connected:", isConnected(), " ", message});
    if (!isConnected()) {
        tell(onStatus_);
        return;
    }
    const std::string frame = startMarker + message.dump() + endMarker;
    const auto sent = connection_->send(frame);
    if (sent.error.empty()) return;
    verbose({"Socket sendmessage error: ", sent.error, " ", sent.bytes});
    disconnect();
}

// Runs the status callback even when nothing was connected. The callback comes last, so that a
// reconnect made inside it is not undone by the resets above it.
void Socket::disconnect() {
    if (connection_) connection_->shutdown();
    connected_ = false;
    lifetime_.cancel(pollTimer_);
    pollTimer_ = 0;
    connection_.reset();
    buffer_.clear();
    tell(onStatus_);
}

void Socket::enterFrame() {
    if (!isConnected()) return;
    const bool readable = connection_->readable();
    if (++ticks_ >= progressPolls) {
        verbose({"--- Socket: 100th enter frame"});
        ticks_ = 0;
    }
    if (!readable || !readArrived()) return;
    takeFrames();
    // Measured after the complete frames are out, so only the unfinished rest counts. The
    // connection is asked for again because a message callback may have closed it.
    if (isConnected() && buffer_.size() > maxBufferedBytes) {
        log().warn("Socket: the peer sent", buffer_.size(), "bytes that make no frame; disconnecting");
        disconnect();
    }
}

// The limits are checked before each read, so the last line may go past them. A JSON text sent
// over two lines is joined without a break, and a partial line ends the loop.
bool Socket::readArrived() {
    bool appended = false;
    std::size_t bytes = 0;
    // Past the cap, the frames are taken out first; what is left then decides.
    for (int lines = 0; lines < maxLinesPerPoll && bytes < maxBytesPerPoll && buffer_.size() <= maxBufferedBytes;
         ++lines) {
        auto received = connection_->receiveLine();
        const std::string& text = received.line ? *received.line : received.partial;
        appended = appended || !text.empty();
        bytes += text.size() + 1;
        buffer_ += text;
        if (!received.line) break;
    }
    return appended;
}

void Socket::takeFrames() {
    const std::size_t startLength = std::strlen(startMarker);
    while (true) {
        const std::size_t firstStart = buffer_.find(startMarker);
        if (firstStart == std::string::npos) return;
        const std::size_t end = buffer_.find(endMarker, firstStart + startLength);
        if (end == std::string::npos) {
            // The frame is still arriving; what came before its start belongs to no frame.
            buffer_.erase(0, firstStart);
            return;
        }
        // A start marker that another one follows before the end began a frame that never ended.
        const std::size_t start = buffer_.rfind(startMarker, end - startLength);
        // The search for `end` began after the first start marker, so `end - startLength` cannot
        // wrap and `rfind` finds at least that marker. With the 15-character start marker at 0 and
        // "{}" behind it, `end` is 17, `start` is 0 and the text has 17 - 0 - 15 = 2 characters.
        const std::string text = buffer_.substr(start + startLength, end - start - startLength);
        // The frame leaves the buffer before its message is told, so a callback that polls again
        // does not get it twice.
        buffer_.erase(0, end + std::strlen(endMarker));
        verbose({"Socket:", text});
        auto decoded = platform::json::parse(text);
        if (!decoded) {
            log().warn("Socket: dropped a frame that is not JSON:", decoded.error);
            continue;
        }
        tell(onMessage_, *decoded.value);
        if (!isConnected()) return;
    }
}

}  // namespace qvlib::socket

/*
 * Opens TCP connections as a client or through a listener, and reads and writes them without
 * blocking. Both `connect` and `listen` resolve the host and try its addresses in turn until one
 * works. Received bytes that hold more than one line stay in a buffer, which both receive methods
 * empty before they read the socket again. Results carry "timeout" when nothing more can be done
 * right now and "closed" once the connection has ended, so callers wait with `waitReadable` and
 * try again.
 */
#include "platform/network/tcp.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform::network {

namespace {

// Reads errno, so it must run before any other call that may change it.
std::string systemError() { return std::strerror(errno); }

// The addresses of host and port for a stream socket; `passive` for listening.
struct Addresses {
    // Owned by this struct, so each return path of `connect` and `listen` frees the list.
    addrinfo* list = nullptr;
    ~Addresses() {
        if (list) freeaddrinfo(list);
    }
};

bool resolve(const std::string& host, int port, bool passive, Addresses& out, std::string& error) {
    addrinfo hints{};
    // Both IPv4 and IPv6 addresses are wanted; the callers take the first one that works.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    if (passive) hints.ai_flags = AI_PASSIVE;
    const std::string service = std::to_string(port);
    if (const int code = getaddrinfo(host.c_str(), service.c_str(), &hints, &out.list); code != 0) {
        // getaddrinfo reports through its own codes, which strerror would not translate correctly.
        error = gai_strerror(code);
        return false;
    }
    return true;
}

// Waits up to `timeoutMs` (0: not at all) for the descriptor to be readable.
bool waitReadable(int descriptor, int timeoutMs) {
    pollfd entry{descriptor, POLLIN, 0};
    int ready = 0;
    do ready = poll(&entry, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    // A hang-up or socket error also counts as readable, so that the caller goes on to read and
    // learns how the connection ended.
    return ready > 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

}  // namespace

std::unique_ptr<TcpConnection> TcpConnection::connect(const std::string& host, int port, std::string& error) {
    Addresses addresses;
    if (!resolve(host, port, false, addresses, error)) return nullptr;
    // Stands only if the list is empty; otherwise the error of the last address tried replaces it,
    // and success clears it.
    error = "no address";
    for (const addrinfo* at = addresses.list; at; at = at->ai_next) {
        const int descriptor = ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
        if (descriptor < 0) {
            error = systemError();
            continue;
        }
        int result = 0;
        do result = ::connect(descriptor, at->ai_addr, at->ai_addrlen);
        while (result < 0 && errno == EINTR);
        if (result == 0) {
            const int on = 1;
            // Turns off Nagle's algorithm, so a small write is sent without waiting for earlier
            // data to be acknowledged.
            setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            error.clear();
            return std::make_unique<TcpConnection>(descriptor);
        }
        // The text is taken before the close, which may overwrite errno.
        error = systemError();
        ::close(descriptor);
    }
    return nullptr;
}

// Takes ownership of the descriptor; the destructor closes it.
TcpConnection::TcpConnection(int descriptor) : descriptor_(descriptor) {}

TcpConnection::~TcpConnection() { ::close(descriptor_); }

bool TcpConnection::readable() const { return waitReadable(0); }

bool TcpConnection::waitReadable(int timeoutMs) const {
    // Buffered bytes have already left the socket, so poll would not report them, and a closed
    // connection has nothing left to wait for. The qualified name is needed because this method
    // hides the free function.
    return closed_ || pending_.size() > pendingFront_ || network::waitReadable(descriptor_, timeoutMs);
}

// Returns a buffered line if there is one, else reads the socket once and looks again. Without a
// full line, the unfinished text is handed over in `partial` and leaves the buffer, so the caller
// must keep it and join it to what comes next. If "ab\ncd" arrives, the first call returns "ab";
// the second, with nothing new to read, returns partial "cd" with "timeout".
TcpConnection::Received TcpConnection::receiveLine() {
    // Lines are taken by moving the front offset; the taken text is dropped once a chunk's worth
    // of it has gathered, so taking many short lines stays linear.
    const auto takeLine = [this]() -> std::optional<std::string> {
        const auto end = pending_.find('\n', pendingFront_);
        if (end == std::string::npos) return std::nullopt;
        std::string line = pending_.substr(pendingFront_, end - pendingFront_);
        pendingFront_ = end + 1;
        // With all text taken, clearing is enough and nothing has to be moved.
        if (pendingFront_ == pending_.size()) {
            pending_.clear();
            pendingFront_ = 0;
        } else if (pendingFront_ >= maxChunk) {
            pending_.erase(0, pendingFront_);
            pendingFront_ = 0;
        }
        // Accepts CRLF as well as LF line ends: "ab\r\n" gives "ab".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    };
    if (auto line = takeLine()) return {.line = std::move(line)};
    if (!closed_) {
        char chunk[maxChunk];
        ssize_t got = 0;
        // The flag makes just this call non-blocking; the wait belongs in `waitReadable`.
        do got = ::recv(descriptor_, chunk, sizeof chunk, MSG_DONTWAIT);
        while (got < 0 && errno == EINTR);
        if (got > 0) {
            pending_.append(chunk, static_cast<std::size_t>(got));
            if (auto line = takeLine()) return {.line = std::move(line)};
            return {.partial = takePending(), .error = "timeout"};
        }
        if (got == 0) {
            // Zero bytes means that the peer has ended its side. The flag is remembered, so later
            // calls report "closed" without reading again.
            closed_ = true;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return {.partial = takePending(), .error = "timeout"};
        } else {
            return {.partial = takePending(), .error = systemError()};
        }
    }
    return {.partial = takePending(), .error = "closed"};
}

std::string TcpConnection::takePending() {
    std::string rest = pending_.substr(pendingFront_);
    pending_.clear();
    pendingFront_ = 0;
    return rest;
}

TcpConnection::Received TcpConnection::receiveAvailable() {
    // Bytes left over from `receiveLine` come first, without reading the socket, which keeps the
    // stream in order when the two methods are mixed.
    if (pending_.size() > pendingFront_) return {.partial = takePending()};
    if (closed_) return {.error = "closed"};
    char chunk[maxChunk];
    ssize_t got = 0;
    do got = ::recv(descriptor_, chunk, sizeof chunk, MSG_DONTWAIT);
    while (got < 0 && errno == EINTR);
    if (got > 0) return {.partial = std::string(chunk, static_cast<std::size_t>(got))};
    if (got == 0) {
        closed_ = true;
        return {.error = "closed"};
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) return {.error = "timeout"};
    return {.error = systemError()};
}

// Sends as much as the socket takes now. If 6 of 10 bytes fit, `bytes` is 6 and `error` is
// "timeout", and the caller has to send the rest from offset 6.
TcpConnection::Sent TcpConnection::send(std::string_view data) {
    if (closed_) return {.error = "closed"};
    Sent sent;
    while (sent.bytes < data.size()) {
        const ssize_t put =
            ::send(descriptor_, data.data() + sent.bytes, data.size() - sent.bytes, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (put > 0) {
            sent.bytes += static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            sent.error = "timeout";
        } else {
            // A reset or broken connection is the peer's close as far as the caller is concerned.
            if (errno == EPIPE || errno == ECONNRESET) closed_ = true;
            sent.error = closed_ ? "closed" : systemError();
        }
        break;
    }
    return sent;
}

// Ends traffic both ways but leaves the descriptor open for the destructor to close. Lines already
// buffered can still be received, while `send` answers "closed" from now on.
void TcpConnection::shutdown() {
    ::shutdown(descriptor_, SHUT_RDWR);
    closed_ = true;
}

std::unique_ptr<TcpListener> TcpListener::listen(const std::string& host, int port, std::string& error) {
    Addresses addresses;
    if (!resolve(host, port, true, addresses, error)) return nullptr;
    error = "no address";
    for (const addrinfo* at = addresses.list; at; at = at->ai_next) {
        const int descriptor = ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
        if (descriptor < 0) {
            error = systemError();
            continue;
        }
        const int on = 1;
        // Lets a restarted listener bind its port while old connections on it linger in TIME_WAIT.
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        if (::bind(descriptor, at->ai_addr, at->ai_addrlen) == 0 && ::listen(descriptor, 16) == 0 &&
            getsockname(descriptor, reinterpret_cast<sockaddr*>(&bound), &length) == 0) {
            // The port is read back from the socket because port 0 asks the system to pick a free
            // one. It is stored in network byte order: bytes 0x1F 0x90 are 8080.
            const int chosen = bound.ss_family == AF_INET6
                                   ? ntohs(reinterpret_cast<const sockaddr_in6&>(bound).sin6_port)
                                   : ntohs(reinterpret_cast<const sockaddr_in&>(bound).sin_port);
            error.clear();
            return std::make_unique<TcpListener>(descriptor, chosen);
        }
        error = systemError();
        ::close(descriptor);
    }
    return nullptr;
}

TcpListener::TcpListener(int descriptor, int port) : descriptor_(descriptor), port_(port) {}

TcpListener::~TcpListener() { ::close(descriptor_); }

// Returns null both when no client arrives in time and when accepting fails. The new descriptor
// belongs to the returned connection, not to the listener.
std::unique_ptr<TcpConnection> TcpListener::accept(int timeoutMs) {
    if (!waitReadable(descriptor_, timeoutMs)) return nullptr;
    int descriptor = -1;
    do descriptor = ::accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return nullptr;
    return std::make_unique<TcpConnection>(descriptor);
}

}  // namespace platform::network

// The framed socket's receiving side: the bytes after the first are what a peer on a loopback
// connection sends, in pieces of 1 to 256 bytes (the first byte) with a poll after each; a few
// more polls follow. Every poll must end, the buffer must stay within its bounds and the socket
// must still send.
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/fuzz_target.h"
#include "platform/network/tcp.h"
#include "platform/runtime/runtime.h"
#include "qvlib/socket/socket.h"

namespace {

using platform::network::TcpListener;
using qvlib::socket::Socket;

TcpListener& listener() {
    static const std::unique_ptr<TcpListener> listening = [] {
        std::string error;
        auto opened = TcpListener::listen("127.0.0.1", 0, error);
        if (!opened) std::abort();
        return opened;
    }();
    return *listening;
}

}  // namespace

FUZZ_TARGET(framed_socket) {
    if (input.empty()) return;
    fuzz::freshProcess();
    auto& socket = Socket::getInstance();
    std::size_t messages = 0;
    if (!socket.connect("127.0.0.1", listener().port(), [] {}, [&](const Value&) { ++messages; })) std::abort();
    const auto peer = listener().accept(10000);
    if (!peer) std::abort();
    auto& runtime = platform::runtime::Runtime::getInstance();
    const std::size_t piece = 1 + static_cast<unsigned char>(input[0]);
    const std::string_view stream = input.substr(1);
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        const auto sent = peer->send(stream.substr(at, piece));
        if (!sent.error.empty() && sent.error != "timeout") std::abort();
        runtime.advance(Socket::pollMs);
        if (socket.receiveBuffer().size() > Socket::maxBufferedBytes + Socket::maxBytesPerPoll) std::abort();
    }
    for (int poll = 0; poll < 3; ++poll) runtime.advance(Socket::pollMs);
    socket.sendmessage({{"received", messages}});
    if (!socket.isConnected()) std::abort();
    socket.disconnect();
    fuzz::freshProcess();
}

/*
 * Tests a socket that exchanges JSON messages framed by a start and an end marker, over a real TCP
 * connection on the loopback. The fixture joins the shared Socket to a peer held by the test;
 * complete frames end up in messages and connection changes in statuses. The socket polls by the
 * virtual clock, so nothing is received until a test advances it. The bytes themselves travel in
 * real time, which is why the waiting loops advance the clock under a steady_clock deadline.
 */
#include "qvlib/socket/socket.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/network/tcp.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace qvlib::socket {
namespace {

using platform::network::TcpConnection;
using platform::network::TcpListener;

// A peer on a loopback port: the socket connects to it, the test writes what the peer sends.
class SocketTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        messages.clear();
        statuses.clear();
        std::string error;
        // Port 0 lets the system pick a free port, which connect() reads back through port().
        listener_ = TcpListener::listen("127.0.0.1", 0, error);
        ASSERT_TRUE(listener_) << error;
    }

    // The socket can connect before the test accepts, because the system completes the handshake
    // for a listening port by itself. The status callback records isConnected() as it stands at
    // the moment of the call. A failed ASSERT leaves this helper but not the test that called it.
    void connect() {
        ASSERT_TRUE(Socket::getInstance().connect(
            "127.0.0.1", listener_->port(), [this] { statuses.push_back(Socket::getInstance().isConnected()); },
            [this](const Value& message) { messages.push_back(message); }));
        peer_ = listener_->accept(20000);
        ASSERT_TRUE(peer_) << "the peer never saw the connection";
    }

    // Sends all of `text` from the peer.
    void peerSends(const std::string& text) {
        std::size_t done = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (done < text.size() && std::chrono::steady_clock::now() < deadline) {
            // One send may take just part of the text, so each round goes on after the bytes
            // already accepted. A timeout is tried again until the deadline; another error ends
            // the loop, and the assertion below reports the shortfall.
            const auto sent = peer_->send(std::string_view(text).substr(done));
            done += sent.bytes;
            if (!sent.error.empty() && sent.error != "timeout") break;
        }
        ASSERT_EQ(done, text.size()) << "the peer could not send";
    }

    // Polls until `done` holds or a generous budget of real time has passed (the bytes cross the
    // loopback on their own time); the virtual clock moves one poll at a time.
    template <typename Done>
    bool pollUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Tested before the clock moves, so a condition that already holds costs no poll.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            platform::runtime::Runtime::getInstance().advance(Socket::pollMs);
        }
        return true;
    }

    static std::string frame(const std::string& json) { return Socket::startMarker + json + Socket::endMarker; }

    std::unique_ptr<TcpListener> listener_;
    std::unique_ptr<TcpConnection> peer_;
    std::vector<bool> statuses;
    std::vector<Value> messages;
};

TEST_F(SocketTest, DeliversEveryCompleteFrameInArrivalOrderWithoutItsLineEnds) {
    struct Case {
        const char* what;
        std::vector<std::string> parts;  // sent with a poll between them
        std::vector<Value> expected;
        std::string left;                // what stays in the receive buffer
    };
    // Text before a start marker is dropped, while text after the last complete frame stays in the
    // buffer, even a lone end marker. When a second start comes before the end, the later one
    // counts: the "lost" piece vanishes and 4 is delivered. A frame that does not parse is skipped
    // without holding up the next.
    const Case cases[] = {
        {"two frames in one poll", {frame(R"({"a":1})") + frame(R"({"b":2})")}, {{{"a", 1}}, {{"b", 2}}}, ""},
        {"a frame split over two polls", {"__JSON__START__{\"a\":", "1}__JSON__END__"}, {{{"a", 1}}}, ""},
        {"a message over several lines", {frame("{\n\"a\":\r\n[1,\n2]}\n")}, {{{"a", {1, 2}}}}, ""},
        {"an end marker before the start", {"__JSON__END__x" + frame(R"({"a":1})") + "__JSON__END__"},
         {{{"a", 1}}}, "__JSON__END__"},
        {"text before a frame", {"noise" + frame("[3]") + "tail"}, {{3}}, "tail"},
        {"a start that never ended", {"__JSON__START__{\"lost\":" + frame("4")}, {4}, ""},
        {"a frame that is no JSON", {frame("{oops") + frame("5")}, {5}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new listener and empty vectors, since the messages and the buffer rest
        // are compared exactly and must not include those of the case before.
        support::resetProcessState();
        SetUp();
        connect();
        for (const auto& part : c.parts) {
            // Buffer bytes plus messages serve as a sign of progress. In the split frame the sum
            // goes from 0 to 20 with the first part, then to 1 when the buffer empties into one
            // message. Waiting for a change keeps the two parts from arriving in the same poll.
            const std::size_t before = Socket::getInstance().receiveBuffer().size() + messages.size();
            peerSends(part);
            ASSERT_TRUE(pollUntil([&] { return Socket::getInstance().receiveBuffer().size() + messages.size() != before; }));
        }
        // The wait above ends at the first change, perhaps before the last message is in. Using >=
        // leaves a surplus message to the comparison below instead of a timeout.
        ASSERT_TRUE(pollUntil([&] { return messages.size() >= c.expected.size(); }));
        EXPECT_EQ(messages, c.expected);
        EXPECT_EQ(Socket::getInstance().receiveBuffer(), c.left);
        EXPECT_TRUE(Socket::getInstance().isConnected());
    }
}

TEST_F(SocketTest, APeerThatNeverFramesIsDisconnectedOnceTheBufferIsFull) {
    support::LogRecorder log;
    connect();
    const std::string flood(64 * 1024, 'x');
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Socket::getInstance().isConnected() && std::chrono::steady_clock::now() < deadline) {
        // The result is ignored: the send may fail once the socket has hung up, and the loop ends
        // by isConnected().
        peer_->send(flood);
        platform::runtime::Runtime::getInstance().advance(Socket::pollMs);
        // The buffer may exceed its limit by at most one chunk, the one whose arrival fills it.
        ASSERT_LE(Socket::getInstance().receiveBuffer().size(), Socket::maxBufferedBytes + TcpConnection::maxChunk);
    }
    EXPECT_FALSE(Socket::getInstance().isConnected()) << "still connected, holding "
                                                      << Socket::getInstance().receiveBuffer().size() << " bytes";
    EXPECT_TRUE(log.has("make no frame; disconnecting"));
    EXPECT_TRUE(Socket::getInstance().receiveBuffer().empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
}

TEST_F(SocketTest, SendsFramesAndNoticesAClosedPeerAtTheNextSend) {
    connect();
    Socket::getInstance().sendmessage({{"say", "hi"}});
    std::string got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (got.size() < frame(R"({"say":"hi"})").size() && std::chrono::steady_clock::now() < deadline) {
        // TCP may deliver the frame in pieces, and it holds no line end to complete a line, so
        // partial text is collected until the expected length is reached.
        const auto received = peer_->receiveLine();
        got += received.line ? *received.line : received.partial;
    }
    EXPECT_EQ(got, frame(R"({"say":"hi"})"));

    peer_.reset();
    // Polls read nothing from the closed connection; it still counts as connected.
    platform::runtime::Runtime::getInstance().advance(3 * Socket::pollMs);
    EXPECT_TRUE(Socket::getInstance().isConnected());
    statuses.clear();
    const auto sendDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Repeated because the first send after the peer has closed can still succeed: the system
    // accepts the bytes before the peer's refusal comes back. The single false below shows that
    // successful sends report no status.
    while (Socket::getInstance().isConnected() && std::chrono::steady_clock::now() < sendDeadline) {
        platform::runtime::Runtime::getInstance().advance(Socket::pollMs);
        Socket::getInstance().sendmessage({{"say", "anyone?"}});
    }
    EXPECT_FALSE(Socket::getInstance().isConnected());
    EXPECT_EQ(statuses, (std::vector<bool>{false}));
}

TEST_F(SocketTest, RefusedConnectAndSendWhileDisconnectedOnlyTellTheStatus) {
    support::LogRecorder log;
    // The port was just in use by this listener, so once the listener is gone nothing answers
    // there and the connect is refused.
    const int closedPort = listener_->port();
    listener_.reset();
    auto& socket = Socket::getInstance();
    socket.setVerbose(true);
    int calls = 0;
    EXPECT_FALSE(socket.connect("127.0.0.1", closedPort, [&] { ++calls; }, [](const Value&) {}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(socket.isConnected());
    EXPECT_TRUE(log.has("Socket connection error: "));

    // Sending without a connection calls the status callback of the failed connect once more,
    // which makes 2.
    socket.sendmessage({{"say", "hi"}});
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(socket.isConnected());
    // Ten polls later the count is unchanged: the failed connect leaves nothing behind that keeps
    // reporting.
    platform::runtime::Runtime::getInstance().advance(10 * Socket::pollMs);
    EXPECT_EQ(calls, 2);
}

TEST_F(SocketTest, VerboseModeWritesAProgressLineEveryEleventhPoll) {
    support::LogRecorder log;
    Socket::getInstance().setVerbose(true);
    connect();
    // Drops the lines logged while connecting. No poll has run yet, because connect() does not
    // move the virtual clock, so the count starts at the next advance.
    log.take();
    auto& runtime = platform::runtime::Runtime::getInstance();
    runtime.advance(10 * Socket::pollMs);
    EXPECT_FALSE(log.has("--- Socket: 100th enter frame"));
    runtime.advance(Socket::pollMs);
    EXPECT_TRUE(log.has("--- Socket: 100th enter frame"));
    log.take();
    // The line came with poll 11, so polls 12 to 21 must stay silent; the next would be due at 22.
    runtime.advance(10 * Socket::pollMs);
    EXPECT_EQ(log.take().find("100th enter frame"), std::string::npos);
}

}  // namespace
}  // namespace qvlib::socket

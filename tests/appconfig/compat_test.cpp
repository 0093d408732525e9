#include "compat.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/network/tcp.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace compat {
namespace {

using platform::network::TcpConnection;
using platform::network::TcpListener;

class CompatTest : public support::GameTest {
protected:
    void TearDown() override {
        resetForTests();
        support::GameTest::TearDown();
    }
};

TEST_F(CompatTest, TheOfflineDecoderDropsNullMembersAndEncodesNothing) {
    const struct {
        const char* text;
        Value decoded;
    } cases[] = {
        {"{}", Value::object()},
        {" [ ] ", Value::array()},
        {R"({"gone": null, "kept": {"inner": null, "n": 1}, "list": [null, 2]})",
         {{"kept", {{"n", 1}}}, {"list", {nullptr, 2}}}},
        {R"("\"\\\/\n\r\t\b\f")", "\"\\/\n\r\t\b\f"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeOffline(c.text), c.decoded) << c.text;
    EXPECT_THROW(decodeOffline("{oops"), std::runtime_error);
    for (const Value& value : {Value{{"a", 1}}, Value{1, 2}, Value("text"), Value(3)}) EXPECT_EQ(encodeOffline(value), "{}");
}

TEST_F(CompatTest, TheFlagChoosesTheModeOnceAtTheFirstLoad) {
    support::LogRecorder log;
    EXPECT_FALSE(load().offline);
    EXPECT_FALSE(load().log);
    EXPECT_TRUE(load().fileSystem.list);
    setNoSolvara(true);
    EXPECT_FALSE(load().offline) << "a loaded shim keeps its mode";
    EXPECT_FALSE(log.has("NO-SOLVARA"));

    resetForTests();
    setNoSolvara(true);
    const Shim& shim = load();
    EXPECT_TRUE(shim.offline);
    ASSERT_TRUE(shim.log);
    EXPECT_TRUE(log.has(" *********** CONFIGURED NO-SOLVARA-MODE ********** "));
    EXPECT_FALSE(shim.fileSystem.list);
    EXPECT_EQ(shim.json.encode(Value{1}), "{}");
    EXPECT_EQ(shim.json.decode(R"({"a":null})"), Value::object());
    const SystemServices& services = systemServices();
    EXPECT_EQ(services.pathForFile("saves/a.json", "documents"), "saves/a.json");
    EXPECT_EQ(services.getInfo("model"), "");
    const double seconds = services.getTimer();
    EXPECT_EQ(seconds, static_cast<double>(static_cast<long long>(seconds)));
}

// Answers each connection with the next status, once it has the whole request (ending in
// "the body").
class Server {
public:
    explicit Server(std::vector<int> statuses) {
        std::string error;
        listener_ = TcpListener::listen("127.0.0.1", 0, error);
        EXPECT_TRUE(listener_) << error;
        thread_ = std::thread([this, statuses] {
            for (const int status : statuses) {
                const auto peer = listener_->accept(20000);
                if (!peer) return;
                std::string request;
                while (!request.ends_with("the body") && peer->waitReadable(20000)) {
                    const auto got = peer->receiveAvailable();
                    request += got.partial;
                    if (got.error == "closed") break;
                }
                requests.push_back(request);
                const std::string body = "answer " + std::to_string(status);
                peer->send("HTTP/1.0 " + std::to_string(status) + " Something\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\n\r\n" + body);
                peer->shutdown();
            }
        });
    }
    ~Server() { join(); }
    void join() {
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return listener_->port(); }
    std::vector<std::string> requests;

private:
    std::unique_ptr<TcpListener> listener_;
    std::thread thread_;
};

TEST_F(CompatTest, TheOfflineRequestRunsToItsEndAndCallsTheListenerOnce) {
    setNoSolvara(true);
    const Shim& shim = load();
    const std::vector<std::pair<int, bool>> cases = {{200, false}, {299, false}, {199, true}, {300, true}, {404, true}};
    std::vector<int> statuses;
    for (const auto& [status, isError] : cases) statuses.push_back(status);
    std::vector<HttpResult> results;
    Server server(statuses);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Value params = {{"headers", {{"x-test", "1"}}}, {"body", "the body"}};
        shim.network.request("http://127.0.0.1:" + std::to_string(server.port()) + "/path?q=1", "POST",
                             [&](const HttpResult& result) { results.push_back(result); }, params);
        EXPECT_EQ(params["headers"]["content-length"], "8");
        ASSERT_EQ(results.size(), i + 1) << "the listener runs once, inside the call";
    }
    server.join();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_EQ(results[i].status, cases[i].first);
        EXPECT_EQ(results[i].isError, cases[i].second);
        EXPECT_EQ(results[i].response, "answer " + std::to_string(cases[i].first));
    }
    ASSERT_FALSE(server.requests.empty());
    EXPECT_TRUE(server.requests[0].starts_with("POST /path?q=1 HTTP/1.0\r\n")) << server.requests[0];
    EXPECT_NE(server.requests[0].find("content-length: 8\r\n"), std::string::npos) << server.requests[0];

    // No status at all: the connection was refused.
    std::string error;
    const int closedPort = TcpListener::listen("127.0.0.1", 0, error)->port();
    Value params = {{"headers", Value::object()}};
    HttpResult refused;
    shim.network.request("http://127.0.0.1:" + std::to_string(closedPort) + "/", "GET",
                         [&](const HttpResult& result) { refused = result; }, params);
    EXPECT_EQ(refused.status, -1);
    EXPECT_TRUE(refused.isError);
    EXPECT_EQ(refused.response, "some error occured");
}

}  // namespace
}  // namespace compat

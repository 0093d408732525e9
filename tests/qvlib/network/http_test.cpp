/*
 * Exercises the HTTP queue on a virtual clock with a transport that records requests and answers
 * only when told to. A call goes out at once if nothing is running; otherwise it waits, and a
 * completion or a later call moves the queue on. The callbacks write names into one list, which
 * shows the order of completion. Since time moves only through advance(), the 20 ms step and the
 * five-second limit can be checked to the millisecond.
 */
#include "qvlib/network/http.h"

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace {

using platform::network::Event;
using platform::network::Network;
using platform::network::RecordedTransport;
using platform::runtime::Runtime;
using qvlib::network::Http;

class HttpTest : public support::GameTest {
protected:
    RecordedTransport* transport = nullptr;
    std::vector<std::string> completed;

    void SetUp() override {
        support::GameTest::SetUp();
        auto recorded = std::make_unique<RecordedTransport>();
        transport = recorded.get();
        Network::getInstance().setTransport(std::move(recorded));
        Runtime::getInstance().advance(6000);  // past the give-up window of the start time 0
    }

    // A null event is how a callback learns that nothing was downloaded, and the suffix makes that
    // visible in the list. The name is captured by value because the callback outlives this call.
    qvlib::network::HttpCallback record(std::string name) {
        return [this, name](const Event* event) { completed.push_back(name + (event ? "" : " (no download)")); };
    }

    // Counts in the order of sending, from 0; at() throws if that request has not gone out.
    std::string sentUrl(std::size_t index) const { return transport->requests().at(index).request.url; }
};

TEST_F(HttpTest, PostSendsJsonWithTheTimeout) {
    Http::getInstance().setRequestTimeout(12);
    Http::getInstance().post("https://host/a", 1, {{"k", 1}}, record("a"));
    ASSERT_EQ(transport->requests().size(), 1u);
    const auto& request = transport->requests()[0].request;
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, R"({"k":1})");
    EXPECT_DOUBLE_EQ(request.timeoutSeconds, 12);
    ASSERT_EQ(request.headers.size(), 1u);
    EXPECT_EQ(request.headers[0], (std::pair<std::string, std::string>{"Content-Type", "application/json"}));
}

TEST_F(HttpTest, GetKeepsItsHeadersAndSendsNoBody) {
    Http::getInstance().get("https://host/g", std::nullopt, {{"ignored", true}}, record("g"), {}, {{"X-A", "1"}});
    const auto& request = transport->requests().at(0).request;
    EXPECT_EQ(request.method, "GET");
    EXPECT_TRUE(request.body.empty());
    // The caller's header comes first and one more is added behind it. The parameters given to the
    // call do not become a body.
    EXPECT_EQ(request.headers.size(), 2u);
    EXPECT_EQ(request.headers[0].first, "X-A");
}

TEST_F(HttpTest, WaitingRequestsGoOutByPriorityOneAtATime) {
    auto& http = Http::getInstance();
    // Goes out at once despite its priority of 5, since nothing else is running. Of the waiting
    // ones a lower number goes first, and equal numbers keep the order of the calls: high1, high2,
    // low.
    http.post("https://host/running", 5, {}, record("running"));
    http.post("https://host/low", 5, {}, record("low"));
    http.post("https://host/high1", 1, {}, record("high1"));
    http.get("https://host/high2", 1, {}, record("high2"));
    ASSERT_EQ(transport->requests().size(), 1u);
    for (std::size_t sent = 1; sent < 4; ++sent) {
        // One request is open at a time, so index 0 is the one sent last. Its completion starts
        // the 20 ms wait for the next.
        transport->answer(transport->openRequests().at(0), 200, "{}");
        Runtime::getInstance().advance(19);
        EXPECT_EQ(transport->requests().size(), sent) << "the next step waits 20 ms";
        Runtime::getInstance().advance(1);
        ASSERT_EQ(transport->requests().size(), sent + 1);
    }
    EXPECT_EQ(sentUrl(1), "https://host/high1");
    EXPECT_EQ(sentUrl(2), "https://host/high2");
    EXPECT_EQ(sentUrl(3), "https://host/low");
    // "low" is missing because it was sent in the last round and never answered.
    EXPECT_EQ(completed, (std::vector<std::string>{"running", "high1", "high2"}));
}

TEST_F(HttpTest, WatchdogGivesUpOnlyAfterMoreThanFiveWholeSeconds) {
    auto& http = Http::getInstance();
    http.post("https://host/slow", 1, {}, record("slow"));
    http.post("https://host/next", 1, {}, record("next"));
    // 5500 ms counts as 5 whole seconds, and the limit must be exceeded, so "slow" keeps its
    // place.
    Runtime::getInstance().advance(5500);  // the watchdog step: 5 whole seconds, not more
    EXPECT_EQ(transport->requests().size(), 1u);
    Runtime::getInstance().advance(1000);  // the queue waits for a completion or a new call
    EXPECT_EQ(transport->requests().size(), 1u);
    // At 6500 ms the age is 6 whole seconds, so this call gives up "slow". "next" goes out rather
    // than "third", as it has waited longer at the same priority.
    http.post("https://host/third", 1, {}, record("third"));
    ASSERT_EQ(transport->requests().size(), 2u);
    EXPECT_EQ(sentUrl(1), "https://host/next");
}

TEST_F(HttpTest, LateCompletionOfAGivenUpRequestDoesNotFreeTheQueue) {
    auto& http = Http::getInstance();
    http.post("https://host/slow", 1, {}, record("slow"));
    Runtime::getInstance().advance(7000);
    http.post("https://host/next", 1, {}, record("next"));  // gives up "slow", sends "next"
    http.post("https://host/third", 1, {}, record("third"));
    ASSERT_EQ(transport->requests().size(), 2u);
    // Answers the request that was given up. Its callback still runs, but the queue must not take
    // this for the end of "next", or two requests would run at once.
    transport->answer(transport->requests()[0].id, 200);
    Runtime::getInstance().advance(20);
    EXPECT_EQ(transport->requests().size(), 2u) << "\"next\" still runs";
    EXPECT_EQ(completed, (std::vector<std::string>{"slow"}));
}

TEST_F(HttpTest, ExistingDownloadIsNotFetchedAgain) {
    ASSERT_TRUE(platform::files::Files::getInstance().write(platform::files::BaseDir::documents, "img.png", "x"));
    auto& http = Http::getInstance();
    http.get("https://host/img.png", 5, {}, record("img"), "img.png");
    // The file is already there, so the callback is called with a null event and without any
    // request; the missing file below does reach the transport.
    EXPECT_TRUE(transport->requests().empty());
    EXPECT_EQ(completed, (std::vector<std::string>{"img (no download)"}));
    http.get("https://host/other.png", 5, {}, record("other"), "other.png");
    ASSERT_EQ(transport->requests().size(), 1u);
    EXPECT_EQ(transport->requests()[0].request.file.filename(), "other.png");
}

}  // namespace

// The game's analytics start against a local analytics service on 127.0.0.1.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/log.h"
#include "platform/network/curl_transport.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/sinks.h"
#include "qvlib/tracking/init.h"
#include "qvlib/tracking/tracker.h"
#include "qvlib/tracking/trackingendpoints.h"
#include "support/fixture.h"
#include "support/http_test_server.h"

namespace {

using platform::runtime::Runtime;
using qvlib::tracking::Tracker;

// Four parts joined by "=": the second is the user id and the last the token that must not appear
// in a log line.
constexpr const char* sessionId = "12=riy-6520=09=GyJjHrIfItJ";

// Runs the real tracker, sender, login service and curl transport against a local HTTP server. The
// server's handlers run on its own threads, so whatever they share with the test is atomic or
// guarded by the mutex.
class TrackingEndToEndTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        server_.server().Get("/kestrune/user/register", [this](const httplib::Request&, httplib::Response& res) {
            ++registrations_;
            res.set_content(std::string(R"({"id":")") + sessionId + R"(","userId":"uid-4711","variantStatus":1})",
                            "application/json");
        });
        // The pattern takes exactly one path segment as the id and sends the same id back.
        server_.server().Get(R"(/kestrune/user/login/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
            ++logins_;
            res.set_content(std::string(R"({"id":")") + sessionId + R"(","userId":")" + req.matches[1].str() + R"("})",
                            "application/json");
        });
        // Keeps each request body as parsed JSON, in the order of arrival. Every post gets status
        // 200, so the sender can drop the batch and go on to the next.
        server_.server().Post("/event/1/mlog", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            bodies_.push_back(Value::parse(req.body));
            res.set_content("{}", "application/json");
        });
        server_.start();
        platform::network::Network::getInstance().setTransport(
            std::make_unique<platform::network::CurlTransport>(platform::network::CurlTransport::Options{5}));
        // The address must be set before the test starts tracking. If it is refused, the assertion
        // ends SetUp() and the test body does not run.
        ASSERT_TRUE(qvlib::tracking::useTrackingServer(server_.url("/")));

        // Every log line of the run, from every logger.
        qvlib::tracking::init();
        auto& debugLogger = qvlib::logging::DebugLogger::getInstance();
        debugLogger.setDebugBuild(true);
        // The debug logger and the platform's log sink below write into the same list, so one
        // search covers both.
        debugLogger.setLogger(debugLines_);
        debugLogger.enableLoggingForAspects({debugLogger.aspect("ASPECT_TRACKING")});
        platform::setLogSink([this](platform::LogLevel, const std::string& line) { debugLines_->log(line); });
    }
    void TearDown() override {
        // Closing the client's kept-alive connections first lets the server stop at once.
        Tracker::resetForTests();
        platform::network::Network::resetForTests();
        server_.stop();
        GameTest::TearDown();
    }

    // Runs frames until the condition holds (bounded).
    bool runUntil(const std::function<bool()>& condition) {
        // Answers from the server arrive in real time, and the game takes them up only while
        // frames run. The limit of 3000 frames turns a missing answer into a failed test instead
        // of an endless loop.
        for (int frame = 0; frame < 3000 && !condition(); ++frame) Runtime::getInstance().advance(Runtime::frameMs);
        return condition();
    }
    // Counts events, not requests: a body is an array and could hold several.
    std::size_t delivered() {
        std::lock_guard lock(mutex_);
        std::size_t events = 0;
        for (const auto& body : bodies_) events += body.size();
        return events;
    }

    support::HttpTestServer server_;
    std::atomic<int> registrations_{0}, logins_{0};
    // Guards bodies_, which the server's threads fill while the test reads it.
    std::mutex mutex_;
    std::vector<Value> bodies_;
    std::shared_ptr<qvlib::logging::UnitTestLogger> debugLines_ = std::make_shared<qvlib::logging::UnitTestLogger>();
};

TEST_F(TrackingEndToEndTest, FirstStartRegistersDeliversItsEventsAndLogsNoSecret) {
    std::vector<std::string> announced;
    qvlib::EventListener backend;
    backend.setHandler("newTrackingSessionHandler",
                       [&](qvlib::EventDispatcher&, const Value& id) { announced.push_back(id.get<std::string>()); });
    // Subscribed before tracking starts, so the first announcement cannot be missed.
    backend.subscribeTo(Tracker::getInstance(), "newTrackingSession");

    // The third argument shows up as the first path segment of the user requests,
    // /kestrune/user/register.
    qvlib::tracking::startGameTracking("ks", "1.7.0", "kestrune");
    ASSERT_TRUE(runUntil([&] { return !announced.empty(); }));
    EXPECT_EQ(announced, std::vector<std::string>{sessionId});
    // The id file does not exist yet, so the first start has to register, and does so once.
    EXPECT_EQ(registrations_, 1);
    EXPECT_EQ(platform::files::Files::getInstance().read(platform::files::BaseDir::documents, "tracking.uid"),
              "uid-4711");

    // The device segment and the first start, queued before the session, arrive one by one.
    ASSERT_TRUE(runUntil([&] { return delivered() == 2; }));
    // Six more seconds give a repeated or unexpected event time to arrive before the count is
    // checked.
    Runtime::getInstance().advance(6000);
    {
        // The block limits the lock to these checks, so the server's handlers are not held up
        // afterwards.
        std::lock_guard lock(mutex_);
        ASSERT_EQ(bodies_.size(), 2u);
        EXPECT_EQ(bodies_[0][0]["action"], "USER_ATTR");
        EXPECT_EQ(bodies_[1][0]["attr"]["eventName"], "firststart");
        // The event was queued before the id existed, so it must have been added on sending.
        EXPECT_EQ(bodies_[1][0]["sid"], sessionId);
    }

    const std::vector<std::string>& lines = debugLines_->lines();
    // Without any line the loop below would pass and prove nothing.
    EXPECT_FALSE(lines.empty());
    for (const auto& line : lines) {
        // Looks for the bare token and the bare user id, so a line that shows only a part of the
        // session id also fails.
        EXPECT_EQ(line.find("SeCrEtToKeN"), std::string::npos) << line;
        EXPECT_EQ(line.find("uid-4711"), std::string::npos) << line;
    }
}

}  // namespace

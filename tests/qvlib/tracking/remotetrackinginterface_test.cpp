/*
 * Follows events from track() through the stored queue to the recorded transport, where each test
 * plays the server by answering or failing the open request. Time moves only through Runtime's
 * advance(), so the requests seen after a step tell whether a tick, a new session id, a flush or
 * an urgent event sent them. A batch leaves the queue only after an answer, which is why most
 * tests answer before they expect the next request.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "qvlib/tracking/eventqueue.h"
#include "qvlib/tracking/remotetrackinginterface.h"
#include "support/fixture.h"
#include "support/recorded_network.h"

namespace {

using platform::network::RecordedTransport;
using platform::runtime::Runtime;
using qvlib::tracking::RemoteTrackingInterface;

constexpr const char* endpoint = "http://127.0.0.1/event/1/mlog";

class RemoteTrackingTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        transport_ = &support::installRecordedTransport();
    }

    // The game's configuration: one event per request, 1 s ticks, flushing on.
    std::unique_ptr<RemoteTrackingInterface> gameSender() {
        return std::make_unique<RemoteTrackingInterface>(endpoint, 1, 1, true);
    }
    // The name counts only when the attributes are null; otherwise they are passed on as they are
    // and the name is ignored.
    void track(RemoteTrackingInterface& sender, const std::string& name, const Value& attributes = Value()) {
        sender.track("EVENT", attributes.is_null() ? Value{{"eventName", name}} : attributes, Value(), false, "1.7.0");
    }
    std::vector<Value> sentBodies() const {
        std::vector<Value> bodies;
        for (const auto& recorded : transport_->requests()) bodies.push_back(Value::parse(recorded.request.body));
        return bodies;
    }
    // The oldest unanswered request; at() throws if none is open, so a test that answers too early
    // stops here.
    platform::network::RequestId open() const { return transport_->openRequests().at(0); }

    RecordedTransport* transport_ = nullptr;
};

TEST_F(RemoteTrackingTest, EventsQueuedBeforeTheSessionGoOutOldestFirstWithTheSessionId) {
    auto sender = gameSender();
    track(*sender, "first");
    track(*sender, "second");
    // Five ticks pass, but without a session id nothing may leave.
    Runtime::getInstance().advance(5000);
    EXPECT_TRUE(transport_->requests().empty());

    // The id itself triggers the first request; no time has to pass.
    sender->setSessionId("1=u=2=tok");
    ASSERT_EQ(transport_->requests().size(), 1u);
    const auto& request = transport_->requests()[0].request;
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, endpoint);
    // Without this answer the first batch would stay in flight and the tick below would send
    // nothing.
    transport_->answer(open(), 200);
    Runtime::getInstance().advance(1000);  // the next tick sends the next one
    ASSERT_EQ(transport_->requests().size(), 2u);

    const auto bodies = sentBodies();
    for (const auto& body : bodies) {
        ASSERT_TRUE(body.is_array());
        ASSERT_EQ(body.size(), 1u);
        // Both events were tracked before the id was known, so it is filled in when they are sent.
        EXPECT_EQ(body[0]["sid"], "1=u=2=tok");
        EXPECT_EQ(body[0]["appversion"], "1.7.0");
        EXPECT_TRUE(body[0]["payload"].contains("sessionlength"));
    }
    // The first index picks the request, the second the event within its batch.
    EXPECT_EQ(bodies[0][0]["attr"]["eventName"], "first");
    EXPECT_EQ(bodies[1][0]["attr"]["eventName"], "second");
}

TEST_F(RemoteTrackingTest, EmptyRecordsAreObjectsAndTextInsideValuesIsUntouched) {
    auto sender = gameSender();
    // Null attributes and an empty array as payload must both arrive as JSON objects.
    sender->track("SESSION_START", Value(), Value::array(), false, "1.7.0");
    // The note holds an empty pair of brackets and a session id marker as plain text; neither may
    // be replaced inside a value.
    track(*sender, "", {{"note", "[] and ###SESSIONID###"}});
    sender->setSessionId("s");
    transport_->answer(open(), 200);
    Runtime::getInstance().advance(1000);
    const auto bodies = sentBodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0][0]["attr"], Value::object());
    EXPECT_TRUE(bodies[0][0]["payload"].is_object());
    EXPECT_EQ(bodies[1][0]["attr"]["note"], "[] and ###SESSIONID###");
}

TEST_F(RemoteTrackingTest, FailedPostKeepsTheBatchAndAnErrorStatusDeletesIt) {
    auto sender = gameSender();
    track(*sender, "kept");
    sender->setSessionId("s");
    // A failure without any status leaves the row in the queue, so the same event goes out again.
    transport_->fail(open());
    Runtime::getInstance().advance(1000);  // the next tick sends it again
    ASSERT_EQ(transport_->requests().size(), 2u);
    EXPECT_EQ(sentBodies()[1][0]["attr"]["eventName"], "kept");

    transport_->answer(open(), 500);  // counts as delivered
    // Ten more ticks bring no third request: status 500 removed the row just as 200 would.
    Runtime::getInstance().advance(10000);
    EXPECT_EQ(transport_->requests().size(), 2u);
    // A second queue opens the same stored file, so it sees what the sender left there.
    EXPECT_TRUE(qvlib::tracking::EventQueue().head(1).empty());
}

TEST_F(RemoteTrackingTest, RestartKeepsUndeliveredEvents) {
    {
        // No session id is set here, so the event is stored but never sent before the sender is
        // destroyed.
        auto sender = gameSender();
        track(*sender, "before restart");
    }
    auto sender = gameSender();
    sender->setSessionId("s");
    ASSERT_EQ(transport_->requests().size(), 1u);
    EXPECT_EQ(sentBodies()[0][0]["attr"]["eventName"], "before restart");
}

TEST_F(RemoteTrackingTest, FlushingModeHoldsEventsAfterTheQueueDrainedUntilFlush) {
    auto sender = gameSender();
    sender->setSessionId("s");
    // The first tick finds nothing to send and ends the timer; in this mode track() does not start
    // it again, so only flush() moves "late".
    Runtime::getInstance().advance(1000);  // empty queue: the ticks stop
    EXPECT_FALSE(sender->isTimerRunning());
    track(*sender, "late");
    Runtime::getInstance().advance(10000);
    EXPECT_TRUE(transport_->requests().empty());
    sender->flush();
    EXPECT_EQ(transport_->requests().size(), 1u);
}

TEST_F(RemoteTrackingTest, WithoutFlushingTheNextTickSendsAndSessionEndGoesAtOnce) {
    // Up to 20 events per request, a tick every 10 s, flushing off.
    RemoteTrackingInterface sender(endpoint, 20, 10, false);
    sender.setSessionId("s");
    track(sender, "a");
    EXPECT_TRUE(transport_->requests().empty());
    Runtime::getInstance().advance(10000);
    ASSERT_EQ(transport_->requests().size(), 1u);
    // The urgent event below can go at once only because no batch is in flight any more.
    transport_->answer(open(), 200);
    sender.track("SESSION_END", Value(), Value(), true, "1.7.0");
    EXPECT_EQ(transport_->requests().size(), 2u);
}

TEST_F(RemoteTrackingTest, OneBatchInFlightAtATime) {
    RemoteTrackingInterface sender(endpoint, 20, 1, false);
    sender.setSessionId("s");
    track(sender, "a");
    // The tick sends "a" alone, although a batch may hold 20; "b" comes too late to join it.
    Runtime::getInstance().advance(1000);
    track(sender, "b");
    Runtime::getInstance().advance(3000);
    ASSERT_EQ(transport_->requests().size(), 1u);
    // The answer removes as many rows as were sent, here one. Removing a full batch of 20 would
    // lose "b".
    transport_->answer(open(), 200);  // deletes "a" only
    Runtime::getInstance().advance(1000);
    ASSERT_EQ(transport_->requests().size(), 2u);
    EXPECT_EQ(sentBodies()[1][0]["attr"]["eventName"], "b");
}

}  // namespace

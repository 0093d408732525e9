/*
 * Sends pings through a recorded transport and answers them by hand, so no real network is needed.
 * The probe's callback appends to results_, which shows both what was reported and how often.
 */
#include "util/connectionping.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/network/recorded_transport.h"
#include "support/fixture.h"
#include "support/recorded_network.h"

namespace {

using platform::network::RecordedTransport;

class ConnectionPingTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        transport_ = &support::installRecordedTransport();
    }
    RecordedTransport* transport_ = nullptr;
    std::vector<bool> results_;
    // Built together with the fixture, before SetUp installs the recorded transport; the tests
    // call pingHost only after that.
    std::unique_ptr<util::ConnectionPing> ping_ =
        util::ConnectionPing::create([this](bool reached) { results_.push_back(reached); });
};

struct Outcome {
    std::optional<int> status;  // none: a transport failure
    bool reached;
};

TEST_F(ConnectionPingTest, AnyAnswerCountsAsReachedOnlyATransportFailureDoesNot) {
    for (const Outcome& outcome : {Outcome{200, true}, Outcome{500, true}, Outcome{404, true}, Outcome{{}, false}}) {
        // Emptied for each outcome, so the comparison with a one-element list also proves that the
        // callback ran exactly once.
        results_.clear();
        ping_->pingHost("http://127.0.0.1:1/ping/");
        const auto id = transport_->openRequests().back();
        EXPECT_EQ(transport_->requests().back().request.method, "GET");
        outcome.status ? transport_->answer(id, *outcome.status) : transport_->fail(id);
        EXPECT_EQ(results_, std::vector<bool>{outcome.reached});
    }
}

TEST_F(ConnectionPingTest, WithoutAnAddressNothingIsSentAndNoOneIsCalled) {
    ping_->pingHost(std::nullopt);
    EXPECT_TRUE(transport_->requests().empty());
    EXPECT_TRUE(results_.empty());
}

// The request outlives the probe and is still answered; the callback must stay silent, because its
// owner may be gone by then.
TEST_F(ConnectionPingTest, ADestroyedProbeIsNotCalledBack) {
    ping_->pingHost("http://127.0.0.1:1/ping/");
    const auto id = transport_->openRequests().back();
    ping_.reset();
    transport_->answer(id, 200);
    EXPECT_TRUE(results_.empty());
}

}  // namespace

/*
 * Checks when connectivity reports are emitted, with a recorded transport in place of the real
 * network. Setting a host emits one report at once and sends a ping, whose result leads to another
 * report; a platform report goes in directly through networkListener. The fixture's listener
 * gathers the reports in order, so the tests can count them.
 */
#include "qvlib/network/connectivitychecker.h"

#include <gtest/gtest.h>

#include "platform/network/recorded_transport.h"
#include "qvlib/eventlistener.h"
#include "support/fixture.h"

namespace {

using platform::network::Network;
using platform::network::RecordedTransport;
using qvlib::network::ConnectivityChecker;

class ConnectivityCheckerTest : public support::GameTest {
protected:
    RecordedTransport* transport = nullptr;
    std::shared_ptr<qvlib::EventListener> listener = std::make_shared<qvlib::EventListener>();
    std::vector<Value> reports;

    void SetUp() override {
        support::GameTest::SetUp();
        auto recorded = std::make_unique<RecordedTransport>();
        // The raw pointer is taken before the move, because Network owns the transport afterwards
        // and the local unique_ptr is empty.
        transport = recorded.get();
        Network::getInstance().setTransport(std::move(recorded));
        listener->setHandler("connectivityHandler",
                             [this](qvlib::EventDispatcher&, const Value& data) { reports.push_back(data); });
        ConnectivityChecker::getInstance().addEventListener("connectivity", *listener);
    }
};

TEST_F(ConnectivityCheckerTest, SetHostReportsTheFirstCheckAndThePingResult) {
    auto& checker = ConnectivityChecker::getInstance();
    checker.setHost("https://host/");
    ASSERT_EQ(reports.size(), 1u);
    // Null means not known yet, as opposed to false, which the failed ping gives below.
    EXPECT_TRUE(reports[0]["hostIsReachable"].is_null());
    ASSERT_EQ(transport->openRequests().size(), 1u);
    transport->fail(transport->openRequests()[0]);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]["hostIsReachable"], false);
}

TEST_F(ConnectivityCheckerTest, EqualPlatformReportEmitsNothing) {
    auto& checker = ConnectivityChecker::getInstance();
    const Value report = {{"hostIsReachable", true}, {"hostReachableViaWiFi", true}, {"hostReachableViaCellular", false}};
    checker.networkListener(report);
    // The second report equals the first, so the count stays at one; a change in state is what
    // triggers an event.
    checker.networkListener(report);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], report);
}

}  // namespace

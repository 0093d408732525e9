#include "platform/runtime/runtime.h"
#include "server/server.h"
#include "support/fixture.h"
#include "util/tracking_util.h"

namespace {

using TrackingUtilTest = support::GameTest;

TEST_F(TrackingUtilTest, EventsAreStampedAndQueuedAsBackendCommands) {
    Value data = {{"action", "acceptedRating"}};
    util::tracking_util::trackEvent("app_rating", data);
    EXPECT_EQ(data["timestamp"], platform::runtime::Runtime::getInstance().wallClockSeconds());
    util::tracking_util::trackEvent("session");
    // Before the login both wait in the backend client.
    EXPECT_EQ(server::ServerInterface::getInstance().heldCommandCount(), 2u);
}

}  // namespace

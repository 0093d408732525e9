#include "util/touchutil.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::runtime::Runtime;

class ScrollableClickTest : public support::GameTest {
protected:
    int clicks = 0;
    util::touchutil::TouchListener listener = util::touchutil::getScrollableClickHendler([this] { ++clicks; });

    void send(TouchPhase phase, double x, double y) {
        TouchEvent event;
        event.phase = phase;
        event.x = x;
        event.y = y;
        EXPECT_FALSE(listener(event)) << "the listener must never take the touch";
    }
};

struct TapCase {
    const char* name;
    double durationMs;
    double moveX;         // the farthest the finger strays along x
    TouchPhase endPhase;
    bool isTap;
};

class TapTable : public ScrollableClickTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTable, TellsTapFromScroll) {
    const TapCase& c = GetParam();
    send(TouchPhase::began, 100, 100);
    send(TouchPhase::moved, 100 + c.moveX, 100);
    send(TouchPhase::moved, 100, 100);  // and back to the start
    Runtime::getInstance().advance(c.durationMs);
    send(c.endPhase, 100, 100);
    EXPECT_EQ(clicks, c.isTap ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, TapTable,
    ::testing::Values(TapCase{"short_small_move", 100, 5, TouchPhase::ended, true},
                      TapCase{"just_under_distance", 100, 7.99, TouchPhase::ended, true},
                      TapCase{"moved_eight_and_back", 100, 8, TouchPhase::ended, false},
                      TapCase{"just_under_duration", 149, 0, TouchPhase::ended, true},
                      TapCase{"too_long", 150, 0, TouchPhase::ended, false},
                      TapCase{"cancelled_short", 100, 0, TouchPhase::cancelled, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollableClickTest, EachBeginningResetsTheMovedFlag) {
    send(TouchPhase::began, 0, 0);
    send(TouchPhase::moved, 20, 0);
    send(TouchPhase::ended, 20, 0);
    send(TouchPhase::began, 0, 0);
    send(TouchPhase::ended, 0, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollableClickTest, EndWithoutBeginningIsNoTap) {
    send(TouchPhase::ended, 0, 0);
    EXPECT_EQ(clicks, 0);
}

}  // namespace

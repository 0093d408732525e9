/*
 * Exercises the on-screen console, both as a sink of the debug logger and called directly. Its
 * handle switches between a minimised and a maximised position, and logged lines become rows that
 * are stacked, scrolled and capped in number. Scrolling runs on the runtime's clock, so a test
 * must advance it before reading where a row ended up.
 */
#include "qvlib/logging/consolelogger.h"

#include <memory>
#include <string>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace {

using platform::display::Stage;
using platform::runtime::Runtime;
using qvlib::logging::ConsoleLogger;
using qvlib::logging::DebugLogger;

class ConsoleLoggerTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        console = std::make_shared<ConsoleLogger>();
    }
    std::shared_ptr<ConsoleLogger> console;
};

TEST_F(ConsoleLoggerTest, StartsMinimisedAndTheHandleToggles) {
    EXPECT_FALSE(console->isMaximised());
    const double minimisedY = console->handle()->y;
    EXPECT_GT(minimisedY, Stage::contentHeight / 2);
    console->handle()->dispatchTap({});
    EXPECT_TRUE(console->isMaximised());
    EXPECT_EQ(console->handle()->y, 12);
    console->toggle();
    EXPECT_FALSE(console->isMaximised());
    EXPECT_EQ(console->handle()->y, minimisedY);
}

TEST_F(ConsoleLoggerTest, LinesOfTheDebugLoggerBecomeGreenRowsScrolledIntoView) {
    auto& logger = DebugLogger::getInstance();
    logger.setDebugBuild(true);
    logger.setLogger(console);
    for (int i = 0; i < 40; ++i) logger.msg({"line", i});
    ASSERT_EQ(console->rows().size(), 40u);
    EXPECT_EQ(console->rows().front()->text(), "line 0");
    EXPECT_EQ(console->rows().back()->fill.g, 1);
    EXPECT_EQ(console->rows().back()->fill.r, 0);
    // The extra 50 ms let the scroll finish before the last row's lower edge is compared with the
    // stage height.
    Runtime::getInstance().advance(ConsoleLogger::scrollMs + 50);
    EXPECT_NEAR(console->rows().back()->contentBounds().yMax, Stage::contentHeight, 1);
}

TEST_F(ConsoleLoggerTest, KeepsTheNewestRows) {
    // The `<=` logs one line more than fits, "row 0" up to maxRows, so exactly the oldest must go.
    for (std::size_t i = 0; i <= ConsoleLogger::maxRows; ++i) console->log("row " + std::to_string(i));
    ASSERT_EQ(console->rows().size(), ConsoleLogger::maxRows);
    EXPECT_EQ(console->rows().front()->text(), "row 1");
    const auto& first = console->rows()[0];
    const auto& second = console->rows()[1];
    // After the drop the remaining rows still join without a gap.
    EXPECT_NEAR(second->contentBounds().yMin, first->contentBounds().yMax, 1e-6);
}

}  // namespace

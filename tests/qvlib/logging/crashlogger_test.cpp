/*
 * Follows an unhandled error from the runtime to the rows of the crash console. activate() creates
 * that console, hidden, and an error reported from then on fills it and makes it visible, while an
 * earlier one is dropped. The last tests create an EventConsole of their own and check how it
 * counts entries, hides and shuts down.
 */
#include "qvlib/logging/crashlogger.h"

#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "qvlib/qvlib.h"
#include "qvlib/utils/util.h"
#include "support/fixture.h"

namespace {

using platform::display::Stage;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using qvlib::logging::CrashLogger;
using qvlib::logging::EventConsole;

class CrashLoggerTest : public support::GameTest {
protected:
    // Needs activate() first, because console() is null until then.
    static std::vector<std::string> crashRows() {
        auto rows = qvlib::utils::Util::split(CrashLogger::console()->crashLog(), "\n");
        rows.pop_back();  // after the last line break
        return rows;
    }
    // Sends the start of a touch and no end, so the controls must react to the press itself.
    static void touch(const platform::display::GroupPtr& control) {
        TouchEvent began;
        began.phase = TouchPhase::began;
        control->dispatchTouch(began);
    }
};

TEST_F(CrashLoggerTest, ActivatingTwiceMakesOneHiddenConsole) {
    CrashLogger::unhandledError({"before", "activation", ""});
    EXPECT_EQ(CrashLogger::console(), nullptr);
    CrashLogger::activate();
    EventConsole* console = CrashLogger::console();
    // Counted after the first activation, so the second one may add nothing to the stage.
    const auto objects = Stage::getInstance().root().numChildren();
    CrashLogger::activate();
    EXPECT_EQ(CrashLogger::console(), console);
    EXPECT_EQ(Stage::getInstance().root().numChildren(), objects);
    EXPECT_FALSE(console->isVisible());
    EXPECT_FALSE(console->view()->isVisible);
    EXPECT_FALSE(console->closeControl()->isVisible);
}

TEST_F(CrashLoggerTest, AnErrorIsWrittenWrappedAndShown) {
    qvlib::Qvlib::getInstance().setAppData("game", "1.2.3", "bundle", "kestrune", 7, "key");
    CrashLogger::activate();
    // Wrapping breaks at blanks, so this run has to stay whole in one row, while the thirty words
    // are spread over rows of at most rowWidth characters.
    const std::string unbroken(200, 'x');
    std::string words;
    for (int i = 0; i < 30; ++i) words += "word" + std::to_string(i) + " ";
    // The empty line inside the message must not become an empty row, and each line of the stack
    // becomes a row of its own.
    platform::runtime::Runtime::getInstance().reportUnhandledError({"RuntimeError", unbroken + "\n\n" + words, "at a\nat b"});

    const auto rows = crashRows();
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(rows[0], "GameId: kestrune");
    EXPECT_EQ(rows[1], "ClientVersion: 1.2.3");
    EXPECT_EQ(rows[2], "Errorname: RuntimeError");
    EXPECT_EQ(rows[3], unbroken);
    // Covers the wrapped words alone: the three header rows and the unbroken row come before, the
    // two stack rows after. Adding 2 to `i` avoids subtracting from an unsigned size.
    for (std::size_t i = 4; i + 2 < rows.size(); ++i) {
        EXPECT_LE(rows[i].size(), CrashLogger::rowWidth);
        EXPECT_FALSE(rows[i].empty());
    }
    EXPECT_EQ(rows[rows.size() - 2], "at a");
    EXPECT_EQ(rows.back(), "at b");
    EXPECT_EQ(CrashLogger::console()->entries(), static_cast<int>(rows.size()));
    EXPECT_TRUE(CrashLogger::console()->isVisible());
    EXPECT_TRUE(CrashLogger::console()->mailControl()->isVisible);
}

TEST_F(CrashLoggerTest, AnErrorBeforeTheAppIdentityIsSetStillReachesTheConsole) {
    CrashLogger::activate();
    CrashLogger::unhandledError({"Early", "boom", ""});
    // The empty stack adds no row, so the message comes last.
    EXPECT_EQ(crashRows(), (std::vector<std::string>{"GameId: unknown", "ClientVersion: unknown", "Errorname: Early",
                                                     "boom"}));
}

TEST_F(CrashLoggerTest, CloseControlHidesTheControlsAndFlipsTheView) {
    auto console = EventConsole::create();
    console->print("row");
    console->warning("careful");
    EXPECT_EQ(console->entries(), 2);
    // Ordinary prints and warnings count as entries but stay out of the crash log.
    EXPECT_EQ(console->crashLog(), "");
    console->enable();
    touch(console->closeControl());
    EXPECT_FALSE(console->isVisible());
    EXPECT_FALSE(console->view()->isVisible);
    EXPECT_FALSE(console->closeControl()->isVisible);
    EXPECT_FALSE(console->mailControl()->isVisible);
}

TEST_F(CrashLoggerTest, ADisabledConsoleIsGoneForGood) {
    auto console = EventConsole::create();
    // Disabling is final: the later error is not counted, and enable() does not bring the console
    // back.
    console->disable();
    console->error("ignored");
    console->enable();
    EXPECT_EQ(console->entries(), 0);
    EXPECT_FALSE(console->isVisible());
    EXPECT_TRUE(console->view()->_quorvel_object_removed());
    EXPECT_TRUE(console->closeControl()->_quorvel_object_removed());
}

}  // namespace

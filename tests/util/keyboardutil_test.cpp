/*
 * Replays key presses into the line reader and checks the line it reports on Enter and after each
 * change. Every test runs once per platform name, because the native key codes differ. The reader
 * begins to listen only on the next tick, so the tests advance the clock before typing. The object
 * returned by readInput keeps it listening; dropping it ends that.
 */
#include "util/keyboardutil.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace {

using platform::input::Input;
using platform::runtime::Runtime;

class KeyboardUtilTest : public support::GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        Runtime::getInstance().system().platformName = GetParam();
    }
    bool windows() const { return GetParam() == "Win"; }

    // Presses the key (down, then up) as the platform reports it.
    void press(const std::string& name, bool shift = false) {
        // The code is looked up for the platform under test, so name and code agree as they would
        // in a real event.
        const int code = platform::input::nativeKeyCode(name, windows());
        Input::getInstance().key({"down", name, code, shift});
        Input::getInstance().key({"up", name, code, shift});
    }
    void pressCode(const std::string& name, int code) {
        Input::getInstance().key({"down", name, code, false});
        Input::getInstance().key({"up", name, code, false});
    }
};

struct Typed {
    std::vector<std::pair<std::string, bool>> keys;  // key name, shift held
    std::string line;
};

TEST_P(KeyboardUtilTest, KeySequencesMakeTheLine) {
    // The words decide the tab cases: "addi" has one way on and is completed, "add" has two and
    // "x" has none, so both of those stay as typed.
    auto trie = util::debug::tabcompletion::create();
    trie->addWords({"addiconbuttonsmall", "addlabel", "loadview"});
    trie->compile();
    // Shift turns - into _ and 7 into /, as the reader maps them. Erasing three times on a
    // two-letter line stops at the empty line.
    const Typed cases[] = {
        {{{"a", false}, {"b", false}, {"space", false}, {"c", false}}, "ab c"},
        {{{"-", true}, {"7", true}, {"a", true}, {"-", false}}, "_/A-"},
        {{{"a", false}, {"b", false}, {"backspace", false}, {"backspace", false}, {"backspace", false}}, ""},
        {{{"a", false}, {"d", false}, {"d", false}, {"i", false}, {"tab", false}}, "addiconbuttonsmall"},
        {{{"a", false}, {"d", false}, {"d", false}, {"tab", false}}, "add"},
        {{{"x", false}, {"tab", false}}, "x"},
        {{{"a", false}, {"left", false}, {"up", false}, {"right", false}, {"down", false}}, "a"},
        {{{"0", false}, {"3", false}}, "03"},  // on Windows the codes 48 and 51
    };
    for (const auto& c : cases) {
        std::vector<std::string> changes;
        std::vector<std::string> done;
        // The callbacks hold references to the two lists. The reader is declared after them and so
        // is destroyed first, at the end of each case, before the next reader is made.
        const auto reader = util::keyboardutil::readInput([&](const std::string& text) { done.push_back(text); },
                                                          [&](const std::string& text) { changes.push_back(text); },
                                                          trie);
        press("a");  // before the next tick nothing listens
        Runtime::getInstance().advance(20);
        for (const auto& [key, shift] : c.keys) press(key, shift);
        EXPECT_TRUE(done.empty());
        press("enter");
        press("b");  // the line has ended
        // Exactly one finished line is expected: the "a" from before the tick and the "b" after
        // Enter must leave no trace.
        ASSERT_EQ(done, std::vector<std::string>{c.line}) << c.line;
        if (!changes.empty()) {
            EXPECT_EQ(changes.back(), c.line);
        }
    }
}

// The change is reported although the text stays empty, and only once for the down and up of one
// press. No trie is passed, since completion is optional.
TEST_P(KeyboardUtilTest, EraseOnEmptyLineReportsTheEmptyLine) {
    std::vector<std::string> changes;
    const auto reader = util::keyboardutil::readInput([](const std::string&) {},
                                                      [&](const std::string& text) { changes.push_back(text); });
    Runtime::getInstance().advance(20);
    press("backspace");
    EXPECT_EQ(changes, std::vector<std::string>{""});
}

TEST_P(KeyboardUtilTest, ArrowKeysReachTheOtherListenersAndTypedKeysDoNot) {
    int heard = 0;
    // Returning false leaves the event unclaimed. This listener was added before the reader, yet
    // it must not hear the keys the reader takes.
    Input::getInstance().addKeyListener([&](const platform::input::KeyEvent&) { return ++heard, false; });
    std::string line;
    auto reader = util::keyboardutil::readInput([](const std::string&) {}, [&](const std::string& text) { line = text; });
    Runtime::getInstance().advance(20);
    press("q");
    EXPECT_EQ(heard, 0);
    press("left");
    // One press is two events, down and up, and the reader lets both through for an arrow key.
    EXPECT_EQ(heard, 2);
    reader.reset();  // a reader dropped before its end stops listening
    press("q");
    EXPECT_EQ(line, "q");
    // With the reader gone, the same "q" that was hidden before now reaches this listener, two
    // events more.
    EXPECT_EQ(heard, 4);
}

// Two names cover the two code tables: "Win" asks for the Windows codes, any other name for the
// rest.
INSTANTIATE_TEST_SUITE_P(Platforms, KeyboardUtilTest, testing::Values("Desktop", "Win"));

}  // namespace

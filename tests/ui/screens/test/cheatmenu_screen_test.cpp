/*
 * Plays key sequences on the cheat keypad and compares the code, its two labels and the commands
 * sent. The expected results depend on the build: in a release build a submit leaves no trace in
 * any of them. Server replies are fed in separately, to check that they reach the reply label only
 * between enter and exit.
 */
#include "ui/screens/test/testscreens/cheat/cheatmenu_screen.h"

#include <gtest/gtest.h>

#include "build_flags.h"
#include "ui/screens/test/testscreens/cheat/cheatmenu_def.h"
#include "ui/host_screen_fixture.h"

namespace ui::screens::test::testscreens::cheat {
namespace {

class CheatMenuTest : public ui_tests::HostScreenTest {
protected:
    void SetUp() override {
        HostScreenTest::SetUp();
        cheatmenu_def::registerDefinition();
        keypad_ = CheatMenuScreen::create();
        keypad_->enter();
        // Drops what set-up and entry may have sent, so that later checks see only what the test
        // itself causes.
        forgetSent();
    }
    void TearDown() override {
        // The keypad leaves and is released while the base fixture still stands; the base teardown
        // has to come last.
        keypad_->exit();
        keypad_.reset();
        HostScreenTest::TearDown();
    }
    // Plays keys: a digit, "<" (back), "c" (clear) or "s" (submit).
    void play(const std::string& keys) {
        for (char key : keys) {
            if (key == '<') keypad_->eraseLast();
            else if (key == 'c') keypad_->clearCode();
            else if (key == 's') keypad_->submit();
            else keypad_->typeDigit(key);
        }
    }
    // Other commands may be in the log as well; only the paths under "cheat/" are kept, in the
    // order they were sent.
    std::vector<std::string> cheatPaths() {
        std::vector<std::string> paths;
        for (const auto& command : sent()) {
            if (command.path.starts_with("cheat/")) paths.push_back(command.path);
        }
        return paths;
    }
    std::shared_ptr<CheatMenuScreen> keypad_;
};

TEST_F(CheatMenuTest, TheViewHoldsEveryKeyOfItsDefinition) {
    for (const char* name : {"bg", "btn_0", "btn_5", "btn_9", "back_btn", "clear_btn", "sync_btn", "code_text_box",
                             "submit_btn", "reply_text_box"}) {
        EXPECT_TRUE(keypad_->elements().contains(name)) << name;
    }
    EXPECT_EQ(keypad_->shownText("code_text_box"), "Enter Code!");
}

TEST_F(CheatMenuTest, KeySequencesGiveTheirCodeLabelsAndCommands) {
    const bool debug = !build_flags::release;
    // Erasing an empty code ("<" and "1<<") must do no harm. "07s" shows that the code is text and
    // not a number, as its leading zero reaches the path "cheat/07". In a release build "12s3"
    // simply types on to "123", because the submit did not end the code.
    const struct {
        std::string keys;
        std::string code;
        std::string reply;
        std::vector<std::string> sent;
    } cases[] = {
        {"12", "12", "", {}},
        {"12<", "1", "", {}},
        {"<", "", "", {}},
        {"1<<", "", "", {}},
        {"123c", "", "", {}},
        {"s", "", debug ? "No cheatCode given!" : "", {}},
        {"12s", "12", debug ? "Waiting for server" : "", debug ? std::vector<std::string>{"cheat/12"} : std::vector<std::string>{}},
        // The first digit after a submit starts a new code; the reply label keeps its text.
        {"12s3", debug ? "3" : "123", debug ? "Waiting for server" : "", debug ? std::vector<std::string>{"cheat/12"} : std::vector<std::string>{}},
        {"07s", "07", debug ? "Waiting for server" : "", debug ? std::vector<std::string>{"cheat/07"} : std::vector<std::string>{}},
    };
    for (const auto& [keys, code, reply, paths] : cases) {
        // Code and reply text would carry over from one case to the next, so each case gets a new
        // keypad, and the old one exits before it is replaced.
        keypad_->exit();
        keypad_ = CheatMenuScreen::create();
        keypad_->enter();
        forgetSent();
        play(keys);
        EXPECT_EQ(keypad_->code(), code) << keys;
        // Only a submit leaves the label's first text in place.
        EXPECT_EQ(keypad_->shownText("code_text_box"), keys == "s" ? "Enter Code!" : code) << keys;
        EXPECT_EQ(keypad_->shownText("reply_text_box"), reply) << keys;
        EXPECT_EQ(cheatPaths(), paths) << keys;
    }
}

TEST_F(CheatMenuTest, TheRepliesOutputMessageShowsOnlyWhileTheKeypadIsEntered) {
    receive(Value::array({{{"_type", "cheat_code"}, {"outputMsg", "Added 1000 coins"}}}));
    EXPECT_EQ(keypad_->shownText("reply_text_box"), "Added 1000 coins");
    // A message that is not text is shown in its written form, here the number 42 as "42".
    receive(Value::array({{{"_type", "cheat_code"}, {"outputMsg", 42}}}));
    EXPECT_EQ(keypad_->shownText("reply_text_box"), "42");
    // The test still holds the keypad after its exit, so the label can be read: "late" must not
    // replace "42". TearDown then calls exit() again, which therefore has to bear a second call.
    keypad_->exit();
    receive(Value::array({{{"_type", "cheat_code"}, {"outputMsg", "late"}}}));
    EXPECT_EQ(keypad_->shownText("reply_text_box"), "42");
}

}  // namespace
}  // namespace ui::screens::test::testscreens::cheat

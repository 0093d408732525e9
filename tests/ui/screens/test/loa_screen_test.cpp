/*
 * Follows the layout viewer through its round trip: entering asks the server for the names,
 * choosing one asks for its layout, and back() returns to the list. The tests play the server with
 * receive() and read the requests from sent().
 */
#include "ui/screens/test/loa_screen.h"

#include <gtest/gtest.h>

#include "ui/host_screen_fixture.h"

namespace ui::screens::test {
namespace {

class LoaScreenTest : public ui_tests::HostScreenTest {
protected:
    void SetUp() override {
        HostScreenTest::SetUp();
        screen_ = LoaScreen::create();
        screen_->enter();
    }
    void TearDown() override {
        screen_->exit();
        screen_.reset();
        HostScreenTest::TearDown();
    }
    // The list is hidden and not destroyed while a layout is open, which is why its two items are
    // still there after back().
    bool listShown() const { return screen_->list()->getViewObject()->isVisible; }
    std::shared_ptr<LoaScreen> screen_;
};

TEST_F(LoaScreenTest, ANameOpensItsLayoutAndBackShowsTheSameListAgain) {
    // This request comes from the enter() in SetUp, so it has to be read before the log is
    // emptied.
    EXPECT_EQ(sent().back().path, "loa");
    receive(Value::array({{{"_type", "debugLoaDefinitionList"}, {"list", Value::array({"first", "second"})}}}));
    ASSERT_EQ(screen_->list()->getItems().size(), 2u);
    EXPECT_FALSE(screen_->backButton()->isVisible);

    forgetSent();
    screen_->choose("second");
    // The list goes at once; the layout comes with the answer.
    EXPECT_FALSE(listShown());
    EXPECT_TRUE(screen_->backButton()->isVisible);
    EXPECT_EQ(sent().back().path, "loa/second");
    EXPECT_FALSE(screen_->shownLayout());
    const Value layout = {{"id", "second"},
                          {"layout", {{"lbl", {{"type", "default_label"}, {"txt", "hello"}}}}},
                          {"actions", Value::object()}};
    receive(Value::array({{{"_type", "debugLoaDefinition"}, {"loa", layout}}}));
    ASSERT_TRUE(screen_->shownLayout());

    screen_->back();
    EXPECT_TRUE(listShown());
    EXPECT_FALSE(screen_->backButton()->isVisible);
    EXPECT_FALSE(screen_->shownLayout());
    EXPECT_EQ(screen_->list()->getItems().size(), 2u);
}

TEST_F(LoaScreenTest, AnAnswerWithoutALayoutShowsNothing) {
    // No list has arrived in this test: choose() takes the name as given and does not look it up
    // first.
    screen_->choose("missing");
    receive(Value::array({{{"_type", "debugLoaDefinition"}, {"error", "Unknown layout: missing"}}}));
    EXPECT_FALSE(screen_->shownLayout());
    // The way back stays open after a failed request; without the button the user would be left
    // with neither list nor layout.
    EXPECT_TRUE(screen_->backButton()->isVisible);
}

}  // namespace
}  // namespace ui::screens::test

/*
 * Opens the potion popup with a picture, a count, a question and one button, then updates its
 * header and close callback and presses both buttons. The journal records which callbacks ran and
 * in what order.
 */
#include "ui/components/popups/view_potion_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "popup_fixture.h"
#include "ui/components/component_types.h"

namespace ui::components::popups {
namespace {

class PotionViewTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Runs after the base SetUp and before a test creates its popup, so that the component
        // types are registered by then.
        registerComponentTypes();
    }
};

TEST_F(PotionViewTest, ShowsThePotionAndTheQuestionAndKeepsItsButtonThroughUpdates) {
    std::vector<std::string> journal;
    const auto view = ViewPotionPopup::create(
        {.parent = platform::display::Stage::getInstance().rootPtr(),
         .text = "Drink one?",
         .buttonTxt = "Use",
         .buttonCallback = [&journal] { journal.push_back("button"); },
         .potionImg = "assets/gfx/hud/icons/hud_gemicon01.png",
         .potionCount = "3",
         .options = {.headerTxt = "Stamina", .closeXBtnCallback = [&journal] { journal.push_back("first close"); }}});
    ASSERT_TRUE(view && view->popup() && view->button() && view->count());
    view->enter();
    const auto frame = view->popup()->frame();
    EXPECT_EQ(frame->header()->text(), "Stamina");
    EXPECT_TRUE(shows(view->popup()->rightBox(), "Drink one?"));
    EXPECT_TRUE(shows(view->popup()->leftBox(), "3"));
    EXPECT_EQ(view->count()->text(), "3");
    ASSERT_TRUE(view->potion());
    // A picture object alone proves little, as it could be empty; a width above 0 shows that it
    // has something to draw.
    EXPECT_GT(view->potion()->width(), 0) << "the potion picture is drawn";

    // These options name only a header and a close callback. The new close callback has to replace
    // the old one, while the button and its callback must survive.
    view->update({.headerTxt = "Mana", .closeXBtnCallback = [&journal] { journal.push_back("close"); }});
    EXPECT_EQ(frame->header()->text(), "Mana");
    ASSERT_TRUE(view->button()) << "an update passes no buttons";
    press(view->button());
    press(frame->closeXButton());
    // An entry "first close" here would mean that the update left the old close callback in place.
    EXPECT_EQ(journal, (std::vector<std::string>{"button", "close"}));
}

}  // namespace
}  // namespace ui::components::popups

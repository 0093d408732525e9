/*
 * Puts the notice on the stage, swaps its callback through update() while it is showing, and
 * presses its button to see which callback answers. The callbacks append to one vector, so the
 * order and number of runs can be read from it afterwards.
 */
#include "ui/controls/ctrl_shop_aborted_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "support/press.h"
#include "ui/components/component_types.h"
#include "ui/components/popup_fixture.h"

namespace ui::controls {
namespace {

class CtrlShopAbortedPopupTest : public components::PopupTest {};

// The notice shows its texts; its button runs the callback current at that moment, so an update
// hands the answer on to the new one.
TEST_F(CtrlShopAbortedPopupTest, ShowsItsTextsAndTheButtonRunsTheCurrentCallback) {
    components::registerComponentTypes();
    std::vector<std::string> answers;
    const auto notice = CtrlShopAbortedPopup::create({.parent = platform::display::Stage::getInstance().rootPtr(),
                                                      .headerTxt = "Transaction failed",
                                                      .mainTxt = "Sorry, there has been a problem with the app-store.",
                                                      .callback = [&answers] { answers.push_back("first"); }});
    ASSERT_TRUE(notice);
    notice->enter();
    EXPECT_TRUE(shows(notice->getViewObject(), "Transaction failed"));
    EXPECT_TRUE(shows(notice->getViewObject(), "Sorry, there has been a problem with the app-store."));
    notice->update([&answers] { answers.push_back("second"); });
    support::pressButtonIn(notice->popup()->element("okBtn"));
    // Comparing the whole vector rules out more than a wrong callback: it also fails if the first
    // one runs as well or the second runs twice.
    EXPECT_EQ(answers, std::vector<std::string>{"second"});
    notice->exit();
    // The test parented the notice to the stage root, so it takes the view off again itself after
    // exit().
    notice->getViewObject()->removeSelf();
}

}  // namespace
}  // namespace ui::controls

/*
 * Asks questions through CloudUserHelper and records in one list which handler answered. A button
 * or a cancelling back key adds the number the helper reports, while the screen's own back
 * handler, pushed beneath the dialogs, adds 0. The order of the list thus shows who got each key
 * or press, and an empty list shows that neither was called.
 */
#include "ui/cloud/clouduserhelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/hudmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/component_types.h"
#include "ui/components/popup_fixture.h"

namespace ui::cloud {
namespace {

class CloudUserHelperTest : public components::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        components::registerComponentTypes();
        game::HudManager::getInstance();
        // The screen's own back handler, which the helper's dialogs sit above.
        common::BackButtonManager::getInstance().pushCustomFn([this] { choices.push_back(0); });
    }
    void ask(bool cancel) {
        CloudUserHelper::getInstance().pushPopup("Load the cloud game?", {{"Load"}, {"New game"}}, cancel,
                                                 [this](int choice) {
                                                     // The choice is stored first; closing is left to the
                                                     // callback, so the tests see the popup gone through
                                                     // this call.
                                                     choices.push_back(choice);
                                                     CloudUserHelper::getInstance().closeActivePopup();
                                                 });
    }
    static void backKey() { common::BackButtonManager::getInstance().onBackKey(); }

    std::vector<int> choices;
};

TEST_F(CloudUserHelperTest, ButtonsReportTheirChoice) {
    ask(false);
    press(CloudUserHelper::getInstance().activePopup()->noButton());
    ask(false);
    press(CloudUserHelper::getInstance().activePopup()->yesButton());
    // The no button came first and reports 2, the yes button reports 1.
    EXPECT_EQ(choices, (std::vector<int>{2, 1}));
    EXPECT_FALSE(CloudUserHelper::getInstance().activePopup());
}

// With the cancel flag the back key reports −1 and reaches neither the dialog's nor the screen's
// handler; afterwards the back key is the screen's again.
TEST_F(CloudUserHelperTest, TheCancelFlagTakesTheBackKey) {
    ask(true);
    backKey();
    EXPECT_EQ(choices, std::vector<int>{CloudUserHelper::cancelled});
    EXPECT_FALSE(CloudUserHelper::getInstance().activePopup());
    // The dialog is gone, so this second key must reach the screen's handler and add the 0.
    backKey();
    EXPECT_EQ(choices, (std::vector<int>{CloudUserHelper::cancelled, 0}));
}

TEST_F(CloudUserHelperTest, WithoutTheCancelFlagTheBackKeyRemovesTheDialogWithoutAChoice) {
    ask(false);
    EXPECT_FALSE(CloudUserHelper::getInstance().activePopup()->closeButton());
    backKey();
    // An empty list rules out the screen's handler as well, since that would have added 0.
    EXPECT_TRUE(choices.empty());
    EXPECT_FALSE(CloudUserHelper::getInstance().activePopup());
}

TEST_F(CloudUserHelperTest, ANewQuestionReplacesTheShownDialog) {
    ask(true);
    // Kept so that its view can be examined after the second question has replaced it.
    const auto first = CloudUserHelper::getInstance().activePopup();
    ask(false);
    EXPECT_NE(CloudUserHelper::getInstance().activePopup(), first);
    EXPECT_TRUE(first->getViewObject()->_quorvel_object_removed());
    // The second question has no cancel flag. Had the first one's handler stayed, the list would
    // now hold the cancelled value.
    backKey();  // the first question's hold on the back key is gone
    EXPECT_TRUE(choices.empty());
}

}  // namespace
}  // namespace ui::cloud

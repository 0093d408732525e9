/*
 * Opens the cloud dialog with different sets of buttons and checks what presses and the back key
 * do to it. Callbacks write their answers into a list in the fixture, so a test sees both which
 * ones ran and how often. The popup wires its buttons and its back key handler in enter(), and
 * both exit() and removal of its view have to undo the registration.
 */
#include "ui/components/popups/comp_cloud_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_recorder.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/component_types.h"
#include "ui/components/popup_fixture.h"

namespace ui::components::popups {
namespace {

using Button = std::shared_ptr<widgets::DefaultButton>;

// Tests open the popup themselves because each needs its own params. Nothing here removes it on
// teardown, so a test that wants it gone calls removeSelf() on the view.
class CompCloudPopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        registerComponentTypes();
    }
    std::shared_ptr<CompCloudPopup> open(CompCloudPopup::Params params) {
        auto popup = CompCloudPopup::create({.params = std::move(params)});
        // Not an ASSERT, since that cannot be used in a function returning a value; on failure the
        // caller gets null.
        EXPECT_TRUE(popup);
        if (popup) popup->enter();
        return popup;
    }
    CompCloudPopup::Params answering(bool withClose) {
        CompCloudPopup::Params params;
        params.textBodyLblTxt = "Load the game from the cloud?";
        params.yesBtnTxt = "Load";
        params.yesBtnCallback = [this] { answers.push_back("yes"); };
        params.noBtnTxt = "New game";
        params.noBtnCallback = [this] { answers.push_back("no"); };
        params.closeButton = withClose;
        if (withClose) params.closeBtnCallback = [this] { answers.push_back("close"); };
        return params;
    }
    // A missing button counts as not locked, so a check for "not locked" proves something only if
    // the button is known to exist.
    static bool locked(const Button& button) { return button && button->button()->locked(); }
    static void backKey() { ui::common::BackButtonManager::getInstance().onBackKey(); }

    std::vector<std::string> answers;
};

// Whichever button is pressed first, every button is locked and a second press does nothing.
TEST_F(CompCloudPopupTest, OnePressLocksEveryButton) {
    using Pick = Button (CompCloudPopup::*)() const;
    const struct {
        Pick first;
        const char* answer;
    } cases[] = {{&CompCloudPopup::yesButton, "yes"},
                 {&CompCloudPopup::noButton, "no"},
                 {&CompCloudPopup::closeButton, "close"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        answers.clear();
        const auto popup = open(answering(true));
        ASSERT_TRUE(popup->closeButton());
        EXPECT_FALSE(locked(popup->yesButton()) || locked(popup->noButton()) || locked(popup->closeButton()));
        // The inner parentheses are needed: a call binds tighter than the member pointer operator.
        press(((*popup).*c.first)());
        EXPECT_TRUE(locked(popup->yesButton()) && locked(popup->noButton()) && locked(popup->closeButton()));
        // Presses all three again, including the one already used; the answers must still hold
        // just the first.
        for (const auto& button : {popup->yesButton(), popup->noButton(), popup->closeButton()}) press(button);
        EXPECT_EQ(answers, std::vector<std::string>{c.answer});
        popup->getViewObject()->removeSelf();
    }
}

TEST_F(CompCloudPopupTest, TheBackKeyRunsTheCloseCallbackWithoutLocking) {
    const auto popup = open(answering(true));
    backKey();
    EXPECT_EQ(answers, std::vector<std::string>{"close"});
    EXPECT_FALSE(locked(popup->yesButton()));
    popup->getViewObject()->removeSelf();
    // Nobody called exit(), so removing the view has to drop the back key handler by itself.
    EXPECT_EQ(ui::common::BackButtonManager::getInstance().size(), 0u);
}

TEST_F(CompCloudPopupTest, AYesOnlyDialogIsCentredAndTheBackKeyRemovesIt) {
    support::LogRecorder log;
    CompCloudPopup::Params params;
    params.yesBtnTxt = "Ok";
    params.yesBtnCallback = [this] { answers.push_back("yes"); };
    const auto popup = open(params);
    EXPECT_FALSE(popup->noButton());
    EXPECT_FALSE(popup->closeButton());
    EXPECT_DOUBLE_EQ(popup->yesButton()->getViewObject()->x, 0);
    // Kept from before the key press, so the view can still be asked afterwards whether it was
    // removed.
    const auto view = popup->getViewObject();
    backKey();
    EXPECT_TRUE(view->_quorvel_object_removed());
    // Without a close callback the back key only closes the dialog; it does not stand in for the
    // yes button.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(log.has(CompCloudPopup::exitLine));
    EXPECT_EQ(ui::common::BackButtonManager::getInstance().size(), 0u);
}

TEST_F(CompCloudPopupTest, ANoButtonWithoutCallbackShowsAndDoesNothing) {
    CompCloudPopup::Params params;
    params.yesBtnTxt = "Ok";
    params.yesBtnCallback = [this] { answers.push_back("yes"); };
    params.noBtnTxt = "Later";
    const auto popup = open(params);
    ASSERT_TRUE(popup->noButton());
    // With a second button shown, the yes button moves from the centre to x 64, even though the no
    // button has no callback.
    EXPECT_DOUBLE_EQ(popup->yesButton()->getViewObject()->x, 64);
    EXPECT_TRUE(shows(popup->getViewObject(), "Later"));
    press(popup->noButton());
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(locked(popup->yesButton()));  // nothing pressed that locks
}

TEST_F(CompCloudPopupTest, AnExitAndANewEnterWireTheButtonsAnew) {
    const auto popup = open(answering(true));
    press(popup->yesButton());
    popup->exit();
    popup->enter();
    EXPECT_FALSE(locked(popup->yesButton()) || locked(popup->noButton()) || locked(popup->closeButton()));
    press(popup->noButton());
    EXPECT_EQ(answers, (std::vector<std::string>{"yes", "no"}));
    // One handler, not two: exit() must have removed the first before enter() added another.
    EXPECT_EQ(ui::common::BackButtonManager::getInstance().size(), 1u);
}

}  // namespace
}  // namespace ui::components::popups

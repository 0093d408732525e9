/*
 * Checks the Facebook login view, the request list entry and the two offer popups by what they
 * show and what their buttons trigger. The fixture listens to a view's events and records their
 * names and data in the order they arrive, while the popups report through callbacks that write to
 * a local variable. Several tests follow the same path: create, enter where the view needs it,
 * press, update, press again and exit. This shows when a button is wired and which fields an
 * update leaves alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/eventlistener.h"
#include "ui/components/component_types.h"
#include "ui/components/facebook/view_facebook_login.h"
#include "ui/components/facebook/view_facebook_popup.h"
#include "ui/components/facebook/view_facebook_request_list_entry.h"
#include "ui/components/facebook/view_facebook_with_reward_text_popup.h"
#include "ui/components/popup_fixture.h"

namespace ui::components::facebook {
namespace {

Value colour(int r, int g, int b) { return {{"r", r}, {"g", g}, {"b", b}, {"a", 255}}; }

class SocialViewsTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        support::installSkinImageIndex();
        registerComponentTypes();
    }
    static platform::display::GroupPtr stage() { return platform::display::Stage::getInstance().rootPtr(); }

    // Records the names of the events the dispatcher raises, and their data.
    void hear(qvlib::EventDispatcher& view, const std::vector<const char*>& events) {
        // The listener finds its handler by the event's name followed by "Handler". The handler
        // keeps the bare pointer to the name, so callers pass constants that outlive the listener,
        // not the text of a temporary string.
        for (const char* event : events) {
            listener_.setHandler(std::string(event) + "Handler", [this, event](qvlib::EventDispatcher&, const Value& data) {
                heard.push_back(event);
                heardData.push_back(data);
            });
            view.addEventListener(event, listener_);
        }
    }
    // Gives the first text found under the button, or an empty string when there is none, so a
    // missing label shows up as a failed comparison and not as a crash.
    static std::string buttonText(const std::shared_ptr<widgets::DefaultButton>& button) {
        const auto texts = textsUnder(button ? button->getViewObject() : nullptr);
        return texts.empty() ? "" : texts.front();
    }

    // Searches depth first and in child order, and returns null when the tree holds no text or the
    // object itself is null, since the casts of a null pointer yield null.
    static std::shared_ptr<platform::display::Text> firstText(const platform::display::ObjectPtr& object) {
        if (const auto text = std::dynamic_pointer_cast<platform::display::Text>(object)) return text;
        if (const auto group = std::dynamic_pointer_cast<platform::display::Group>(object))
            for (const auto& child : group->children())
                if (const auto found = firstText(child)) return found;
        return nullptr;
    }

    std::vector<std::string> heard;
    std::vector<Value> heardData;

private:
    qvlib::EventListener listener_;
};

// Created without a login state, the view shows neither form, and its button does nothing until an
// update brings a boolean.
TEST_F(SocialViewsTest, TheLoginViewShowsTheFormOfTheLastTrueOrFalse) {
    const auto view = ViewFacebookLogin::create({.parent = stage()});
    ASSERT_TRUE(view);
    hear(*view, {ViewFacebookLogin::loginEvent, ViewFacebookLogin::logoutEvent});
    EXPECT_FALSE(shows(view->getViewObject(), "Log in"));
    EXPECT_FALSE(shows(view->getViewObject(), "Log out"));
    press(view->button());
    EXPECT_TRUE(heard.empty()) << "without a form the button has no callback";

    // The steps run on one view and build on each other. "yes" follows false and keeps the login
    // form; null and 1 follow true and keep the logout form. A value that is not a boolean is thus
    // ignored, and not converted to true or false.
    const struct Step {
        Value loggedIn;
        const char* button;
        const char* body;  // the start of the body's text
    } steps[] = {
        {false, "Log in", "Sign in with Facebook"},
        {"yes", "Log in", "Sign in with Facebook"},
        {true, "Log out", "You are signed in"},
        {Value(), "Log out", "You are signed in"},
        {1, "Log out", "You are signed in"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.loggedIn.dump());
        view->update({{"loggedIn", step.loggedIn}});
        EXPECT_EQ(buttonText(view->button()), step.button);
        EXPECT_TRUE(shows(view->bodyLabel(), step.body));
    }
}

// The progress label does not lock the button: a second press dispatches the event again.
TEST_F(SocialViewsTest, APressShowsItsProgressAndDispatchesEveryTime) {
    const struct Case {
        bool loggedIn;
        const char* pressed;
        const char* event;
    } cases[] = {
        {false, "Logging in...", ViewFacebookLogin::loginEvent},
        {true, "Logging out...", ViewFacebookLogin::logoutEvent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The fixture's list outlives the loop's views, so it is emptied before the counts of the
        // next case.
        heard.clear();
        const auto view = ViewFacebookLogin::create({.parent = stage(), .loggedIn = c.loggedIn});
        ASSERT_TRUE(view);
        hear(*view, {ViewFacebookLogin::loginEvent, ViewFacebookLogin::logoutEvent});
        press(view->button());
        EXPECT_EQ(buttonText(view->button()), c.pressed);
        press(view->button());
        EXPECT_EQ(heard, (std::vector<std::string>{c.event, c.event}));
        view->exit();
        press(view->button());
        EXPECT_EQ(heard.size(), 2u) << "exit takes the callback away";
        // The update gives the same state as before, so the view has to wire the button even when
        // the value does not change.
        view->update({{"loggedIn", c.loggedIn}});
        press(view->button());
        EXPECT_EQ(heard.size(), 3u) << "the next update wires it again";
    }
}

// No amount is given at creation, so the entry shows its own "+5".
TEST_F(SocialViewsTest, TheEntryStartsWithThePlaceholderAmountAndKeepsItsSize) {
    const auto entry = ViewFacebookRequestListEntry::create(
        {.parent = stage(), .params = {.facebookName = "Ada", .txtBody = "sent you a gift"}, .rewardId = "r1"});
    ASSERT_TRUE(entry && entry->amount());
    EXPECT_EQ(entry->amount()->text(), "+5");
    EXPECT_DOUBLE_EQ(entry->amount()->getViewObject()->xScale, 0.7);
    EXPECT_TRUE(shows(entry->getViewObject(), "Ada"));
    EXPECT_TRUE(shows(entry->getViewObject(), "Take Reward"));
    EXPECT_TRUE(shows(entry->getViewObject(), "Reward"));

    // Two updates in a row, so that a font size that drifted with each new amount would differ
    // from the constant at the end.
    entry->update({.txt = ViewFacebookRequestListEntry::Amount{.txt = "10", .txtColor = colour(0, 255, 0)}});
    entry->update({.txt = ViewFacebookRequestListEntry::Amount{.txt = "12", .txtColor = colour(255, 0, 0)}});
    EXPECT_EQ(entry->amount()->text(), "12");
    const auto text = firstText(entry->amount()->getViewObject());
    ASSERT_TRUE(text);
    EXPECT_DOUBLE_EQ(text->fontSize(), ViewFacebookRequestListEntry::amountFontSize);
    EXPECT_TRUE(shows(entry->getViewObject(), "Ada")) << "absent fields keep what is shown";
}

// Pending wins in both directions: it hides the button when it comes later, and an entry created
// as pending stays without one even after "finished". A state other than these two, here "other",
// leaves the button shown.
TEST_F(SocialViewsTest, APendingEntryNeverShowsTheButton) {
    const struct Case {
        const char* created;
        const char* later;
        bool shown;
    } cases[] = {
        {"finished", "finished", true},
        {"finished", "pending", false},
        {"pending", "finished", false},
        {"other", "other", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.created) + " then " + c.later);
        const auto entry = ViewFacebookRequestListEntry::create({.parent = stage(), .params = {.state = c.created}});
        ASSERT_TRUE(entry);
        entry->update({.state = c.later});
        EXPECT_EQ(entry->showsAcceptButton(), c.shown);
    }
}

// The button is wired by enter and released by exit, so of the four presses only the two in
// between are heard. The reward id lies one level down, in the "data" record of the event's data.
TEST_F(SocialViewsTest, AnEnteredEntryDispatchesItsRewardId) {
    const auto entry = ViewFacebookRequestListEntry::create({.parent = stage(), .rewardId = "r7"});
    ASSERT_TRUE(entry);
    hear(*entry, {ViewFacebookRequestListEntry::acceptEvent});
    press(entry->acceptButton());
    EXPECT_TRUE(heard.empty()) << "not entered yet";
    entry->enter();
    press(entry->acceptButton());
    press(entry->acceptButton());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heardData[0]["data"]["rewardId"], "r7");
    entry->exit();
    press(entry->acceptButton());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SocialViewsTest, TheOfferPopupStandsOnTheTwoContainerPopupAndTakesItsUpdatesFieldByField) {
    // Declared before the popup, so the journal outlives the callbacks that hold a reference to
    // it.
    std::vector<std::string> journal;
    auto leftOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    leftOptions->data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 60}, {"height", 60}, {"alignment", "center"}}}};
    // The container is created without a parent; the popup takes it in and makes its left box the
    // parent.
    const auto left = pellux::widgets::createContainer(leftOptions);
    const auto popup = ViewFacebookPopup::create(
        {.parent = stage(),
         .params = {.leftContainer = left,
                    .closeXBtnCallback = [&journal] { journal.push_back("close"); },
                    .textRight = ViewFacebookPopup::Text{.txt = "Invite three friends"},
                    .faceBookBtn = ViewFacebookPopup::Button{.txt = "Invite", .callback = [&journal] { journal.push_back("invite"); }}}});
    ASSERT_TRUE(popup && popup->popup());
    EXPECT_EQ(left->parent(), popup->popup()->leftBox().get());
    EXPECT_EQ(popup->popup()->frame()->header()->text(), ViewFacebookPopup::headerText);
    EXPECT_TRUE(shows(popup->getViewObject(), "Invite three friends"));
    EXPECT_EQ(buttonText(popup->button()), "Invite");

    popup->enter();
    press(popup->button());
    // The button record carries a text but no callback. The fields inside it merge one by one too,
    // so the next press still writes "invite" under the new label.
    popup->update({.headerTxt = std::string("Get gems"), .faceBookBtn = ViewFacebookPopup::Button{.txt = "Share"}});
    EXPECT_EQ(popup->popup()->frame()->header()->text(), "Get gems");
    EXPECT_EQ(buttonText(popup->button()), "Share");
    EXPECT_TRUE(shows(popup->getViewObject(), "Invite three friends")) << "an absent text stays";
    press(popup->button());  // keeps the callback it had
    press(popup->popup()->frame()->closeXButton());
    EXPECT_EQ(journal, (std::vector<std::string>{"invite", "invite", "close"}));
    popup->exit();
    popup->getViewObject()->removeSelf();
}

// The reward popup is the offer popup with the reward on its left: without a header record it
// shows an empty header at size 18, and the reward text stands on its plate below the image.
TEST_F(SocialViewsTest, TheRewardPopupPutsTheRewardOnTheOfferPopupsLeft) {
    // The callback counts presses through a reference, so the counter is declared ahead of the
    // popup.
    int pressed = 0;
    const auto popup = ViewFacebookWithRewardTextPopup::create(
        {.parent = stage(),
         .rewardImg = "assets/gfx/hud/shop/loading/shop_gems05.png",
         .rewardTxt = {.txt = "10 gems"},
         .textRight = {.txt = "Log in for a reward"},
         .faceBookBtn = {.txt = "Log in", .callback = [&pressed] { ++pressed; }}});
    ASSERT_TRUE(popup && popup->popup() && popup->frame() && popup->rewardText());
    const auto header = popup->frame()->header();
    EXPECT_EQ(header->text(), "");
    // The label is empty but its text object still exists, which is why the font size can be read
    // from it.
    const auto headerText = firstText(header->label());
    ASSERT_TRUE(headerText);
    EXPECT_DOUBLE_EQ(headerText->fontSize(), 18);

    const auto plate = popup->rewardText()->getViewObject();
    EXPECT_EQ(popup->rewardText()->text(), "10 gems");
    EXPECT_DOUBLE_EQ(plate->y, ViewFacebookWithRewardTextPopup::rewardTextY);
    const auto background = popup->rewardText()->background();
    ASSERT_TRUE(background);
    EXPECT_DOUBLE_EQ(background->x, 0) << "the plate stands under the reward text";
    EXPECT_DOUBLE_EQ(background->y, 0);
    ASSERT_TRUE(plate->parent() && plate->parent()->parent());
    // The reward text sits in a container of its own inside the left box, hence the two parent
    // steps. The first popup() gives the offer popup, the second the two-container popup beneath
    // it.
    EXPECT_EQ(plate->parent()->parent(), popup->popup()->popup()->leftBox().get()) << "the left side holds the reward";
    EXPECT_TRUE(shows(popup->popup()->popup()->rightBox(), "Log in for a reward"));

    // Reaches the callback given at creation through both popup layers; one press must call it
    // exactly once.
    popup->enter();
    press(popup->button());
    EXPECT_EQ(pressed, 1);
    popup->exit();
    popup->getViewObject()->removeSelf();
}

}  // namespace
}  // namespace ui::components::facebook

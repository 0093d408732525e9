/*
 * Drives the league entry popup through partial updates, button presses and an enter and exit
 * cycle. `update` may carry texts, a callback or both, and the popup keeps what an update leaves
 * out, so the order of the updates decides what later expectations see. The touch catcher is
 * active from `enter` until `exit`.
 */
#include "ui/components/popups/comp_league_enter_popup.h"

#include <gtest/gtest.h>

#include "ui/components/popup_fixture.h"

namespace ui::components::popups {
namespace {

class CompLeagueEnterPopupTest : public StagePopupTest<CompLeagueEnterPopup> {
protected:
    // Gives an empty string both when the button or its label is missing and when the label holds
    // no text, so callers need no null check.
    std::string buttonLabel() const {
        const auto label = popup_->button() ? popup_->button()->label() : nullptr;
        return label ? joined(textsUnder(label)) : "";
    }
    static std::string joined(const std::vector<std::string>& texts) {
        std::string all;
        for (const auto& text : texts) all += (all.empty() ? "" : " ") + text;
        return all;
    }
};

// Texts come one update at a time: a given text replaces its label's, an absent one leaves it.
TEST_F(CompLeagueEnterPopupTest, EachGivenTextReplacesItsOwnAndTheRestStay) {
    for (const char* field : CompLeagueEnterPopup::textFields) EXPECT_EQ(popup_->text(field), "") << field;
    EXPECT_EQ(buttonLabel(), "") << "no label until okbutton";
    // The rows share one popup, so their order matters. A row's field is often not one its own
    // texts name: the second row sends a headline and expects the title still to read "Welcome".
    const struct {
        Value texts;
        const char* field;
        const char* shown;
    } steps[] = {
        {{{"title", "Welcome"}, {"okbutton", "Go"}}, "title", "Welcome"},
        {{{"headline", "The Bronze League"}}, "title", "Welcome"},
        {{{"description1", "Fight the players of your league."}, {"description2", "The best go up."}}, "headline",
         "The Bronze League"},
        {{{"nextleague", "Your league:"}, {"leaguetitle", "Bronze"}}, "description2", "The best go up."},
        {Value::object(), "leaguetitle", "Bronze"},
        {{{"title", "Welcome back"}}, "title", "Welcome back"},
        {{{"okbutton", 7}}, "okbutton", "7"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.texts.dump());
        popup_->update(step.texts);
        EXPECT_EQ(popup_->text(step.field), step.shown);
        EXPECT_TRUE(shows(popup_->getViewObject(), step.shown));
    }
    EXPECT_EQ(buttonLabel(), "7");
}

TEST_F(CompLeagueEnterPopupTest, TheButtonCallsTheLastCallbackGivenAndTheCatcherHoldsWhileEntered) {
    std::vector<std::string> calls;
    popup_->update(Value::object(), [&calls] { calls.push_back("first"); });
    popup_->enter();
    press(popup_->button());
    // An update without a callback must not drop the stored one: the next press still adds
    // "first".
    popup_->update({{"title", "No callback"}});
    press(popup_->button());
    popup_->update(Value::object(), [&calls] { calls.push_back("second"); });
    press(popup_->button());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "second"}));

    const auto catcher = popup_->catcher();
    ASSERT_TRUE(catcher);
    EXPECT_TRUE(catcher->isActive());
    // The front child is the one drawn lowest, so the catcher does not cover the popup's own
    // button.
    EXPECT_EQ(popup_->getViewObject()->children().front(), catcher->getViewObject()) << "behind the popup";
    popup_->exit();
    EXPECT_FALSE(catcher->isActive());
}

}  // namespace
}  // namespace ui::components::popups

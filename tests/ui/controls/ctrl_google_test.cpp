/*
 * Checks how the cloud sign-in control turns taps into a blocker, a tracked event, a stored
 * setting and a view state. The fixture swaps in a settings provider that counts saves and a
 * tracking interface that keeps events, so both can be read back. A tap puts up the waiting
 * indicator, the cloud's answer arrives when the clock is advanced, and it is then tracked, stored
 * and shown. The control has to be entered before a tap on sign-in has an effect. Tests that need
 * a fresh control per case reset the process state and run SetUp again.
 */
#include "ui/controls/ctrl_google.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/hudmanager.h"
#include "platform/runtime/runtime.h"
#include "qvlib/gameservices/cloudv3.h"
#include "qvlib/gameservices/gamenetworkv3.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/tracking/tracker.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/component_types.h"
#include "ui/components/popup_fixture.h"
#include "ui/components/waiting_indicator.h"
#include "util/clientsettings.h"

namespace ui::controls {
namespace {

using components::CompGoogle;
using qvlib::gameservices::CloudV3;
using qvlib::gameservices::GameNetworkV3;
using qvlib::settings::SettingsManager;

// Throws the settings away and counts the saves, which is enough to tell when a change is written
// out and how often.
class CountingProvider : public qvlib::settings::SettingsProvider {
public:
    void save(const Value&) override { ++saves; }
    int saves = 0;
};

class RecordingInterface : public qvlib::tracking::TrackingInterface {
public:
    void setSessionId(const std::string&) override {}
    void resetTimestamp() override {}
    void track(const std::string& action, const Value& attributes, Value, bool, const std::string&) override {
        events.push_back({{"action", action}, {"attributes", attributes}});
    }
    void flush() override {}
    std::vector<Value> events;
};

class CtrlGoogleTest : public components::PopupTest {
protected:
    // Also called by hand from looping tests after a process reset, so it has to set up everything
    // again. The two recorders live in the fixture and outlast that reset, hence their clearing
    // here.
    void SetUp() override {
        PopupTest::SetUp();
        components::registerComponentTypes();
        components::installWaitingIndicator();
        game::HudManager::getInstance();
        SettingsManager::getInstance().setProvider(provider_);
        tracking_->events.clear();
        provider_->saves = 0;
        qvlib::tracking::Tracker::getInstance().setTrackingInterface(tracking_);
    }

    std::shared_ptr<CtrlGoogle> make() {
        return CtrlGoogle::create({.parent = platform::display::Stage::getInstance().rootPtr()});
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
    // A missing button or view object counts as hidden.
    static bool shown(const std::shared_ptr<widgets::DefaultButton>& button) {
        return button && button->getViewObject() && button->getViewObject()->isVisible;
    }
    static bool locked(const std::shared_ptr<widgets::DefaultButton>& button) {
        return button && button->button() && button->button()->locked();
    }

    // The body's lines joined, each once (the label draws a shadow copy of every line).
    static std::string bodyText(const CompGoogle& view) {
        std::string joined;
        std::string last;
        for (const auto& line : textsUnder(view.bodyLabel())) {
            // Compares with the line just before, so a copy is dropped when it follows its own
            // line; the same words further down are kept.
            if (line == last) continue;
            // Joined with spaces, so where the label breaks its lines doesn't matter to the
            // comparison.
            joined += (joined.empty() ? "" : " ") + line;
            last = line;
        }
        return joined;
    }

    // The view shows the signed-in or the signed-out state, all of it.
    void expectState(const CompGoogle& view, bool signedIn) {
        EXPECT_EQ(shown(view.logoutButton()), signedIn);
        EXPECT_EQ(shown(view.loginButton()), !signedIn);
        EXPECT_EQ(locked(view.leaderBoardButton()), !signedIn);
        EXPECT_EQ(locked(view.achievementsButton()), !signedIn);
        EXPECT_EQ(bodyText(view), signedIn ? CompGoogle::signedInText : CompGoogle::signedOutText);
    }

    std::shared_ptr<CountingProvider> provider_ = std::make_shared<CountingProvider>();
    std::shared_ptr<RecordingInterface> tracking_ = std::make_shared<RecordingInterface>();
};

TEST_F(CtrlGoogleTest, SignInBlocksUntilTheCloudAnswersThenReportsStoresAndShowsTheAnswer) {
    for (const bool answer : {true, false}) {
        SCOPED_TRACE(answer ? "accepted" : "refused");
        support::resetProcessState();
        SetUp();
        CloudV3::getInstance().setSignInResult(answer);
        const auto control = make();
        ASSERT_TRUE(control);
        control->enter();
        const auto view = control->googleView();
        expectState(*view, false);

        press(view->loginButton());
        EXPECT_TRUE(game::HudManager::getInstance().isWaitingIndicatorShown());
        // Nothing is tracked at the tap itself: the answer comes with the next step of the clock.
        EXPECT_TRUE(tracking_->events.empty());
        advance(1);
        EXPECT_FALSE(game::HudManager::getInstance().isWaitingIndicatorShown());
        ASSERT_EQ(tracking_->events.size(), 1u);
        EXPECT_EQ(tracking_->events[0], (Value{{"action", "USER_ATTR"}, {"attributes", {{"cloud_enabled", answer}}}}));
        // A refusal is stored too, as false, and not left unset.
        EXPECT_EQ(SettingsManager::getInstance().getValue("googleCloud.connected"), Value(answer));
        expectState(*view, answer);
        // The settings are saved once the change has settled for a second.
        advance(998);
        // The change came with the 1 ms step, so 998 ms later its second isn't over; 2 ms more
        // complete it and bring a single save.
        EXPECT_EQ(provider_->saves, 0);
        advance(2);
        EXPECT_EQ(provider_->saves, 1);
    }
}

TEST_F(CtrlGoogleTest, SignOutAlwaysEndsSignedOutWithTheButtonsLockedAgain) {
    // Both services are signed in before the control is made, so the view is expected to start in
    // the signed-in state.
    CloudV3::getInstance().setSignedIn(true);
    GameNetworkV3::getInstance().setLoggedIn(true);
    const auto control = make();
    control->enter();
    const auto view = control->googleView();
    expectState(*view, true);
    press(view->leaderBoardButton());
    press(view->achievementsButton());
    EXPECT_EQ(GameNetworkV3::getInstance().leaderboardsShown(), 1);
    EXPECT_EQ(GameNetworkV3::getInstance().achievementsShown(), 1);

    press(view->logoutButton());
    EXPECT_TRUE(game::HudManager::getInstance().isWaitingIndicatorShown());
    advance(1);
    EXPECT_FALSE(game::HudManager::getInstance().isWaitingIndicatorShown());
    EXPECT_EQ(tracking_->events.back()["attributes"], (Value{{"cloud_enabled", false}}));
    EXPECT_FALSE(util::ClientSettings::getInstance().isGoogleCloudEnabled());
    expectState(*view, false);
}

TEST_F(CtrlGoogleTest, AnAnswerAfterTheScreenLeftChangesNothingAndTakesTheBlockerAway) {
    // Two ways to leave while the answer is pending. Removing the view involves no call to exit
    // here, so the removal alone must be enough to stop the control.
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "view removed" : "control exited");
        support::resetProcessState();
        SetUp();
        CloudV3::getInstance().setSignInResult(true);
        const auto control = make();
        control->enter();
        press(control->googleView()->loginButton());
        if (removed)
            control->getViewObject()->removeSelf();
        else
            control->exit();
        // Checked before the clock runs: the blocker goes on leaving, not when the late answer
        // comes in.
        EXPECT_FALSE(game::HudManager::getInstance().isWaitingIndicatorShown());
        // Long enough for the answer and for the second that a save would wait.
        advance(2000);
        EXPECT_TRUE(tracking_->events.empty());
        // Null means that the setting was not even written as false.
        EXPECT_TRUE(SettingsManager::getInstance().getValue("googleCloud.connected").is_null());
        EXPECT_EQ(provider_->saves, 0);
        EXPECT_EQ(common::BackButtonManager::getInstance().size(), 0u);
    }
}

TEST_F(CtrlGoogleTest, EnteringAndExitingTwiceConnectsAndDisconnectsOnce) {
    struct Case {
        const char* what;
        int enters, exits;
        std::size_t handlers;
        std::size_t signIns;  // answers after one tap on sign-in
    };
    // Enters run before exits. Two enters must leave one back handler and one reaction per tap,
    // since a doubled connection would track two events for it; a control that isn't entered
    // ignores the tap.
    const Case cases[] = {
        {"never entered", 0, 0, 0, 0},
        {"entered twice", 2, 0, 1, 1},
        {"entered and exited twice", 1, 2, 0, 0},
        {"exited before entering", 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::resetProcessState();
        SetUp();
        const auto control = make();
        for (int i = 0; i < c.enters; ++i) control->enter();
        for (int i = 0; i < c.exits; ++i) control->exit();
        EXPECT_EQ(common::BackButtonManager::getInstance().size(), c.handlers);
        press(control->googleView()->loginButton());
        advance(1);
        EXPECT_EQ(tracking_->events.size(), c.signIns);
    }
}

TEST_F(CtrlGoogleTest, TheViewKeepsItsStateUnlessGivenTrueOrFalse) {
    const auto view = CompGoogle::create({.parent = platform::display::Stage::getInstance().rootPtr()});
    expectState(*view, false);
    view->update({{"loggedIn", true}});
    expectState(*view, true);
    // An empty object, a string, a number and null leave the state alone; even 1 is not taken for
    // a boolean.
    for (const Value& params : {Value::object(), Value{{"loggedIn", "yes"}}, Value{{"loggedIn", 1}}, Value()}) {
        view->update(params);
        expectState(*view, true);
    }
    view->update({{"loggedIn", false}});
    expectState(*view, false);
}

TEST_F(CtrlGoogleTest, OnlyADebugBuildShowsTheCheatButtonsWhichSetNothingWithoutConfiguredIds) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        support::resetProcessState();
        SetUp();
        // Set after the reset and before the control is made, as the buttons are looked for
        // without entering it.
        qvlib::logging::DebugLogger::getInstance().setDebugBuild(debug);
        GameNetworkV3::getInstance().setLoggedIn(true);
        const auto control = make();
        for (const char* text : {"S = 0", "S = 100", "A = 0", "A = 1"})
            EXPECT_EQ(shows(control->getViewObject(), text), debug) << text;
        EXPECT_TRUE(GameNetworkV3::getInstance().reportedScores().empty());
    }
}

}  // namespace
}  // namespace ui::controls

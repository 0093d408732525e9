/*
 * Runs the social-network popup with its friend picker, the finished-request popup and the rating
 * popup on top of a base screen and a plain second overlay. A test pushes an overlay, fetches the
 * live instance from the board with shown(), presses its buttons and checks which path is on top.
 * The plain overlay on top afterwards means that the tested one closed, and closed once. The
 * rating also passes through the stored settings and the native alerts, which are shared objects
 * that outlast a single case, so its test sets the stored values anew for every case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/facebookmanager.h"
#include "game/hudmanager.h"
#include "platform/input/input.h"
#include "platform/native/alerts.h"
#include "qvlib/settings/settingsmanager.h"
#include "platform/runtime/runtime.h"
#include "qvlib/facebook/graph/facebook.h"
#include "support/log_recorder.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/components/component_types.h"
#include "ui/components/popup_fixture.h"
#include "ui/screens/facebook/facebook_screen.h"
#include "ui/screens/overlays/facebook_finished_request_overlay.h"
#include "ui/screens/overlays/facebook_popup_overlay.h"
#include "ui/screens/overlays/rating.h"
#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::overlays {
namespace {

using common::BackButtonManager;
using common::NavControllerV3;
using common::ScreenBoard;
using facebook_popup_overlay::FacebookPopupOverlay;

constexpr const char* basePath = "ui.screens.test.base";
// A plain overlay below the one under test: a second close of one action would remove it too.
constexpr const char* belowPath = "ui.screens.test.below_overlay";

Value colour(int r, int g, int b) { return {{"r", r}, {"g", g}, {"b", b}, {"a", 255}}; }

// The smallest complete popup record; the "type" in it decides what the popup's button leads to.
Value loginPopup() {
    return {{"id", "p1"},
            {"type", "login"},
            {"header", {{"text", "Play with friends"}, {"color", colour(255, 255, 255)}}},
            {"rewardInfo", {{"img", "assets/gfx/hud/shop/loading/shop_gems05.png"}, {"text", "10 gems"}}},
            {"bodyText", "Log in for a reward"}};
}

Value invitePopup() {
    // Starts from the login record and changes its type, so the first popup looks the same and
    // only the picker's data is added. At 5 gems per friend, two of the three friends already
    // reach the maximum of 10.
    Value popup = loginPopup();
    popup["type"] = "invite";
    popup["invitePopup"] = {{"header", {{"text", "Choose friends"}}},
                            {"bodyText", "5 gems per friend"},
                            {"friendList", {{{"id", "1"}, {"name", "Ada"}}, {{"id", "2"}, {"name", "Bert"}}, {{"id", "3"}, {"name", "Cleo"}}}},
                            {"maxAmount", 10},
                            {"amountPerFriend", 5},
                            {"facebookMessage", "Join me"}};
    return popup;
}

class SocialOverlaysTest : public components::PopupTest {
protected:
    // Every path is registered before it is pushed. The base screen settles before the plain
    // overlay goes on it, and the handlers are counted last, so that whatever those two add
    // belongs to the baseline.
    void SetUp() override {
        PopupTest::SetUp();
        support::installSkinImageIndex();
        components::registerComponentTypes();
        game::HudManager::getInstance();
        standin::registerBaseScreen(basePath);
        standin::registerOverlayScreen(belowPath);
        facebook::registerScreen();
        facebook_popup_overlay::registerOverlay();
        facebook_finished_request_overlay::registerOverlay();
        rating::registerOverlay();
        nav().pushScreen(basePath);
        settle();
        nav().pushOverlay(belowPath);
        baseHandlers_ = backKeys().size();
    }
    static NavControllerV3& nav() { return NavControllerV3::getInstance(); }
    static BackButtonManager& backKeys() { return BackButtonManager::getInstance(); }
    // Two fade times and 50 ms to spare, enough for a screen change or for an overlay that closes
    // itself.
    static void settle() { platform::runtime::Runtime::getInstance().advance(2 * ScreenBoard::fadeMs + 50); }
    static std::string top() { return ScreenBoard::getInstance().getTopScreenName(); }
    // Null when the top screen is not an Overlay, so the tests assert the result before using it.
    template <typename Overlay>
    static std::shared_ptr<Overlay> shown() {
        const auto entry = ScreenBoard::getInstance().getTopScreen();
        return entry ? std::dynamic_pointer_cast<Overlay>(entry->instance) : nullptr;
    }
    static void logInWithTheSocialNetwork() {
        auto& client = qvlib::facebook::graph::Facebook::getInstance();
        // The script is set before login(), so that the login has an answer with a token to work
        // with.
        client.setScript(qvlib::facebook::graph::Facebook::Script{.accessToken = "token"});
        client.login();
    }

    // A touch in the middle of the object, through the input.
    static void tap(const platform::display::ObjectPtr& object) {
        // A failed assertion here ends only this helper and not the test that called it; it also
        // requires the helper to return void.
        ASSERT_TRUE(object);
        // The bounds serve directly as touch positions. An object from 100 to 140 across is
        // touched at 120.
        const auto box = object->contentBounds();
        const double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
        auto& input = platform::input::Input::getInstance();
        platform::runtime::Runtime::getInstance().advance(input.holdRemainingMs());  // once the overlay takes touches
        input.touch(1, platform::display::TouchPhase::began, x, y);
        input.touch(1, platform::display::TouchPhase::ended, x, y);
    }

    std::size_t baseHandlers_ = 0;
};

// Each overlay is shown with the data it needs and otherwise closes itself, once, after entering.
TEST_F(SocialOverlaysTest, ShownWithTheirDataElseCloseThemselves) {
    // The cases that do not show either have no data at all or, with "share", a popup type that
    // the overlay does not take.
    const struct Case {
        const char* path;
        Value params;
        bool shows;
    } cases[] = {
        {FacebookPopupOverlay::overlayPath, {{"facebookPopup", loginPopup()}}, true},
        {FacebookPopupOverlay::overlayPath, {{"facebookPopup", invitePopup()}}, true},
        {FacebookPopupOverlay::overlayPath, Value::object(), false},
        {FacebookPopupOverlay::overlayPath, {{"facebookPopup", {{"type", "share"}}}}, false},
        {facebook_finished_request_overlay::FacebookFinishedRequestOverlay::overlayPath,
         {{"facebookPopup", {{"rewardInfo", {{"text", "5 gems"}}}, {"text", "Ada joined"}}}}, true},
        {facebook_finished_request_overlay::FacebookFinishedRequestOverlay::overlayPath, Value::object(), false},
        {rating::overlayPath, {{"actionid", "open_ratings_dialog"}, {"text", {{"ZorvaneRatingText", "Like it?"}}}}, true},
        {rating::overlayPath, Value::object(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.params.dump());
        nav().pushOverlay(c.path, c.params);
        // True for every case, since closing for lack of data happens only after the overlay has
        // entered; settle() gives it the time.
        EXPECT_EQ(top(), c.path);
        settle();
        if (c.shows) {
            EXPECT_EQ(top(), c.path);
            EXPECT_EQ(backKeys().size(), baseHandlers_ + 1);
            // Closes the overlays that had their data, so both kinds of case end in the same state
            // and share the checks below.
            backKeys().onBackKey();
        }
        EXPECT_EQ(top(), belowPath);
        EXPECT_EQ(backKeys().size(), baseHandlers_);
    }
}

// While the button's action runs, neither a second press nor the close button acts; the back
// key still closes, once.
TEST_F(SocialOverlaysTest, TheBusyFlagKeepsASecondPressFromActing) {
    // Done before the popup opens, so that its button needs no login and goes straight on to the
    // screen change.
    logInWithTheSocialNetwork();
    nav().pushOverlay(FacebookPopupOverlay::overlayPath, {{"facebookPopup", loginPopup()}});
    const auto overlay = shown<FacebookPopupOverlay>();
    ASSERT_TRUE(overlay && overlay->rewardPopup());
    const auto popup = overlay->rewardPopup();
    press(popup->button());  // logged in already: the social-network screen opens, fading
    EXPECT_TRUE(overlay->isBusy());
    // Both presses fall in the time when the first action is still running, and the popup has to
    // stay on top.
    press(popup->frame()->closeXButton());
    press(popup->button());
    EXPECT_EQ(top(), FacebookPopupOverlay::overlayPath);
    backKeys().onBackKey();
    EXPECT_EQ(top(), belowPath);
    // Closing the popup does not call off the screen change already under way: once the fade is
    // over, the social-network screen is the latest in the history.
    settle();
    EXPECT_EQ(nav().history().back().name, facebook::screenPath);
}

TEST_F(SocialOverlaysTest, NotBusyTheCloseButtonCloses) {
    nav().pushOverlay(FacebookPopupOverlay::overlayPath, {{"facebookPopup", loginPopup()}});
    const auto overlay = shown<FacebookPopupOverlay>();
    ASSERT_TRUE(overlay && overlay->rewardPopup());
    // The counterpart to the busy case: the same close button acts when no action is running.
    EXPECT_FALSE(overlay->isBusy());
    press(overlay->rewardPopup()->frame()->closeXButton());
    EXPECT_EQ(top(), belowPath);
}

// The frame grows with its content only up to its widest: the reward and text columns stay
// within it, so no text runs under the frame.
TEST_F(SocialOverlaysTest, TheRewardPopupsContentFitsInsideItsFrame) {
    nav().pushOverlay(FacebookPopupOverlay::overlayPath, {{"facebookPopup", loginPopup()}});
    const auto overlay = shown<FacebookPopupOverlay>();
    ASSERT_TRUE(overlay && overlay->rewardPopup());
    const auto frame = overlay->rewardPopup()->frame();
    // The width is multiplied by the content's scale to get the size as drawn. Content 200 wide at
    // scale 1 needs a frame wider than 210.
    const auto content = frame->content();
    ASSERT_TRUE(content);
    // Its width is the content's with the margins that keep the frame's rim off it, not cut to the
    // frame's widest.
    EXPECT_LT(content->width() * content->xScale + 10, frame->size().width);
    EXPECT_LE(frame->size().width, components::popups::CompDynamicDefaultPopup::maxWidth);
}

TEST_F(SocialOverlaysTest, TheFriendPickerInvitesOnlyWithASelection) {
    support::LogRecorder log;
    nav().pushOverlay(FacebookPopupOverlay::overlayPath, {{"facebookPopup", invitePopup()}});
    const auto overlay = shown<FacebookPopupOverlay>();
    ASSERT_TRUE(overlay && overlay->rewardPopup());
    press(overlay->rewardPopup()->button());
    const auto picker = overlay->friendPicker();
    ASSERT_TRUE(picker);
    // Opening the picker ends the button's action. Were the overlay still busy, the ignored tap
    // that follows would prove nothing about the empty selection.
    EXPECT_FALSE(overlay->isBusy());
    tap(picker->inviteButton());
    EXPECT_EQ(top(), FacebookPopupOverlay::overlayPath);

    press(picker->rowButton(0));
    // Rows 0 and 2 leave out the one between them, so the selection need not be a single run.
    press(picker->rowButton(2));
    EXPECT_EQ(picker->getSelectedFriendCount(), 2u);
    // Two friends at 5 gems each make 10.
    EXPECT_DOUBLE_EQ(picker->progress(), 10);
    tap(picker->inviteButton());
    EXPECT_TRUE(log.has("inviting 2 friends"));
    EXPECT_EQ(top(), belowPath);
}

TEST_F(SocialOverlaysTest, TheRewardTextColourFallsBackToTheBackendsName) {
    // With both names present "textColor" wins, "color" is used only without it, and with neither
    // the result is null instead of a made-up colour.
    const Value gold = colour(255, 215, 0);
    const Value green = colour(0, 255, 0);
    EXPECT_EQ(components::facebook::rewardTextColour({{"textColor", gold}, {"color", green}}), gold);
    EXPECT_EQ(components::facebook::rewardTextColour({{"color", green}}), green);
    EXPECT_TRUE(components::facebook::rewardTextColour(Value::object()).is_null());
}

TEST_F(SocialOverlaysTest, TheRatingNoButtonDeclinesAndClosesOnce) {
    nav().pushOverlay(rating::overlayPath, {{"text", {{"ZorvaneRatingText", "Like it?"}, {"ZorvaneRatingNoText", "No"}}}});
    const auto overlay = shown<rating::RatingOverlay>();
    ASSERT_TRUE(overlay && overlay->control());
    EXPECT_TRUE(shows(overlay->control()->getViewObject(), "Like it?"));
    press(overlay->control()->noButton());
    // Shows both that the overlay closed and that it did not take the plain one along.
    EXPECT_EQ(top(), belowPath);
}

// Yes asks the store question; the player's answer there is recorded and closes the overlay with
// a decline, after the accept.
TEST_F(SocialOverlaysTest, TheRatingYesGoesThroughTheStoreQuestion) {
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    auto& alerts = platform::native::Alerts::getInstance();
    // Answer 1 stores 1, answer 2 stores -1 and answer 3 leaves 0. In the last case the stored
    // value is already 1, so no question comes up and the value stays.
    const struct Case {
        double hasRatedBefore;
        int answer;  // 0: no question is shown
        double hasRatedAfter;
    } cases[] = {{0, 1, 1}, {0, 2, -1}, {0, 3, 0}, {1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("answer " + std::to_string(c.answer));
        // Set anew for each case: the 1 stored by the first would otherwise keep the question from
        // appearing in the second.
        settings.setValue("ratings.hasrated", c.hasRatedBefore);
        settings.setValue("ratings.askagain", 0);
        // Made anew for each case, so a decline logged in an earlier one cannot satisfy or spoil
        // the checks of this one.
        support::LogRecorder log;
        nav().pushOverlay(rating::overlayPath,
                          {{"text", {{"ZorvaneRatingText", "Like it?"}, {"ZorvaneRatingOkText", "Yes"},
                                     {"ratingQuestionTitle", "Rate Zorvane"}}}});
        const auto overlay = shown<rating::RatingOverlay>();
        ASSERT_TRUE(overlay && overlay->control());
        press(overlay->control()->yesButton());
        EXPECT_TRUE(log.has("acceptedRating"));
        EXPECT_EQ(top(), rating::overlayPath) << "the popup stays under the store question";
        const auto* question = alerts.oldestOpen();
        // There must be a question exactly when the case has an answer to give.
        ASSERT_EQ(question != nullptr, c.answer != 0);
        if (question) {
            EXPECT_EQ(question->title, "Rate Zorvane");
            alerts.press(question->id, c.answer);
            EXPECT_TRUE(log.has("declinedRating"));
            EXPECT_EQ(top(), belowPath);
        } else {
            // Without a question nothing declines or closes the popup after the accept, so the
            // test closes it with the back key.
            EXPECT_FALSE(log.has("declinedRating"));
            backKeys().onBackKey();
        }
        EXPECT_EQ(settings.getValue("ratings.hasrated", 0), c.hasRatedAfter);
    }
}

}  // namespace
}  // namespace ui::screens::overlays

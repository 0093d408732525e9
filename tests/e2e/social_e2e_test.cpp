// The social screen and the rating question in the synced game, in this process on the virtual
// clock against the local backend: a finished friend request claimed from the social screen
// puts its reward on the player's record on both sides and leaves the list; the backend's
// "open_ratings_dialog" shows the rating popup, whose yes leads to the store question, and its
// "No thanks" declines for good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/usermanager.h"
#include "platform/native/alerts.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/server.h"
#include "support/home_screen_test.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/screens/facebook/facebook_screen.h"
#include "ui/screens/overlays/rating.h"

namespace {

using Json = nlohmann::json;
using support::pumpUntil;
using ui::common::ScreenBoard;

class SocialE2eTest : public support::HomeScreenTest {
protected:
    static std::string top() { return ScreenBoard::getInstance().getTopScreenName(); }
    // The paths and the event data of the commands the backend received.
    std::vector<std::pair<std::string, Json>> received() {
        std::vector<std::pair<std::string, Json>> commands;
        const Json state = backend_.control("state");
        for (const Json& command : state["received"]) {
            const Json& params = command["params"];
            const Json data = params.is_object() && params.contains("data") && params["data"].is_string()
                                  ? Json::parse(params["data"].get<std::string>(), nullptr, false)
                                  : Json();
            commands.push_back({command["path"], data});
        }
        return commands;
    }
};

TEST_F(SocialE2eTest, AClaimedRequestPutsItsRewardOnTheRecordAndLeavesTheList) {
    ui::common::NavControllerV3::getInstance().pushScreen(ui::screens::facebook::screenPath);
    std::shared_ptr<ui::screens::facebook::FacebookScreen> screen;
    ASSERT_TRUE(pumpUntil(
        [&] {
            const auto entry = ScreenBoard::getInstance().getTopScreen();
            screen = entry ? std::dynamic_pointer_cast<ui::screens::facebook::FacebookScreen>(entry->instance) : nullptr;
            return screen && screen->controller() && screen->controller()->entries().size() == 3 &&
                   !screen->controller()->isBusy();
        },
        180000))
        << top();
    const auto control = screen->controller();
    const auto ada = control->entries().front();
    ASSERT_EQ(ada->rewardId(), "req_ada");
    EXPECT_FALSE(control->entries()[1]->showsAcceptButton()) << "Bert's request is still pending";

    auto& user = game::UserManager::getInstance();
    const double coins = user.getCoins().get<double>();
    tapOn(ada->acceptButton()->getViewObject());
    ASSERT_TRUE(pumpUntil([&] { return control->entries().size() == 2 && !control->isBusy(); }, 180000));
    EXPECT_DOUBLE_EQ(user.getCoins().get<double>(), coins + 250);

    const Json state = backend_.control("state");
    ASSERT_EQ(state["accounts"].size(), 1u);
    const Json& account = state["accounts"].begin().value();
    EXPECT_DOUBLE_EQ(account["coins"].get<double>(), coins + 250);
    for (const Json& request : account["socialRequests"]) EXPECT_NE(request["id"], "req_ada");

    // A second claim of the same request is an unknown one: the screen lives on and its wait ends.
    server::ServerInterface::getInstance().sendFacebookGetReward("", "req_ada");
    ASSERT_TRUE(pumpUntil([&] { return !control->isBusy(); }));
    EXPECT_DOUBLE_EQ(user.getCoins().get<double>(), coins + 250);
    EXPECT_EQ(top(), ui::screens::facebook::screenPath);
}

TEST_F(SocialE2eTest, TheBackendsRatingActionAsksAndNoThanksDeclinesForGood) {
    backend_.control("config", {{"promoActions",
                                 Json::array({{{"actionid", "open_ratings_dialog"},
                                               {"text",
                                                {{"ZorvaneRatingText", "Do you like it?"},
                                                 {"ZorvaneRatingOkText", "Yes"},
                                                 {"ZorvaneRatingNoText", "Not now"}}}}})}});
    // Any answer carries the configured actions.
    server::ServerInterface::getInstance().sendTrackingEvent("probe", Json::object());
    ASSERT_TRUE(pumpUntil([] { return top() == ui::screens::overlays::rating::overlayPath; })) << top();
    const auto entry = ScreenBoard::getInstance().getTopScreen();
    const auto overlay = std::dynamic_pointer_cast<ui::screens::overlays::rating::RatingOverlay>(entry->instance);
    ASSERT_TRUE(overlay && overlay->control());
    platform::runtime::Runtime::getInstance().advance(2 * ScreenBoard::fadeMs + 20);
    tapOn(overlay->control()->yesButton()->getViewObject());

    auto& alerts = platform::native::Alerts::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return alerts.oldestOpen() != nullptr; }));
    alerts.press(alerts.oldestOpen()->id, 2);
    ASSERT_TRUE(pumpUntil([] { return top() != ui::screens::overlays::rating::overlayPath; })) << top();
    EXPECT_EQ(qvlib::settings::SettingsManager::getInstance().getValue("ratings.hasrated", 0), -1);

    std::vector<std::string> actions;
    ASSERT_TRUE(pumpUntil([&] {
        actions.clear();
        for (const auto& [path, data] : received())
            if (path == "user/me/trackevent/app_rating") actions.push_back(data.value("action", ""));
        return actions.size() >= 2;
    }));
    EXPECT_EQ(actions, (std::vector<std::string>{"acceptedRating", "declinedRating"}));
}

}  // namespace

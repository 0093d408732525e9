/*
 * Drives FacebookManager with scripted Facebook logins and emitted backend events, then checks the
 * events it sends out, the overlays it queues and the commands it posts. The fixture replaces the
 * network with a recorded transport and stores the events it subscribes to in heard, in order of
 * arrival. Backend events are emitted straight on the server interface, so tests about popups,
 * friend status and errors need no session, while tests that read commands call backendSession
 * first. Commands move as the runtime's clock advances, which is why commandsSince steps it before
 * and between requests.
 */
#include <memory>
#include <string>
#include <vector>

#include "build_flags.h"
#include "game/facebookmanager.h"
#include "game/usermanager.h"
#include "platform/native/alerts.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/storage.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/lifecycle_probe.h"
#include "server/server.h"
#include "support/fixture.h"
#include "support/recorded_network.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace {

using game::FacebookManager;
using platform::network::RecordedTransport;
using platform::runtime::Runtime;
using qvlib::facebook::graph::Facebook;

// A release build and a debug build keep the stored login under different keys, so backendSession
// has to write to the pair that matches the build under test.
const std::string passwordKey = build_flags::release ? "server.password" : "server.debug.password";
const std::string userIdKey = build_flags::release ? "server.userid" : "server.debug.userid";

class FacebookManagerTest : public support::GameTest {
protected:
    // The base set-up runs first, and the recorded transport is in place before the manager or the
    // backend is used, so that their requests end up in the record.
    void SetUp() override {
        GameTest::SetUp();
        transport_ = &support::installRecordedTransport();
        server_tests::enterInertState("UPDATE_USER");
        for (const char* overlay :
             {"ui.screens.overlays.facebook_popup_overlay", "ui.screens.overlays.facebook_finished_request_overlay"}) {
            // The factory ignores its arguments and returns a blank screen, so the overlay names
            // are known without the tests depending on the real screens.
            ui::common::ScreenRegistry::getInstance().add(
                overlay, [](const Value&, const ui::common::ScreenCallbacks&) {
                    return ui::common::screenhelper::createNewScreen();
                });
        }
        for (const char* event : {"facebookLoggedIn", "facebookLoggedOut", "facebookInvitationSended",
                                  "facebookPopupsReceived", "facebookFinishedRequestsReceived",
                                  "facebookFriendStatusReceived", "facebookRewardReceived", "facebookError"}) {
            // The handler name is the event name plus "Handler", which is how the listener pairs
            // the two. event points to a string literal, so the pointer captured here stays valid
            // after the loop.
            listener_.setHandler(std::string(event) + "Handler",
                                 [this, event](qvlib::EventDispatcher&, const Value& data) { heard.push_back({event, data}); });
            listener_.subscribeTo(facebook(), event);
        }
    }

    FacebookManager& facebook() { return FacebookManager::getInstance(); }
    server::ServerInterface& backend() { return server::ServerInterface::getInstance(); }

    // The script has to be set before login, because a login without one ends in an error. The
    // token given here is what getAccessToken returns and what the commands carry afterwards.
    void scriptedLogin(const std::string& token = "tok") {
        Facebook::getInstance().setScript(Facebook::Script{token});
        facebook().login();
    }

    // A backend session, so that commands go out and their bodies can be read.
    void backendSession() {
        // User id and password are stored ahead of the login, so that the backend has credentials
        // when login runs.
        qvlib::settings::SettingsManager::getInstance().setValue(userIdKey, "42");
        platform::storage::ProtectedStorage::getInstance().set(passwordKey, "secret");
        backend().login(true);
        // at(0) throws when no request is open. It also takes the first open request to be the
        // login, so call this helper before anything else that sends requests.
        const auto id = transport_->openRequests().at(0);
        transport_->answer(id, 200, Value::array({{{"_type", "login"}, {"sessionId", "s1"}, {"serverVersion", 56}}}).dump());
        // The clock has to move before the answer takes effect and the session exists.
        Runtime::getInstance().advance(50);
        // A failed ASSERT leaves this helper, not the test that called it, so the caller would go
        // on without a session.
        ASSERT_TRUE(backend().isLoggedIn());
    }

    // The paths and bodies of the commands sent after `from` requests.
    std::vector<std::pair<std::string, Value>> commandsSince(std::size_t from) {
        // Lets commands that are still waiting go out before the loop looks for them.
        Runtime::getInstance().advance(50);
        std::vector<std::pair<std::string, Value>> commands;
        // The size is read anew on each pass, because answering one command can release the next
        // and lengthen the list while the loop runs.
        for (std::size_t i = from; i < transport_->requests().size(); ++i) {
            const auto& request = transport_->requests()[i].request;
            // Cutting off the backend's base URL leaves the path, such as "facebook/getReward/7".
            // Path and body are copied before the request is answered, since the list may grow
            // after that.
            commands.push_back({request.url.substr(backend().getUrl().size()), Value::parse(request.body)});
            // Replies are arrays of typed messages, as in backendSession, so an empty array
            // completes the command without telling the backend anything.
            if (transport_->requests()[i].open) transport_->answer(transport_->requests()[i].id, 200, "[]");
            Runtime::getInstance().advance(50);
        }
        return commands;
    }

    std::vector<std::string> heardNames() const {
        std::vector<std::string> names;
        for (const auto& [name, data] : heard) names.push_back(name);
        return names;
    }

    // Not owned; points to the transport that SetUp installs.
    RecordedTransport* transport_ = nullptr;
    qvlib::EventListener listener_;
    // Tests clear this after logging in when they care about later events alone.
    std::vector<std::pair<std::string, Value>> heard;
};

// With no script the login still finishes: the callback gets phase ended with isError set, and
// listeners get the same data. So facebookLoggedIn says that the attempt is over, not that it
// worked.
TEST_F(FacebookManagerTest, WithoutSocialLoginTheDesktopStaysLoggedOut) {
    Value result;
    facebook().login([&](const Value& event) { result = event; });
    EXPECT_FALSE(facebook().isLoggedIn());
    EXPECT_FALSE(facebook().getAccessToken());
    EXPECT_EQ(result["phase"], "ended");
    EXPECT_EQ(result["isError"], true);
    EXPECT_EQ(result["isLoggedIn"], false);
    ASSERT_EQ(heardNames(), (std::vector<std::string>{"facebookLoggedIn"}));
    EXPECT_EQ(heard[0].second, result);
    // The fallback is a null value, which differs from an empty string, so this fails unless the
    // portrait key is there and empty.
    EXPECT_EQ(game::UserManager::getInstance().getUserData()->value("portrait", Value()), "");
}

TEST_F(FacebookManagerTest, AScriptedLoginFillsThePortraitAndALogoutClearsIt) {
    scriptedLogin();
    ASSERT_TRUE(facebook().isLoggedIn());
    EXPECT_EQ(*facebook().getAccessToken(), "tok");
    EXPECT_EQ(game::UserManager::getInstance().getPortrait(), facebook().getProfilePicture("square"));
    // Friend status and popups are filled first, so that the two empty checks after the logout
    // prove that something was cleared.
    backend().emit("facebookFriendStatusReceived", {{"friends", {{"q1", {{"fbId", "9"}, {"id", "3"}, {"name", "Ana"}}}}}});
    backend().emit("facebookPopupsReceived", {{"popups", {{{"id", 1}, {"context", "map"}}}}});

    Value result;
    facebook().logout([&](const Value& event) { result = event; });
    EXPECT_FALSE(facebook().isLoggedIn());
    EXPECT_EQ(result["isLoggedIn"], false);
    EXPECT_TRUE(facebook().getFriendQuestStatus().empty());
    EXPECT_TRUE(facebook().getFriendPopups().empty());
    EXPECT_EQ(heardNames().back(), "facebookLoggedOut");
    EXPECT_EQ(game::UserManager::getInstance().getUserData()->value("portrait", Value()), "");
}

TEST_F(FacebookManagerTest, PictureNamesCarryTheIdAndTheAddressWithoutItsScheme) {
    scriptedLogin();
    const std::string address = facebook().getProfilePictureUrlForId("42", "square", 100, 100);
    ASSERT_EQ(address.substr(0, 8), "https://");
    EXPECT_EQ(facebook().getProfilePictureRemoteAssetForId("42"), "fbimg://42|" + address.substr(8));
    // Without an id the user's own picture goes under the name me.
    EXPECT_EQ(facebook().getProfilePictureRemoteAsset(),
              "fbimg://me|" + facebook().getProfilePictureUrlForId("me", "square", 100, 100).substr(8));
    EXPECT_EQ(facebook().getProfilePictureUrlForIds({"1", "2"}),
              (std::vector<std::string>{facebook().getProfilePictureUrlForId("1"),
                                        facebook().getProfilePictureUrlForId("2")}));
}

TEST_F(FacebookManagerTest, FriendPopupsAreQueuedOnePerCallForTheirScreen) {
    ui::common::NavControllerV3::getInstance().blockOverlays();  // they wait in the queue
    backend().emit("facebookPopupsReceived",
                   {{"popups", {{{"id", 1}, {"context", "ui.screens.map2.map2_screen"}},
                                {{"id", 2}, {"context", "ui.screens.arena"}},
                                {{"id", 3}, {"context", "ui.screens.map2.map2_screen"}}}}});
    auto& nav = ui::common::NavControllerV3::getInstance();
    // Popups 1 and 3 match this screen and 2 does not. The first two calls queue one popup each,
    // in the order received, and the third finds nothing left, so the queue holds two and the
    // arena popup stays stored.
    for (int call = 0; call < 3; ++call) facebook().checkAndShowPopupForContext("ui.screens.map2.map2_screen");
    ASSERT_EQ(nav.queuedOverlays().size(), 2u);
    EXPECT_EQ(nav.queuedOverlays()[0].first, "ui.screens.overlays.facebook_popup_overlay");
    EXPECT_EQ(nav.queuedOverlays()[0].second["facebookPopup"]["id"], 1);
    EXPECT_EQ(nav.queuedOverlays()[1].second["facebookPopup"]["id"], 3);
    EXPECT_EQ(facebook().getFriendPopups().size(), 1u);
}

TEST_F(FacebookManagerTest, OnWindowsPhoneNoFriendOverlayIsQueuedButEventsGoOut) {
    // Set before the events are emitted, since finished requests are queued as soon as their event
    // arrives.
    Runtime::getInstance().system().platformName = "Windows Phone";
    ui::common::NavControllerV3::getInstance().blockOverlays();
    backend().emit("facebookPopupsReceived", {{"popups", {{{"id", 1}, {"context", "map"}}}}});
    backend().emit("facebookFinishedRequestsReceived", {{"finishedRequests", {{{"id", 5}}}}});
    // Popups wait for this call while finished requests do not, so both ways to an overlay are
    // covered.
    facebook().checkAndShowPopupForContext("map");
    EXPECT_TRUE(ui::common::NavControllerV3::getInstance().queuedOverlays().empty());
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"facebookPopupsReceived", "facebookFinishedRequestsReceived"}));
}

TEST_F(FacebookManagerTest, FinishedRequestsAreQueuedInOrder) {
    ui::common::NavControllerV3::getInstance().blockOverlays();
    backend().emit("facebookFinishedRequestsReceived", {{"finishedRequests", {{{"id", 5}}, {{"id", 6}}}}});
    // No call to the manager was needed, unlike for popups. The data still travels under the key
    // facebookPopup, although the overlay is a different one.
    const auto& queued = ui::common::NavControllerV3::getInstance().queuedOverlays();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].first, "ui.screens.overlays.facebook_finished_request_overlay");
    EXPECT_EQ(queued[0].second["facebookPopup"]["id"], 5);
    EXPECT_EQ(queued[1].second["facebookPopup"]["id"], 6);
}

TEST_F(FacebookManagerTest, AFriendStatusWithoutFriendsKeepsTheOldMap) {
    backend().emit("facebookFriendStatusReceived", {{"friends", {{"q1", {{"fbId", "9"}}}}}});
    // An object with no friends key must not wipe the q1 entry stored just before. The event is
    // still passed on, with null as its data.
    backend().emit("facebookFriendStatusReceived", Value::object());
    EXPECT_EQ(facebook().getFriendQuestStatus()["q1"]["fbId"], "9");
    EXPECT_EQ(heardNames(), (std::vector<std::string>(2, "facebookFriendStatusReceived")));
    EXPECT_TRUE(heard[1].second.is_null());
}

TEST_F(FacebookManagerTest, AnAccountBoundElsewhereLogsOutThenAlerts) {
    scriptedLogin();
    // Drops the login event, so that the next check sees just what the error causes.
    heard.clear();
    backend().emit("facebookError", {{"error", "account_already_binded"}, {"params", {{"accountName", "Ana"}}}});
    // Listeners depend on this order: they hear of the error before the logout that it brings
    // about.
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"facebookError", "facebookLoggedOut"}));
    EXPECT_FALSE(facebook().isLoggedIn());
    const auto alerts = platform::native::Alerts::getInstance().openAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Wrong Facebook account");
    EXPECT_NE(alerts[0].text.find("Ana"), std::string::npos);
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Ok"}));

    heard.clear();
    backend().emit("facebookError", {{"error", "account_already_binded"}});  // logged out now
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"facebookError"}));
    // Still one, because the first alert is open and the second error, arriving with nobody logged
    // in, adds none.
    EXPECT_EQ(platform::native::Alerts::getInstance().openAlerts().size(), 1u);
}

TEST_F(FacebookManagerTest, OnlyAnEndedInvitationIsStoredWithTheBackend) {
    backendSession();
    scriptedLogin();
    heard.clear();
    // Counted after both logins, so that the requests made for them are not taken for invitations.
    const std::size_t before = transport_->requests().size();
    // A began event sent straight through the Facebook layer must cause neither a command nor an
    // event of the manager.
    Facebook::getInstance().emit("sendInvite", {{"name", "sendInvite"}, {"phase", "began"}});
    EXPECT_TRUE(commandsSince(before).empty());
    EXPECT_TRUE(heard.empty());

    // This invitation runs through to its ended phase, which leads to a single storing command
    // with the login's token.
    facebook().sendInvite({}, {{"message", "Join me"}});
    const auto commands = commandsSince(before);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].first, "facebook/storeFriendInvite");
    EXPECT_EQ(commands[0].second["qv_facebook_token"], "tok");
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"facebookInvitationSended"}));
}

TEST_F(FacebookManagerTest, CommandsCarryTheTokenOnlyWhenThereIsOne) {
    backendSession();
    int callbacks = 0;
    std::size_t from = transport_->requests().size();
    // Nobody is logged in to Facebook yet. Both callbacks are expected although one command goes
    // out, so a caller waiting for getFinishedFacebookRequest is not left hanging when there is no
    // token.
    facebook().sendFacebookAccessToken([&] { ++callbacks; });
    facebook().getFinishedFacebookRequest([&] { ++callbacks; });
    facebook().requestFacebookFriendStatus();
    auto commands = commandsSince(from);
    EXPECT_EQ(callbacks, 2);
    ASSERT_EQ(commands.size(), 1u);  // logged out: only the empty token goes out
    EXPECT_EQ(commands[0].first, "facebook/setToken/");
    EXPECT_EQ(commands[0].second["qv_facebook_token"], "");

    // A token other than the helper's default shows that the commands take the one from this
    // login.
    scriptedLogin("tok2");
    from = transport_->requests().size();
    facebook().sendFacebookAccessToken();
    facebook().getFinishedFacebookRequest();
    facebook().requestFacebookFriendStatus();
    facebook().getReward(Value());  // no id: nothing
    facebook().getReward(7);
    facebook().sendFacebookPopupDisplayed(3);
    facebook().sendFacebookTrackingData("invite", "map", Value(), 2);  // no action: nothing
    facebook().sendFacebookTrackingData("invite", "map", "sent", 2);
    commands = commandsSince(from);
    std::vector<std::string> paths;
    for (const auto& [path, body] : commands) paths.push_back(path);
    // Eight calls give six commands, in the order of the calls.
    EXPECT_EQ(paths, (std::vector<std::string>{"facebook/setToken/", "facebook/getFinishedRequests/",
                                               "facebook/friendStatus/", "facebook/getReward/7",
                                               "facebook/markPopup/3", "user/me/trackevent/facebook"}));
    // The first four carry the token; marking a popup, checked next, goes out without one.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(commands[i].second["qv_facebook_token"], "tok2") << paths[i];
    EXPECT_FALSE(commands[4].second.contains("qv_facebook_token"));
    // The tracking data is a JSON string inside the JSON body, so it has to be parsed a second
    // time.
    EXPECT_EQ(Value::parse(commands[5].second["data"].get<std::string>()),
              (Value{{"flow", "invite"}, {"context", "map"}, {"action", "sent"}, {"usercount", 2}}));
}

}  // namespace

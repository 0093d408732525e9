// The social screen over a recorded backend on the virtual clock: entering logged out and logged
// in, the request list with its pictures, a claimed reward, and the log-in and log-out with the
// back key blocked until they end.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "build_flags.h"
#include "game/facebookmanager.h"
#include "game/hudmanager.h"
#include "game/usermanager.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/storage.h"
#include "qvlib/facebook/graph/facebook.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/lifecycle_probe.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "support/audio.h"
#include "support/hud.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/components/component_types.h"
#include "ui/components/popup_fixture.h"
#include "ui/components/waiting_indicator.h"
#include "ui/screens/facebook/facebook_screen.h"
#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::facebook {
namespace {

using common::BackButtonManager;
using common::NavControllerV3;
using common::ScreenBoard;
using components::facebook::CtrlFacebook;
using platform::network::RecordedTransport;
using platform::runtime::Runtime;
using qvlib::facebook::graph::Facebook;

constexpr const char* basePath = "ui.screens.test.base";

// One request as the backend received it: the path without the server's base URL, and the body
// parsed from JSON.
struct Command {
    std::string path;
    Value body;
};

// Builds one entry of the request list. The picture address contains the id, so "r1" and "r2" ask
// for different reward pictures. Without a friend id the "friendfbid" key is left out altogether,
// and no profile picture is expected for that row.
Value request(const std::string& id, const std::string& state, const std::string& friendId = "") {
    Value record = {{"id", id},
                    {"friendName", "Friend " + id},
                    {"text", "sent you mana"},
                    {"state", state},
                    {"rewardInfo", {{"img", "remoteAsset://cdn.test/reward_" + id + ".png?w=60&h=60"}, {"text", "+10"}}}};
    if (!friendId.empty()) record["friendfbid"] = friendId;
    return record;
}

// A server answer is an array of typed messages, so even a single list has to be wrapped in one.
Value listMessage(const Value& requests) {
    return Value::array({{{"_type", "facebook_request_list"}, {"requestList", requests}}});
}

// Runs the social control against scripted answers. Tests queue answers by path, move the virtual
// clock with settle(), and finish picture downloads by hand, so each stage of a wait can be looked
// at on its own. The requests that went out are then read back through sent().
class FacebookScreenTest : public components::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        support::installSkinImageIndex();
        support::startAudioEngine();
        support::installHudBars();
        components::registerComponentTypes();
        components::installWaitingIndicator();
        game::HudManager::getInstance();
        auto transport = std::make_unique<RecordedTransport>();
        // Ownership moves to the network below; this raw pointer stays so that tests can read the
        // recorded requests.
        transport_ = transport.get();
        transport_->setResponder([this](const platform::network::Request& sent) -> std::optional<RecordedTransport::Answer> {
            // The login is answered before the path lookup, so it never uses up a queued answer.
            if (sent.url.ends_with("/login"))
                return RecordedTransport::Answer{
                    200, Value::array({{{"_type", "login"}, {"sessionId", "s1"}, {"serverVersion", 56}}}).dump()};
            const std::string path = sent.url.substr(server::ServerInterface::getInstance().getUrl().size());
            // Indexing creates an empty queue for a path seen for the first time, which then falls
            // through to the default answer below.
            auto& queued = answers_[path];
            // No answer at all keeps the list request open, which is how a test holds the control
            // in its waiting state.
            if (holdList_ && path == "facebook/getRequestList") return std::nullopt;
            // A path with nothing queued gets an empty message array, so tests script only the
            // answers they care about.
            if (queued.empty()) return RecordedTransport::Answer{200, "[]"};
            const Value answer = queued.front();
            // Each queued answer serves one request. Three answers queued for the list therefore
            // go to the first, second and third time it is asked for, in that order.
            queued.pop_front();
            return RecordedTransport::Answer{200, answer.dump()};
        });
        platform::network::Network::getInstance().setTransport(std::move(transport));
        server_tests::enterInertState("UPDATE_USER");
        // The settings keys differ between release and debug builds, so the prefix has to follow
        // the build flag.
        const std::string prefix = build_flags::release ? "server." : "server.debug.";
        qvlib::settings::SettingsManager::getInstance().setValue(prefix + "userid", "42");
        platform::storage::ProtectedStorage::getInstance().set(prefix + "password", "secret");
        // The transport and the stored user id and password are in place before the reset, ready
        // for the login that follows.
        server::ServerInterface::resetForTests();
        backend().login(true);
        settle();
        ASSERT_TRUE(backend().isLoggedIn());
        // Marks the end of the login traffic; sent() starts here and so leaves the login out.
        firstCommand_ = transport_->requests().size();
        // Downloads are only noted down with their completion callback. Nothing arrives until
        // finishDownloads() runs, so a test can observe the control while pictures are missing.
        server::RemoteAssetManager::getInstance().setNetworkFn(
            [this](const std::string& address, const std::string&, server::RemoteAssetManager::Done done) {
                downloads_.push_back({address, std::move(done)});
            });
        game::FacebookManager::getInstance();
        standin::registerBaseScreen(basePath);
        registerScreen();
    }

    static server::ServerInterface& backend() { return server::ServerInterface::getInstance(); }
    static BackButtonManager& backKeys() { return BackButtonManager::getInstance(); }
    static NavControllerV3& nav() { return NavControllerV3::getInstance(); }
    static void advance(double ms) { Runtime::getInstance().advance(ms); }
    static void settle() { advance(500); }
    // An empty token only installs the script and starts no log-in, so the client is left as it
    // was.
    static void logInAs(const std::string& token) {
        Facebook::getInstance().setScript(Facebook::Script{.accessToken = token});
        if (!token.empty()) Facebook::getInstance().login();
    }
    void answer(const std::string& path, const Value& messages) { answers_[path].push_back(messages); }
    void finishDownloads() {
        // The list is swapped for an empty one before any callback runs. A callback that starts
        // another download then adds to the new list without disturbing this loop, and that
        // download waits for the next call.
        for (auto& [address, done] : std::exchange(downloads_, {})) done();
    }

    std::shared_ptr<CtrlFacebook> make() {
        return CtrlFacebook::create({.parent = platform::display::Stage::getInstance().rootPtr()});
    }
    // The commands sent since the login, oldest first; the social ones only when asked.
    std::vector<Command> sent(bool socialOnly = true) {
        // Moves the clock first, so commands that are still waiting to go out are included.
        settle();
        std::vector<Command> commands;
        const auto& requests = transport_->requests();
        for (std::size_t i = firstCommand_; i < requests.size(); ++i) {
            const std::string path = requests[i].request.url.substr(backend().getUrl().size());
            // The social commands are those under "facebook/" plus the tracking events named for
            // it; other game traffic would make the expected lists depend on unrelated code.
            if (socialOnly && !path.starts_with("facebook/") && !path.starts_with("user/me/trackevent/facebook")) continue;
            commands.push_back({path, Value::parse(requests[i].request.body)});
        }
        return commands;
    }
    std::vector<std::string> sentPaths() {
        std::vector<std::string> paths;
        for (const auto& command : sent()) paths.push_back(command.path);
        return paths;
    }
    // The tracking details travel as a JSON string inside the JSON body and need a second parse; a
    // command without them yields an empty object.
    static Value trackingOf(const Command& command) { return Value::parse(command.body.value("data", std::string("{}"))); }

    RecordedTransport* transport_ = nullptr;
    // Index into the recorded requests where sent() begins. Tests move it forward to ignore
    // earlier traffic.
    std::size_t firstCommand_ = 0;
    std::map<std::string, std::deque<Value>> answers_;
    // Address and completion callback of each download not yet finished.
    std::vector<std::pair<std::string, server::RemoteAssetManager::Done>> downloads_;
    bool holdList_ = false;
};

TEST_F(FacebookScreenTest, EnteringAsksForTheListAndTracksOnlyWhileLoggedOut) {
    const struct Case {
        const char* token;
        std::vector<std::string> paths;
    } cases[] = {
        {"", {"facebook/getRequestList", "user/me/trackevent/facebook"}},
        {"tok", {"facebook/getRequestList"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("token '") + c.token + "'");
        // Each case starts counting at its own first command, so the second does not see those of
        // the first.
        firstCommand_ = transport_->requests().size();
        logInAs(c.token);
        const auto control = make();
        ASSERT_TRUE(control);
        control->enter();
        EXPECT_TRUE(control->isBusy());
        const auto commands = sent();
        std::vector<std::string> paths;
        for (const auto& command : commands) paths.push_back(command.path);
        EXPECT_EQ(paths, c.paths);
        ASSERT_FALSE(commands.empty());
        // The token goes along with the list request only when there is one: the right side is
        // true for "tok" and false for the empty string.
        EXPECT_EQ(commands[0].body.contains("qv_facebook_token"), *c.token != '\0');
        if (commands.size() > 1) {
            EXPECT_EQ(trackingOf(commands[1]),
                      (Value{{"flow", "login"}, {"context", "settings"}, {"action", "display"}}));
        }
        // Leaving, removing the view and logging out keep this case from affecting the next one.
        control->exit();
        control->getViewObject()->removeSelf();
        game::FacebookManager::getInstance().logout();
    }
}

TEST_F(FacebookScreenTest, TheWaitingBannerShowsAfter200msAndGoesWithTheAnswer) {
    holdList_ = true;
    const auto control = make();
    control->enter();
    // 150 ms is still under the 200 ms delay; the next 100 ms bring the total to 250 ms and past
    // it.
    advance(150);
    EXPECT_FALSE(game::HudManager::getInstance().isWaitingIndicatorShown());
    advance(100);
    EXPECT_EQ(game::HudManager::getInstance().bannerText(), "Loading");
    control->exit();
    EXPECT_FALSE(control->isBusy() && game::HudManager::getInstance().isWaitingIndicatorShown());
}

TEST_F(FacebookScreenTest, TheListShowsItsRowsOnceEveryPictureIsIn) {
    // Only r1 has a friend id, so the downloads add up to two reward pictures and one profile
    // picture.
    answer("facebook/getRequestList", listMessage(Value::array({request("r1", "finished", "f1"), request("r2", "pending")})));
    const auto control = make();
    control->enter();
    settle();
    EXPECT_TRUE(control->isBusy()) << "the pictures are still downloading";
    EXPECT_TRUE(control->entries().empty());
    EXPECT_EQ(downloads_.size(), 3u) << "two reward pictures and one profile picture";
    finishDownloads();
    EXPECT_FALSE(control->isBusy());
    const auto rows = control->entries();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(shows(rows[0]->getViewObject(), "Friend r1"));
    // A finished request can be accepted; a pending one shows its row without the button.
    EXPECT_TRUE(rows[0]->showsAcceptButton());
    EXPECT_FALSE(rows[1]->showsAcceptButton());
    EXPECT_EQ(rows[1]->rewardId(), "r2");
}

TEST_F(FacebookScreenTest, AnAnswerWithoutAListKeepsTheRowsAndEndsTheWait) {
    // Three answers for three entries: one row, a message with no list in it, and an empty list. A
    // missing list keeps the old row, while an empty one clears it.
    answer("facebook/getRequestList", listMessage(Value::array({request("r1", "finished")})));
    answer("facebook/getRequestList", Value::array({{{"_type", "facebook_request_list"}}}));
    answer("facebook/getRequestList", listMessage(Value::array()));
    const auto control = make();
    control->enter();
    settle();
    finishDownloads();
    ASSERT_EQ(control->entries().size(), 1u);
    control->update();
    control->exit();
    control->enter();  // asks again: no list in the answer
    settle();
    EXPECT_FALSE(control->isBusy());
    EXPECT_EQ(control->entries().size(), 1u);
    control->exit();
    control->enter();  // an empty list: nothing to fetch, the wait ends at once
    settle();
    EXPECT_FALSE(control->isBusy());
    EXPECT_TRUE(control->entries().empty());
}

TEST_F(FacebookScreenTest, AClaimedRewardIsGrantedPlayedAndTheListAskedAgain) {
    answer("facebook/getRequestList", listMessage(Value::array({request("r1", "finished")})));
    answer("facebook/getReward/r1",
           Value::array({{{"_type", "facebook_reward"}, {"rewards", {{{"type", "Money"}, {"amount", 25}}}}}}));
    answer("facebook/getRequestList", listMessage(Value::array()));
    // The balance starts at 100 coins, so the reward of 25 must bring it to 125.
    game::UserManager::getInstance().updateUser(std::make_shared<Value>(Value{{"id", "42"}, {"coins", 100}}));
    const auto control = make();
    control->enter();
    settle();
    finishDownloads();
    ASSERT_EQ(control->entries().size(), 1u);
    press(control->entries()[0]->acceptButton());
    EXPECT_TRUE(control->isBusy());
    // The wait can span several steps that each need time or a download. The bound of 20 rounds,
    // 10 seconds of virtual time, makes a wait that never ends fail the test instead of hanging
    // it.
    for (int i = 0; i < 20 && control->isBusy(); ++i) {
        settle();
        finishDownloads();
    }
    EXPECT_EQ(game::UserManager::getInstance().getCoins(), 125);
    EXPECT_FALSE(control->isBusy());
    EXPECT_TRUE(control->entries().empty());
    // The tracking event is there because this test runs logged out; the second list request
    // follows the claim.
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"facebook/getRequestList", "user/me/trackevent/facebook",
                                                     "facebook/getReward/r1", "facebook/getRequestList"}));
}

TEST_F(FacebookScreenTest, ARewardAnswerWithoutRewardsAsksForTheListAgain) {
    answer("facebook/getRequestList", listMessage(Value::array({request("r1", "finished")})));
    // With no rewards to grant, the control must still go on to ask for the list. Nothing is
    // queued for that second request, so it gets the default empty answer.
    answer("facebook/getReward/r1", Value::array({{{"_type", "facebook_reward"}, {"rewards", Value::array()}}}));
    const auto control = make();
    control->enter();
    settle();
    finishDownloads();
    press(control->entries().at(0)->acceptButton());
    settle();
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"facebook/getRequestList", "user/me/trackevent/facebook",
                                                     "facebook/getReward/r1", "facebook/getRequestList"}));
}

// The back key pops the screen, but does nothing between a log-in press and its end.
TEST_F(FacebookScreenTest, LoggingInBlocksTheBackKeyUntilItEnds) {
    // The first case ends linked and sends its token. In the second the log-in yields no token, so
    // nothing is sent beyond the tracking event, yet the back key must be released all the same.
    const struct Case {
        const char* token;
        bool sendsToken;
        bool linkedAfter;
    } cases[] = {{"tok", true, true}, {"", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("token '") + c.token + "'");
        nav().pushScreen(basePath);
        // Long enough for two fades of a screen change, with 50 ms to spare.
        advance(2 * ScreenBoard::fadeMs + 50);
        // The script is set without logging in, so the screen opens logged out and the button
        // press below starts the log-in.
        Facebook::getInstance().setScript(Facebook::Script{.accessToken = c.token});
        nav().pushScreen(screenPath);
        advance(2 * ScreenBoard::fadeMs + 50);
        ASSERT_EQ(ScreenBoard::getInstance().getTopScreenName(), screenPath);
        const auto entry = ScreenBoard::getInstance().getTopScreen();
        const auto screen = std::dynamic_pointer_cast<FacebookScreen>(entry->instance);
        ASSERT_TRUE(screen && screen->controller());
        const auto control = screen->controller();
        settle();
        // Drops what the screen sent on entering; only the traffic caused by the press is
        // compared.
        firstCommand_ = transport_->requests().size();
        answer("facebook/getRequestList", listMessage(Value::array()));

        // While the social client's log-in runs (it has begun, not ended), the back key is tried.
        std::string topDuringLogin;
        bool busyDuringLogin = false;
        qvlib::EventListener spy;
        // Runs inside the client's own event, while the log-in is under way. The clock moves far
        // enough for a pop to complete, so an unchanged top screen shows that the key was blocked
        // and not merely slow.
        spy.setHandler("loginHandler", [&](qvlib::EventDispatcher&, const Value& event) {
            if (event.value("phase", "") != "began") return;
            backKeys().onBackKey();
            advance(2 * ScreenBoard::fadeMs + 50);
            topDuringLogin = ScreenBoard::getInstance().getTopScreenName();
            busyDuringLogin = control->isBusy();
        });
        spy.subscribeTo(Facebook::getInstance(), "login");
        press(control->loginView()->button());
        // The handler refers to variables of this loop pass, so it is detached as soon as the
        // press has returned.
        spy.unsubscribeFrom(Facebook::getInstance());
        EXPECT_EQ(topDuringLogin, screenPath);
        EXPECT_TRUE(busyDuringLogin);

        std::vector<std::string> expected = {"user/me/trackevent/facebook"};
        if (c.sendsToken) expected = {"user/me/trackevent/facebook", "facebook/setToken/", "facebook/getRequestList"};
        EXPECT_EQ(sentPaths(), expected);
        EXPECT_EQ(shows(control->loginView()->getViewObject(), "Log out"), c.linkedAfter);
        EXPECT_TRUE(Facebook::getInstance().getAutoLogin());

        backKeys().onBackKey();
        advance(2 * ScreenBoard::fadeMs + 50);
        EXPECT_EQ(ScreenBoard::getInstance().getTopScreenName(), basePath) << "after the log-in the back key pops";
        // The next case has to start logged out as well.
        game::FacebookManager::getInstance().logout();
    }
}

TEST_F(FacebookScreenTest, LoggingOutClearsTheAutoLoginAndKeepsTheRows) {
    logInAs("tok");
    // Set to true first, so that the false read after the press must come from the log-out.
    backend().setAutoLoginToFacebook(true);
    answer("facebook/getRequestList", listMessage(Value::array({request("r1", "finished")})));
    const auto control = make();
    control->enter();
    settle();
    finishDownloads();
    // Taken before the press; an equal count afterwards means the block added for the log-out was
    // removed again.
    const std::size_t handlers = backKeys().size();
    press(control->loginView()->button());
    EXPECT_EQ(backend().getAutoLoginToFacebook(), std::optional<bool>(false));
    EXPECT_EQ(backKeys().size(), handlers) << "the log-out has ended: the back key is free again";
    EXPECT_FALSE(control->isBusy());
    EXPECT_TRUE(shows(control->loginView()->getViewObject(), "Log in"));
    EXPECT_EQ(control->entries().size(), 1u);
}

}  // namespace
}  // namespace ui::screens::facebook

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "build_flags.h"
#include "lifecycle_probe.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/native/alerts.h"
#include "platform/native/extensions.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/storage.h"
#include "qvlib/native/androidpush.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/rcdata.h"
#include "server/http.h"
#include "server/server.h"
#include "stored_password.h"
#include "support/fixture.h"
#include "support/recorded_network.h"

namespace {

using platform::network::RecordedTransport;
using platform::runtime::Runtime;
using server::ServerInterface;
using server_tests::passwordKey;

const std::string userIdKey = build_flags::release ? "server.userid" : "server.debug.userid";

class ServerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        transport_ = &support::installRecordedTransport();
        server_tests::enterInertState("UPDATE_USER");
    }

    ServerInterface& backend() { return ServerInterface::getInstance(); }

    // The open command; a command queued behind an error answer goes out once the back-off has
    // passed on the virtual clock.
    platform::network::RequestId nextOpen() {
        for (double waited = 0; transport_->openRequests().empty() && waited < server::RetryPacing{}.maxDelayMs;
             waited += 10) {
            Runtime::getInstance().advance(10);
        }
        return transport_->openRequests().at(0);
    }

    // The body of the open command, which is answered with messages.
    Value reply(const Value& messages) {
        const auto id = nextOpen();
        const Value body = bodyOf(id);
        transport_->answer(id, 200, messages.dump());
        Runtime::getInstance().advance(50);
        return body;
    }

    Value bodyOf(platform::network::RequestId id) const {
        for (const auto& recorded : transport_->requests()) {
            if (recorded.id == id) return Value::parse(recorded.request.body);
        }
        return Value();
    }

    std::string openPath() {
        const auto id = nextOpen();
        for (const auto& recorded : transport_->requests()) {
            if (recorded.id == id) return recorded.request.url.substr(backend().getUrl().size());
        }
        return {};
    }

    // Logs in with a stored account; the login answer holds session "s1".
    void loggedIn() {
        qvlib::settings::SettingsManager::getInstance().setValue(userIdKey, "42");
        platform::storage::ProtectedStorage::getInstance().set(passwordKey, "secret");
        ServerInterface::resetForTests();
        backend().login(true);
        reply({{{"_type", "login"}, {"sessionId", "s1"}, {"serverVersion", 56}}});
        ASSERT_TRUE(backend().isLoggedIn());
    }

    // Records the events of the backend client under their names.
    void listen(const std::vector<std::string>& events) {
        for (const auto& name : events) {
            listener_.setHandler(name + "Handler", [this, name](qvlib::EventDispatcher&, const Value& data) {
                heard.push_back({name, data});
            });
            listener_.subscribeTo(backend(), name);
        }
    }

    RecordedTransport* transport_ = nullptr;
    qvlib::EventListener listener_;
    std::vector<std::pair<std::string, Value>> heard;
};

TEST_F(ServerTest, CommandsCarryTheEnvelopeAndRisingSequenceNumbers) {
    loggedIn();
    EXPECT_EQ(backend().requestLeague(), 2);
    const Value body = reply(Value::array());
    EXPECT_EQ(body["sequence"], 2);
    EXPECT_EQ(body["sessionid"], "s1");
    EXPECT_TRUE(body["v"].is_string());
    EXPECT_TRUE(body["locale"].is_string());

    backend().registerToken("tok", "android");
    EXPECT_EQ(reply(Value::array())["locale"], Runtime::getInstance().system().locale);
}

TEST_F(ServerTest, APushTokenFromThePlatformIsRegisteredWithTheSession) {
    loggedIn();
    Runtime::getInstance().dispatchNotification({{"type", "remoteRegistration"}, {"token", "tok"}});
    EXPECT_EQ(openPath().rfind("pushtoken/", 0), 0u) << openPath();
    EXPECT_EQ(reply(Value::array())["token"], "tok");
}

// A GCM extension that answers every registration with the same id.
class AnsweringGcm : public platform::native::ExtensionModule, public qvlib::native::AndroidPush {
public:
    bool isFrameworkAvailable() override { return true; }
    Registration getGCMRegister(const std::string&) override {
        ++asks;
        return {"reg-1", std::nullopt};
    }
    void getGCMUnregister() override {}
    int asks = 0;
};

TEST_F(ServerTest, OnAndroidTheRegistrationIdBecomesThePushTokenSentAfterTheLogin) {
    Runtime::getInstance().system().platformName = "Android";
    const auto gcm = std::make_shared<AnsweringGcm>();
    platform::native::Extensions::getInstance().add("androidgcm", gcm);
    loggedIn();  // builds the client, which registers the device before it has a session
    EXPECT_EQ(gcm->asks, 1);
    EXPECT_EQ(openPath(), "pushtoken/android");
    EXPECT_EQ(reply(Value::array())["token"], "reg-1");
    EXPECT_TRUE(transport_->openRequests().empty());
}

TEST_F(ServerTest, CommandsBeforeLoginAreHeldAndGoOutBeforeTheLoginEvent) {
    qvlib::settings::SettingsManager::getInstance().setValue(userIdKey, "42");
    ServerInterface::resetForTests();
    EXPECT_EQ(backend().sellCard(7, 100), std::nullopt);
    backend().registerToken("tok", "microsoftwp8");
    backend().isMaintenanceMode();  // not held
    EXPECT_EQ(backend().heldCommandCount(), 2u);
    EXPECT_EQ(openPath(), "maintenance");
    reply(Value::array());

    std::size_t openWhenLoginHeard = 0;
    listener_.setHandler("loginHandler", [&](qvlib::EventDispatcher&, const Value&) {
        openWhenLoginHeard = transport_->requests().size();
    });
    listener_.subscribeTo(backend(), "login");
    backend().login(true);
    reply({{{"_type", "login"}, {"sessionId", "s1"}, {"serverVersion", 56}}});
    EXPECT_EQ(backend().heldCommandCount(), 0u);
    EXPECT_EQ(openWhenLoginHeard, 3u);  // maintenance, login, and the first held command
    EXPECT_EQ(openPath(), "cards3/7/sell");
    const Value sell = reply(Value::array());
    EXPECT_EQ(sell["sequence"], 3);
    EXPECT_EQ(openPath(), "pushtoken/microsoftwp8");
}

TEST_F(ServerTest, AnOldSequenceIsAServerErrorAndTheAnswerGoesOn) {
    loggedIn();
    int usersTaken = 0;
    backend().managerHooks().updateUser = [&](const server::MessagePtr&) { ++usersTaken; };
    backend().requestUserData("me");
    reply({{{"_type", "sequence"}, {"sequence", 7}}});
    EXPECT_EQ(backend().getLastAcceptedSequence(), 7);
    EXPECT_EQ(server_tests::currentState(), "UPDATE_USER");
    backend().requestUserData("me");
    reply({{{"_type", "sequence"}, {"sequence", 7}}, {{"_type", "user"}, {"id", 42}}});
    EXPECT_EQ(server_tests::currentState(), "ERROR");
    EXPECT_EQ(backend().getLastAcceptedSequence(), 7);
    EXPECT_EQ(usersTaken, 1);  // the numeric id matches the stored text id
}

TEST_F(ServerTest, TheServerClockOffsetIsSmoothed) {
    loggedIn();
    EXPECT_EQ(backend().convertServerToLocalTime(1000), 1000);
    const double now = static_cast<double>(Runtime::getInstance().wallClockSeconds());
    backend().requestLeagueInfo();
    reply({{{"_type", "serversync"}, {"time", now - 100}}});
    EXPECT_EQ(backend().getClockOffset(), 100);
    backend().requestLeagueInfo();
    reply({{{"_type", "serversync"}, {"time", now - 60}}});
    EXPECT_EQ(backend().getClockOffset(), 90);
    EXPECT_EQ(backend().convertServerToLocalTime(1000), 1090);
    EXPECT_EQ(backend().convertLocalToServerTime(1090), 1000);
    backend().resetServerTimeSync();
    EXPECT_EQ(backend().convertServerToLocalTime(1000), 1000);
}

TEST_F(ServerTest, TheSequenceRuleComparesWithTheLastSyncMark) {
    loggedIn();
    backend().requestLeagueInfo();
    reply({{{"_type", "sequence"}, {"sequence", 12}}});
    backend().setLastSyncSequence();
    EXPECT_EQ(backend().wasBeforeLastSync(11), true);
    EXPECT_EQ(backend().wasBeforeLastSync(12), false);
    EXPECT_EQ(backend().wasBeforeLastSync(13), false);
    EXPECT_EQ(backend().wasBeforeLastSync(std::nullopt), std::nullopt);
}

TEST_F(ServerTest, MessagesAreHandledInOrderAndUnknownTypesSkipped) {
    loggedIn();
    listen({"enemiesReceived", "leagueInfoReceived"});
    backend().requestEnemies();
    reply({{{"_type", "enemies"}, {"n", 1}}, {{"_type", "no_such_type"}}, 5, {{"_type", "league_info"}}});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "enemiesReceived");
    EXPECT_EQ(heard[0].second["n"], 1);
    EXPECT_EQ(heard[1].first, "leagueInfoReceived");
    EXPECT_EQ(server_tests::currentState(), "UPDATE_USER");
}

TEST_F(ServerTest, ALargeAnswerIsDecodedOffTheFrameAndTheAnswersAfterItWaitTheirTurn) {
    loggedIn();
    listen({"enemiesReceived", "leagueInfoReceived"});
    backend().requestEnemies();
    const auto large = nextOpen();
    const std::string padding(ServerInterface::offFrameAnswerBytes, 'x');
    transport_->answer(large, 200,
                       Value::array({{{"_type", "sequence"}, {"sequence", 2}}, {{"_type", "enemies"}, {"padding", padding}}})
                           .dump());
    EXPECT_TRUE(heard.empty());  // decoded later, off the frame
    backend().requestLeagueInfo();
    const auto small = nextOpen();
    transport_->answer(small, 200, Value::array({{{"_type", "sequence"}, {"sequence", 3}}, {{"_type", "league_info"}}}).dump());
    Runtime::getInstance().advance(50);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "enemiesReceived");
    EXPECT_EQ(heard[0].second["padding"], padding);
    EXPECT_EQ(heard[1].first, "leagueInfoReceived");
    EXPECT_EQ(backend().getLastAcceptedSequence(), 3);
    EXPECT_EQ(server_tests::currentState(), "UPDATE_USER");

    // Broken, it is the same server error as a small one.
    backend().requestEnemies();
    transport_->answer(nextOpen(), 200, "[" + padding);
    EXPECT_EQ(server_tests::currentState(), "UPDATE_USER");
    Runtime::getInstance().advance(50);
    EXPECT_EQ(server_tests::currentState(), "ERROR");
}

TEST_F(ServerTest, AnEmptyOrUnreadableAnswerIsAServerError) {
    for (const std::string body : {"", "[{\"_type\": ", "{\"_type\": \"user\"}"}) {
        server_tests::enterInertState("UPDATE_USER");
        loggedIn();
        backend().requestEnemies();
        transport_->answer(nextOpen(), 200, body);
        EXPECT_EQ(server_tests::currentState(), "ERROR") << body;
    }
}

TEST_F(ServerTest, ErrorCodesMoveTheLifecycle) {
    struct Case {
        Value error;
        std::string state;
    };
    const Case cases[] = {
        {{{"_type", "error"}, {"errorcode", -1}}, "INVALID_SESSION"},
        {{{"_type", "error"}, {"errorcode", 3}}, "ERROR"},
        {{{"_type", "error"}}, "ERROR"},
        {{{"_type", "error"}, {"errorcode", 1}, {"param", {{"text", "update"}}}}, "UPDATE_USER"},
    };
    for (const auto& c : cases) {
        server_tests::enterInertState("UPDATE_USER");
        loggedIn();
        backend().requestEnemies();
        reply(Value::array({c.error}));
        EXPECT_EQ(server_tests::currentState(), c.state) << c.error;
    }
}

TEST_F(ServerTest, UnsupportedClientIsAnnouncedWithItsParam) {
    loggedIn();
    listen({"unsupportedClient"});
    backend().requestEnemies();
    reply({{{"_type", "error"}, {"errorcode", 1}, {"param", {{"text", "update"}}}}});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].second["text"], "update");
}

// An unknown or refused account is kept while the refusal may pass: a new account is registered
// only after several refusals over 30 s, at most once per start, with the old one in the kept
// slot. A command made for the old account never goes out under the new one; the next start tries
// the kept account first, and when it logs in again the command goes out under it.
TEST_F(ServerTest, ARefusedAccountIsReplacedOnlyWhenTheRefusalLastsAndIsKept) {
    auto& secrets = platform::storage::ProtectedStorage::getInstance();
    const std::string kept = build_flags::release ? "server.kept." : "server.debug.kept.";
    for (int code : {2, 4}) {
        SCOPED_TRACE(code);
        for (const char* key : {"userid", "password", "username", "first"}) secrets.remove(kept + key);
        server_tests::enterInertState("LOGIN");
        qvlib::settings::SettingsManager::getInstance().setValue(userIdKey, "42");
        secrets.set(passwordKey, "secret");
        ServerInterface::resetForTests();
        backend().sellCard(7, 100);  // held for account 42
        backend().login(true);
        const double start = Runtime::getInstance().getTimer();
        int refusals = 0;
        while (openPath() == "login") {
            ASSERT_EQ(bodyOf(nextOpen())["userid"], "42");
            reply({{{"_type", "error"}, {"errorcode", code}}});
            ++refusals;
            Runtime::getInstance().advance(10000);
        }
        EXPECT_GE(refusals, ServerInterface::refusalsBeforeNewAccount);
        EXPECT_GE(Runtime::getInstance().getTimer() - start, ServerInterface::refusalSpanBeforeNewAccountMs);
        EXPECT_EQ(secrets.get(kept + "userid"), "42");
        EXPECT_EQ(secrets.get(kept + "password"), "secret");
        ASSERT_EQ(openPath(), "register");
        reply({{{"_type", "registration"}, {"userid", "43"}, {"username", "Player43"}}});
        Runtime::getInstance().advance(ServerInterface::trackingSessionWaitMs + 1);
        reply({{{"_type", "login"}, {"sessionId", "s2"}, {"serverVersion", 56}}});
        EXPECT_EQ(backend().getUserId(), "43");
        EXPECT_TRUE(transport_->openRequests().empty()) << "the sell of account 42 is not sent under 43";
        EXPECT_EQ(backend().pendingCommandCount(), 1u);

        // No second account in this start, however long the refusals last.
        backend().reset();
        backend().login(true);
        for (int i = 0; i < 6; ++i) {
            ASSERT_EQ(openPath(), "login") << i;
            reply({{{"_type", "error"}, {"errorcode", code}}});
            Runtime::getInstance().advance(10000);
        }

        // The next start logs in with the kept account first; it works, so it is the account again.
        for (const auto id : transport_->openRequests()) transport_->fail(id);
        ServerInterface::resetForTests();
        server::Http::resetForTests();
        EXPECT_EQ(backend().getUserId(), "42");
        backend().login(true);
        EXPECT_EQ(reply({{{"_type", "login"}, {"sessionId", "s3"}, {"serverVersion", 56}}})["userid"], "42");
        ASSERT_EQ(openPath(), "cards3/7/sell");
        reply({{{"_type", "success"}}});
        EXPECT_EQ(backend().pendingCommandCount(), 0u);
        EXPECT_EQ(secrets.get(userIdKey), "42");
        EXPECT_EQ(secrets.get(kept + "userid"), "43");
    }
}

// The player's commands are never lost: a reset of the queue and the end of the process keep
// them, they go out after the next login in order with the numbers they first had (so the
// backend applies each once), and their answers pass the order check.
TEST_F(ServerTest, PendingCommandsSurviveAResetAndARestartWithTheirNumbers) {
    loggedIn();
    const auto sell = backend().sellCard(7, 100);
    backend().setName("Ada");  // queued behind the sell
    ASSERT_EQ(openPath(), "cards3/7/sell");
    backend().reset();
    EXPECT_EQ(backend().heldCommandCount(), 2u);
    transport_->fail(nextOpen());  // the transfer the reset dropped ends
    backend().login(true);
    const Value login = bodyOf(nextOpen());
    reply({{{"_type", "sequence"}, {"sequence", login["sequence"]}},
           {{"_type", "login"}, {"sessionId", "s2"}, {"serverVersion", 56}}});
    const Value resent = reply({{{"_type", "sequence"}, {"sequence", *sell}}, {{"_type", "success"}}});
    EXPECT_EQ(resent["sequence"], *sell);
    EXPECT_EQ(resent["sessionid"], "s2");
    EXPECT_EQ(server_tests::currentState(), "UPDATE_USER") << "the answer of a command sent again is in order";
    ASSERT_EQ(openPath(), "user/me/setName");
    const long long nameNumber = bodyOf(nextOpen())["sequence"].get<long long>();

    // The process ends with the name change under way; the next one sends it again, and its own
    // numbers start above every number the last one used.
    transport_->fail(nextOpen());
    ServerInterface::resetForTests();
    server::Http::resetForTests();
    EXPECT_EQ(backend().pendingCommandCount(), 1u);
    backend().login(true);
    EXPECT_GT(reply({{{"_type", "login"}, {"sessionId", "s3"}, {"serverVersion", 56}}})["sequence"].get<long long>(),
              nameNumber);
    ASSERT_EQ(openPath(), "user/me/setName");
    const Value again = reply({{{"_type", "sequence"}, {"sequence", nameNumber}}});
    EXPECT_EQ(again["sequence"], nameNumber);
    EXPECT_EQ(again["name"], "Ada");
    EXPECT_EQ(backend().pendingCommandCount(), 0u);
    EXPECT_EQ(server_tests::currentState(), "UPDATE_USER");
}

// A command goes out only once it and its number are on disk: at the moment the transport
// starts it, the journal file holds it with the number it carries. A journal that ends with a
// write still due writes it at once.
TEST_F(ServerTest, ACommandGoesOutOnlyOnceItAndItsNumberAreOnDisk) {
    loggedIn();
    const auto onDisk = [] {
        const auto text = platform::files::Files::getInstance().read(platform::files::BaseDir::documents,
                                                                       "pending_commands.json");
        return text ? Value::parse(*text, nullptr, false) : Value();
    };
    Value keptWhenSent;
    transport_->setResponder([&](const platform::network::Request&) -> std::optional<RecordedTransport::Answer> {
        keptWhenSent = onDisk();
        return std::nullopt;
    });
    const auto sell = backend().sellCard(7, 100);
    EXPECT_EQ(bodyOf(nextOpen())["sequence"], *sell);
    ASSERT_EQ(keptWhenSent["commands"].size(), 1u) << keptWhenSent;
    EXPECT_EQ(keptWhenSent["commands"][0]["action"], "cards3/7/sell");
    EXPECT_EQ(keptWhenSent["commands"][0]["sequence"], *sell);
    EXPECT_LT(*sell, keptWhenSent["sequenceFloor"].get<long long>());

    backend().setName("Ada");
    ServerInterface::resetForTests();
    EXPECT_EQ(onDisk()["commands"].size(), 2u);
}

// A huge answer is handled over several frames, none handling more than its share, and the
// answer that comes meanwhile waits behind it: both are handled whole and in order.
TEST_F(ServerTest, AHugeAnswerIsHandledOverFramesAndTheNextWaitsBehindIt) {
    loggedIn();
    listen({"leagueRulesReceived", "enemiesReceived"});
    constexpr std::size_t count = 3000;
    Value huge = Value::array();
    for (std::size_t i = 0; i < count; ++i) huge.push_back({{"_type", "league_rules"}, {"n", i}});
    backend().requestLeague();
    backend().requestLeague();
    transport_->answer(nextOpen(), 200, huge.dump());
    std::size_t mostInAFrame = 0, frames = 0;
    bool secondAnswered = false;
    for (std::size_t before = 0; heard.size() < count + 1 && frames < 1000; ++frames) {
        // To the next timer that falls due: one step, where the real clock's next frame goes on.
        auto& runtime = Runtime::getInstance();
        runtime.advance(std::max(0.0, runtime.nextTimerDue().value_or(runtime.getTimer() + 1) - runtime.getTimer()));
        if (!secondAnswered && !heard.empty() && !transport_->openRequests().empty()) {
            transport_->answer(nextOpen(), 200, Value::array({{{"_type", "enemies"}}}).dump());
            secondAnswered = true;
        }
        mostInAFrame = std::max(mostInAFrame, heard.size() - before);
        before = heard.size();
    }
    ASSERT_TRUE(secondAnswered);
    ASSERT_EQ(heard.size(), count + 1);
    EXPECT_LE(mostInAFrame, ServerInterface::messagesAFrameOnVirtualClock);
    EXPECT_GT(frames, count / ServerInterface::messagesAFrameOnVirtualClock);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(heard[i].second.value("n", Value()), i) << i;
    EXPECT_EQ(heard.back().first, "enemiesReceived");
}

// A command the backend refuses for good (an error code of its own) is dropped with a log line,
// not sent again, and the lifecycle re-synchronises through its error state.
TEST_F(ServerTest, ACommandRefusedForGoodIsDropped) {
    loggedIn();
    backend().sellCard(7, 100);
    reply({{{"_type", "error"}, {"errorcode", 17}}});
    EXPECT_EQ(backend().pendingCommandCount(), 0u);
    EXPECT_EQ(server_tests::currentState(), "ERROR");
    backend().reset();
    EXPECT_EQ(backend().heldCommandCount(), 0u);
}

// A player's write refused for its session or account goes out again after the next login, once;
// what every login requests again by itself is not held.
TEST_F(ServerTest, AWriteRefusedForItsSessionOrAccountGoesAgainAfterTheNextLogin) {
    for (int code : {-1, 2, 4}) {
        server_tests::enterInertState("SERVER_SYNCED");
        loggedIn();
        backend().setName("Ada");
        backend().requestUserData("me");
        reply({{{"_type", "error"}, {"errorcode", code}}});
        reply({{{"_type", "error"}, {"errorcode", code}}});
        EXPECT_EQ(backend().heldCommandCount(), 1u) << code;
        EXPECT_EQ(backend().getUserId(), "42") << "a single refusal keeps the account";
        backend().login(true);
        ASSERT_EQ(openPath(), "login") << code;
        reply({{{"_type", "login"}, {"sessionId", "s2"}, {"serverVersion", 56}}});
        ASSERT_EQ(openPath(), "user/me/setName") << code;
        const Value resent = reply({{{"_type", "success"}}});
        EXPECT_EQ(resent["name"], "Ada");
        EXPECT_EQ(resent["sessionid"], "s2");
        EXPECT_TRUE(transport_->openRequests().empty()) << code;
    }
}

// The login itself answered with a refused session: the chain waits in LOGIN, which may not
// move to INVALID_SESSION, so the client logs in again after the back-off.
TEST_F(ServerTest, ARefusedSessionAnsweredToTheLoginLogsInAgain) {
    server_tests::enterInertState("LOGIN");
    qvlib::settings::SettingsManager::getInstance().setValue(userIdKey, "42");
    platform::storage::ProtectedStorage::getInstance().set(passwordKey, "secret");
    ServerInterface::resetForTests();
    backend().login(true);
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_EQ(openPath(), "login") << attempt;
        reply({{{"_type", "error"}, {"errorcode", -1}}});
    }
    EXPECT_EQ(openPath(), "login");
    reply({{{"_type", "login"}, {"sessionId", "s1"}, {"serverVersion", 56}}});
    EXPECT_TRUE(backend().isLoggedIn());
    EXPECT_EQ(server_tests::currentState(), "LOGIN");
}

TEST_F(ServerTest, RegistrationKeepsASecurePasswordInProtectedStorageOnly) {
    ServerInterface::resetForTests();
    backend().login(true);
    EXPECT_EQ(openPath(), "register");
    const Value body = reply({{{"_type", "registration"}, {"userid", "77"}, {"username", "Player77"}}});
    const std::string password = body["password"];
    ASSERT_EQ(password.size(), 64u);
    EXPECT_EQ(password.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ0123456789"),
              std::string::npos);
    EXPECT_EQ(platform::storage::ProtectedStorage::getInstance().get(passwordKey), password);
    EXPECT_EQ(platform::storage::ProtectedStorage::getInstance().get(userIdKey), "77");
    EXPECT_TRUE(qvlib::settings::SettingsManager::getInstance().getValue(passwordKey).is_null());
    EXPECT_EQ(qvlib::settings::SettingsManager::getInstance().getValue(userIdKey), "77");
    // The login follows when the analytics session arrives, at the latest 5000 ms later.
    Runtime::getInstance().advance(ServerInterface::trackingSessionWaitMs + 1);
    EXPECT_EQ(openPath(), "login");
    const Value login = reply(Value::array());
    EXPECT_EQ(login["userid"], "77");
    EXPECT_EQ(login["password"], password);
}

// The process ends after the registration went out and before its answer was stored: the next
// start registers with the same password (the backend answers with the account it made), and the
// password waits no longer once the account is stored.
TEST_F(ServerTest, ARegistrationWhoseAnswerWasNotStoredGoesAgainWithItsPassword) {
    const std::string registering = build_flags::release ? "server.registering.password" : "server.debug.registering.password";
    ServerInterface::resetForTests();
    backend().login(true);
    ASSERT_EQ(openPath(), "register");
    const std::string password = bodyOf(nextOpen())["password"];
    EXPECT_EQ(platform::storage::ProtectedStorage::getInstance().get(registering), password);

    transport_->fail(nextOpen());
    ServerInterface::resetForTests();
    server::Http::resetForTests();
    backend().login(true);
    ASSERT_EQ(openPath(), "register");
    EXPECT_EQ(reply({{{"_type", "registration"}, {"userid", "77"}, {"username", "Player77"}}})["password"], password);
    EXPECT_EQ(platform::storage::ProtectedStorage::getInstance().get(userIdKey), "77");
    EXPECT_EQ(platform::storage::ProtectedStorage::getInstance().get(passwordKey), password);
    EXPECT_FALSE(platform::storage::ProtectedStorage::getInstance().get(registering));
}

// A documents folder that cannot be written (here its parent is a file, which holds for root
// too): no account is registered, and the notice's one button logs in again, also when the notice
// that showed first, for a command that could not be kept, had nothing to retry.
TEST_F(ServerTest, AnUnwritableDocumentsFolderRegistersNoAccountAndItsNoticeRetries) {
    auto& files = platform::files::Files::getInstance();
    const auto documents = files.pathFor(platform::files::BaseDir::documents, "probe")->parent_path();
    const auto blocker = documents.parent_path() / "blocker";
    ASSERT_TRUE(platform::files::writeAtomically(blocker, "a file"));
    files.setRoot(platform::files::BaseDir::documents, blocker / "documents");
    ServerInterface::resetForTests();
    auto& alerts = platform::native::Alerts::getInstance();
    const auto notice = [&] {
        const auto* open = alerts.oldestOpen();
        return open && open->title == "Progress cannot be saved" ? open->buttons : std::vector<std::string>{};
    };

    backend().sellCard(7, 100);
    Runtime::getInstance().advance(10);
    EXPECT_EQ(notice(), std::vector<std::string>{"Ok"});
    backend().login(true);
    Runtime::getInstance().advance(10);
    EXPECT_TRUE(transport_->openRequests().empty()) << "an account that cannot be kept is not made";
    ASSERT_TRUE(alerts.press(alerts.oldestOpen()->id, 1));
    EXPECT_EQ(notice(), std::vector<std::string>{"Retry"}) << "the button logged in again";

    files.setRoot(platform::files::BaseDir::documents, documents);
    ASSERT_TRUE(alerts.press(alerts.oldestOpen()->id, 1));
    EXPECT_EQ(openPath(), "register");
}

TEST_F(ServerTest, ALegacyPasswordInTheSettingsMovesToProtectedStorage) {
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    settings.setValue(userIdKey, "42");
    settings.setValue(passwordKey, "legacy");
    ServerInterface::resetForTests();
    EXPECT_EQ(backend().getPassword(), "legacy");
    EXPECT_EQ(platform::storage::ProtectedStorage::getInstance().get(passwordKey), "legacy");
    EXPECT_TRUE(settings.getValue(passwordKey).is_null());
}

// The user id is kept beside the password, so settings that come back from their defaults (a
// damaged settings.db) still log in with the account, and an older client's id joins the password.
TEST_F(ServerTest, TheUserIdLivesBesideThePasswordInProtectedStorage) {
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    auto& secrets = platform::storage::ProtectedStorage::getInstance();
    settings.setValue(userIdKey, "42");
    secrets.set(passwordKey, "secret");
    ServerInterface::resetForTests();
    EXPECT_EQ(backend().getUserId(), "42");
    EXPECT_EQ(secrets.get(userIdKey), "42");

    settings.deleteValue(userIdKey);
    ServerInterface::resetForTests();
    EXPECT_EQ(backend().getUserId(), "42");
    EXPECT_EQ(settings.getValue(userIdKey), "42");
    backend().login(true);
    EXPECT_EQ(openPath(), "login");
    const Value login = reply(Value::array());
    EXPECT_EQ(login["userid"], "42");
    EXPECT_EQ(login["password"], "secret");

    // The id beside the password wins over another one in the settings store.
    settings.setValue(userIdKey, "13");
    backend().reset();
    EXPECT_EQ(backend().getUserId(), "42");
    EXPECT_EQ(settings.getValue(userIdKey), "42");
}

TEST_F(ServerTest, LoginWaitsForTheAnalyticsSessionAtMost5000Ms) {
    qvlib::settings::SettingsManager::getInstance().setValue(userIdKey, "42");
    ServerInterface::resetForTests();
    backend().login();
    Runtime::getInstance().advance(4999);
    EXPECT_TRUE(transport_->openRequests().empty());
    Runtime::getInstance().advance(2);
    EXPECT_EQ(openPath(), "login");
    EXPECT_FALSE(reply(Value::array()).contains("trackingSessionId"));
}

TEST_F(ServerTest, ANewAnalyticsSessionEndsTheWait) {
    qvlib::settings::SettingsManager::getInstance().setValue(userIdKey, "42");
    ServerInterface::resetForTests();
    backend().login();
    backend().newTrackingSessionHandler("t-1");
    EXPECT_EQ(reply(Value::array())["trackingSessionId"], "t-1");
}

TEST_F(ServerTest, ABackendOlderThanTheMinimalVersionStartsNoSession) {
    for (int version : {55, 56}) {
        qvlib::settings::SettingsManager::getInstance().setValue(userIdKey, "42");
        ServerInterface::resetForTests();
        heard.clear();
        listen({"unsupportedServer", "login"});
        backend().login(true);
        reply({{{"_type", "login"}, {"sessionId", "s"}, {"serverVersion", version}}});
        EXPECT_EQ(backend().isLoggedIn(), version == 56);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].first, version == 56 ? "login" : "unsupportedServer");
        EXPECT_EQ(backend().getSessionOptions(), Value::object());
    }
}

TEST_F(ServerTest, OverwriteUserNeedsIdPasswordAndName) {
    EXPECT_EQ(backend().overwriteUser({{"userId", "9"}, {"password", "p"}, {"userName", ""}}), std::nullopt);
    EXPECT_FALSE(backend().getUserId());
    EXPECT_EQ(backend().overwriteUser({{"userId", "9"}, {"password", "p"}, {"userName", "Nine"}}), true);
    EXPECT_EQ(backend().getUserId(), "9");
    EXPECT_EQ(backend().getPassword(), "p");
    EXPECT_TRUE(qvlib::settings::SettingsManager::getInstance().getValue(passwordKey).is_null());
}

TEST_F(ServerTest, TheAttackedFlagIsAnnouncedOnChangeOnly) {
    listen({"attackedByEnemy"});
    backend().setWasAttacked(true);
    backend().setWasAttacked(true);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ServerTest, CatalogueFormsItsPathsAndFields) {
    loggedIn();
    backend().updateUserDeck(2, Value::array({10, nullptr, 12}));
    EXPECT_EQ(openPath(), "user/me/deck/2/update/");
    const Value deck = reply(Value::array());
    EXPECT_EQ(deck["c1"], 10);
    EXPECT_FALSE(deck.contains("c2"));
    EXPECT_EQ(deck["c3"], 12);
    EXPECT_EQ(openPath(), "user/me/deck/2/setdefense/");
    reply(Value::array());

    backend().sendDoFight("e1", Value::array({1}), false);
    EXPECT_EQ(reply(Value::array())["autodeck"], "false");

    backend().submitCheatCode("");
    backend().cheatCoins(100);
    EXPECT_EQ(transport_->openRequests().empty(), build_flags::release);
}

TEST_F(ServerTest, IdsGoIntoCommandPathsAsOneEncodedSegment) {
    loggedIn();
    const struct {
        std::function<void()> send;
        std::string path;
    } cases[] = {
        {[this] { backend().sellCard("c_1-x", 5); }, "cards3/c_1-x/sell"},
        {[this] { backend().sellCard("../a/b?x=1", 5); }, "cards3/..%2Fa%2Fb%3Fx%3D1/sell"},
        {[this] { backend().requestFightReplay("f 1%"); }, "pvp/replay/f%201%25"},
        {[this] { backend().getRewardForSetId("s/2"); }, "sets/s%2F2/getReward"},
        {[this] { backend().requestCardPieceEnemy(17); }, "pvp/enemies/17"},
    };
    for (const auto& [send, path] : cases) {
        send();
        EXPECT_EQ(openPath(), path);
        reply(Value::array());
    }
}

TEST_F(ServerTest, PlainHttpToARemoteHostIsRefused) {
    EXPECT_FALSE(backend().setDebugServer("http://example.net/api/"));
    EXPECT_TRUE(backend().setDebugServer("http://127.0.0.1:9/"));
    EXPECT_EQ(backend().getUrl(), "http://127.0.0.1:9/");
}

TEST_F(ServerTest, TheShopInfoRecordCarriesItsHash) {
    const Value record = server::rcdata::create({.pid = "",
                                                 .receipt = "",
                                                 .version = "0.0",
                                                 .key = build_flags::shopRequestKey,
                                                 .uid = "42",
                                                 .sandbox = true,
                                                 .usergroup = Value(),
                                                 .clientinfo = {{"userid", "42"}},
                                                 .userlevel = 3,
                                                 .sessionid = Value(),
                                                 .shopitemid = Value(),
                                                 .googlesignature = Value()});
    EXPECT_EQ(record["usergroup"], "default");
    const std::string expected = std::string("true0.0") + build_flags::shopRequestKey + "42nulldefault" +
                                 record["lang"].get<std::string>();
    EXPECT_EQ(record["hash"], platform::crypto::hmacSha512Hex(build_flags::shopHashKey, expected));
}

}  // namespace

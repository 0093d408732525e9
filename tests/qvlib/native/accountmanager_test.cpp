/*
 * Exercises account login, registration and reset against fake native extensions and the real
 * settings and protected storage. A login either finds a complete account and emits "login", or
 * emits "register", which a listener answers through answerRegister, leading to "login" or
 * "registerFailed". The fakes and the listener answer at once, so a whole flow has finished when
 * login returns. Stores, extensions and the platform name are shared by the process and are set up
 * before the manager is used.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/native/extensions.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/storage.h"
#include "qvlib/eventlistener.h"
#include "qvlib/native/accountmanager.h"
#include "qvlib/native/appevents.h"
#include "qvlib/native/icloud.h"
#include "qvlib/settings/settingsmanager.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using qvlib::native::AccountExtension;
using qvlib::native::AccountManager;
using qvlib::settings::SettingsManager;
using Secrets = std::map<std::string, std::string>;
using Text = std::optional<std::string>;

// Stands in for the native account service. It answers every token request inside the call with
// whatever the test has put in user and token; a user without a token plays a failed request.
class FakeAccounts : public AccountExtension {
public:
    bool isFrameworkAvailable() override { return available; }
    void getUserToken(const Text&, TokenCallback callback) override { callback(user, token); }
    void invalidateUserToken(const std::string& stale, std::function<void()> callback) override {
        // Tokens are kept in order, so a test can tell which were given back, not just how many.
        invalidated.push_back(stale);
        callback();
    }
    bool available = true;
    Text user;
    Text token;
    std::vector<std::string> invalidated;
};

// A cloud store held in memory. It is both the cloud interface and an extension module, so it can
// be registered under "icloud" and used in place of the substitute.
class FakeCloud : public qvlib::native::ICloud, public platform::native::ExtensionModule {
public:
    bool isFrameworkAvailable() override { return true; }
    bool isICloudAvailable() override { return true; }
    std::optional<std::string> getAccount() override { return "cloud-account"; }
    // Counts the calls and reports success, as the count is above zero after the increment.
    bool synchronize() override { return ++synchronized > 0; }
    void setValue(const std::string& key, const Value& value) override { values[key] = value; }
    // A key that is not there gives null, as an empty store would.
    Value getValue(const std::string& key) override { return values.value(key, Value()); }
    Value getAllValues() override { return values; }
    void removeValue(const std::string& key) override { values.erase(key); }
    void excludeFromiCloudBackup(const std::string&) override {}
    Value values = Value::object();
    int synchronized = 0;
};

// Hears the manager's events, in order, and answers "register" with `answer`.
class Listener : public qvlib::EventListener {
public:
    // Handlers are found by event name plus "Handler", so the name set here has to match the one
    // subscribed to. They hold this object and the manager by address, so neither may go away
    // while events can still arrive.
    explicit Listener(AccountManager& manager) {
        for (const char* name : {"login", "loginFailed", "register", "registerFailed"}) {
            setHandler(std::string(name) + "Handler", [this, name, &manager](qvlib::EventDispatcher&, const Value& data) {
                // Recorded before the answer is given: answering emits "login" or "registerFailed"
                // inside this handler, and those would otherwise be listed ahead of "register".
                events.push_back(name);
                data_.push_back(data);
                // The number in the event says which pending registration is being answered. User
                // and password are read now, so a test can change them after construction.
                if (std::string(name) == "register") manager.answerRegister(data["callback"].get<std::int64_t>(), user, password);
            });
            subscribeTo(manager, name);
        }
    }
    // Searches from the back, so a repeated event gives its latest data. The two lists grow
    // together and share an index. An event that was not heard gives a null value.
    const Value& last(const std::string& name) const {
        for (std::size_t i = events.size(); i-- > 0;) {
            if (events[i] == name) return data_[i];
        }
        // Static because a reference is returned; a local value would be gone by the time the
        // caller reads it.
        static const Value none;
        return none;
    }
    std::vector<std::string> events;
    Text user = "u-new";
    Text password = "pw-new";

private:
    std::vector<Value> data_;
};

class AccountManagerTest : public support::GameTest {
protected:
    static SettingsManager& settings() { return SettingsManager::getInstance(); }
    static Text secret(const std::string& key) { return platform::storage::ProtectedStorage::getInstance().get(key); }
    // Writes to the stores directly, past the manager, to create states such as a password with no
    // type or a password still in the plain settings.
    static void seed(const Value& plain, const Secrets& secrets) {
        for (const auto& [key, value] : plain.items()) settings().setValue(key, value);
        for (const auto& [key, value] : secrets) platform::storage::ProtectedStorage::getInstance().set(key, value);
    }
    // The fake is shared with the registry, so the test can still change its answers and read the
    // invalidated tokens after it is registered.
    std::shared_ptr<FakeAccounts> installExtension() {
        auto fake = std::make_shared<FakeAccounts>();
        platform::native::Extensions::getInstance().add("accountmanager", fake);
        return fake;
    }
};

// One login from stored state to stored state. The "after" fields name just the entries to check;
// others may exist.
struct Flow {
    const char* name;
    Value plain;       // settings entries before
    Secrets secrets;   // protected-storage entries before
    const char* mode;  // stored mode ("" for none)
    // No value means that no extension is installed; a pair with an empty second part means an
    // extension whose token request fails.
    std::optional<std::pair<Text, Text>> token;  // an available extension and its answer
    Value who;         // the login argument
    std::pair<Text, Text> answer;                // the listener's answer to "register"
    std::vector<std::string> events;
    // Null when the flow must not reach a login, as with the answer that lacks a password.
    Value loggedIn;    // {user, password, type} of the last "login"
    Secrets secretsAfter;
    Value plainAfter;  // settings entries after (null: absent)
};

TEST_F(AccountManagerTest, LoginAndRegistrationFlows) {
    const std::string pw = AccountManager::passwordKey("u1");
    const std::string type = AccountManager::typeKey("u1");
    const std::string newPw = AccountManager::passwordKey("u-new");
    const std::string newType = AccountManager::typeKey("u-new");
    // Take the failed token request: the stored mode is google and the extension gives g1 without
    // a token. The manager emits "registerFailed", then asks the listener, which answers u-new and
    // pw-new. The account gets type local, its password goes to protected storage, and "login"
    // follows. The stored mode is still google, so the fallback holds for that account and not for
    // later logins.
    const std::vector<Flow> flows = {
        {"first start registers through the listener", {}, {}, "", std::nullopt, Value(), {"u-new", "pw-new"},
         {"register", "login"}, {{"user", "u-new"}, {"password", "pw-new"}, {"type", "local"}},
         {{newPw, "pw-new"}}, {{newType, "local"}, {newPw, nullptr}, {"accountmanager.user", "u-new"}}},
        {"a complete current account logs in", {{type, "local"}, {"accountmanager.user", "u1"}}, {{pw, "s3cr3t"}},
         "local", std::nullopt, Value(), {}, {"login"}, {{"user", "u1"}, {"password", "s3cr3t"}, {"type", "local"}},
         {{pw, "s3cr3t"}}, {{"accountmanager.user", "u1"}}},
        {"true registers a new account beside the current one", {{type, "local"}, {"accountmanager.user", "u1"}},
         {{pw, "s3cr3t"}}, "local", std::nullopt, true, {"u-new", "pw-new"}, {"register", "login"},
         {{"user", "u-new"}, {"password", "pw-new"}, {"type", "local"}}, {{pw, "s3cr3t"}, {newPw, "pw-new"}},
         {{"accountmanager.user", "u-new"}, {type, "local"}}},
        {"a password without a type registers again", {}, {{pw, "s3cr3t"}}, "local", std::nullopt, "u1",
         {"u1", "pw-2"}, {"register", "login"}, {{"user", "u1"}, {"password", "pw-2"}, {"type", "local"}},
         {{pw, "pw-2"}}, {{type, "local"}}},
        {"a plain password of an older client is read", {{type, "local"}, {pw, "plain-pw"}}, {}, "local", std::nullopt,
         "u1", {}, {"login"}, {{"user", "u1"}, {"password", "plain-pw"}, {"type", "local"}}, {}, {{pw, "plain-pw"}}},
        {"google mode takes the extension's token", {}, {}, "google", std::pair<Text, Text>{"g1", "tok-1"}, Value(), {},
         {"login"}, {{"user", "g1"}, {"password", "tok-1"}, {"type", "google"}},
         {{AccountManager::passwordKey("g1"), "tok-1"}},
         {{AccountManager::typeKey("g1"), "google"}, {"accountmanager.mode", "google"}}},
        {"a failed token request registers locally this once", {}, {}, "google", std::pair<Text, Text>{"g1", {}},
         Value(), {"u-new", "pw-new"}, {"registerFailed", "register", "login"},
         {{"user", "u-new"}, {"password", "pw-new"}, {"type", "local"}}, {{newPw, "pw-new"}},
         {{newType, "local"}, {"accountmanager.mode", "google"}}},
        {"google mode without the extension asks the listener", {}, {}, "google", std::nullopt, Value(),
         {"u-new", "pw-new"}, {"register", "login"}, {{"user", "u-new"}, {"password", "pw-new"}, {"type", "google"}},
         {{newPw, "pw-new"}}, {{newType, "google"}}},
        {"a google account is kept under the local mode", {{type, "google"}, {"accountmanager.user", "u1"}},
         {{pw, "tok-1"}}, "local", std::pair<Text, Text>{"g1", "tok-2"}, Value(), {}, {"login"},
         {{"user", "u1"}, {"password", "tok-1"}, {"type", "google"}}, {{pw, "tok-1"}}, {{type, "google"}}},
        {"an answer without a password fails the registration only", {}, {}, "local", std::nullopt, Value(),
         {"u-new", {}}, {"register", "registerFailed"}, Value(), {}, {{newPw, nullptr}, {"accountmanager.user", nullptr}}},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.name);
        // Each flow needs empty stores and a fresh manager, as accounts of the previous one would
        // change what login finds. That is why the manager is fetched again below.
        support::resetProcessState();
        Value plain = flow.plain;
        // An empty mode adds no entry at all, so the first flow runs on the default mode.
        if (*flow.mode) plain["accountmanager.mode"] = flow.mode;
        seed(plain, flow.secrets);
        std::shared_ptr<FakeAccounts> extension;
        if (flow.token) {
            // Installed before the manager is fetched, so it is there when the login looks for it.
            extension = installExtension();
            std::tie(extension->user, extension->token) = *flow.token;
        }
        // Started before the manager is created, so lines from its start are checked for secrets
        // as well.
        support::LogRecorder log;
        auto& manager = AccountManager::getInstance();
        Listener listener(manager);
        // Has to be set before the login, because the "register" event is answered during that
        // call.
        std::tie(listener.user, listener.password) = flow.answer;
        // The second argument is the caller's own data; it must come back unchanged in the "login"
        // event, even after a detour through registration.
        manager.login(flow.who, {{"tag", 7}});

        EXPECT_EQ(listener.events, flow.events);
        if (!flow.loggedIn.is_null()) {
            Value login = listener.last("login");
            EXPECT_EQ(login["params"], (Value{{"tag", 7}}));
            // Checked on its own and taken out, so that the rest compares as a whole and an
            // unexpected extra field would fail.
            login.erase("params");
            EXPECT_EQ(login, flow.loggedIn);
        }
        // A missing secret reads as no value and so differs from any expected text.
        for (const auto& [key, value] : flow.secretsAfter) EXPECT_EQ(secret(key), value) << key;
        // A missing setting reads as null, so null in the table asserts that the entry is absent.
        for (const auto& [key, value] : flow.plainAfter.items()) EXPECT_EQ(settings().getValue(key), value) << key;
        for (const auto& line : log.lines()) {
            // The search is for the value right after an opening quote, the form of a quoted value
            // in a message.
            for (const char* hidden : {"s3cr3t", "pw-new", "pw-2", "tok-1", "plain-pw"})
                EXPECT_EQ(line.find(std::string("'") + hidden), std::string::npos) << line;
        }
        if (extension) {
            // A login, even one that takes a new token, does not give any token back; that is left
            // to reset.
            EXPECT_TRUE(extension->invalidated.empty());
        }
    }
}

TEST_F(AccountManagerTest, ARetriedLoginWithoutAnAccountFails) {
    auto& manager = AccountManager::getInstance();
    Listener listener(manager);
    support::LogRecorder log;
    // The third argument marks a retry. A first attempt for an incomplete account asks for a
    // registration; a retry must end in "loginFailed" instead, so that the two cannot go round in
    // a circle.
    manager.login("ghost", Value(), true);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"loginFailed"}));
    EXPECT_EQ(listener.last("loginFailed")["user"], "ghost");
    EXPECT_TRUE(log.has("AccountManager: login failed"));
}

TEST_F(AccountManagerTest, DefaultModeByPlatformAndInvalidModes) {
    for (const auto& [platformName, mode] : {std::pair{"Android", "google"}, {"Desktop", "local"}, {"iPhone OS", "local"}}) {
        support::resetProcessState();
        // The platform name is set before the manager is asked for its mode, as the default
        // depends on it.
        platform::runtime::Runtime::getInstance().system().platformName = platformName;
        EXPECT_EQ(AccountManager::getInstance().getMode(), mode) << platformName;
        // The default is also written to the settings, not just returned.
        EXPECT_EQ(settings().getValue("accountmanager.mode"), mode) << platformName;
    }
    support::LogRecorder log;
    // The loop ended on the iPhone with mode local; an unknown mode is logged and leaves that in
    // place.
    AccountManager::getInstance().setMode("cloud");
    EXPECT_EQ(AccountManager::getInstance().getMode(), "local");
    EXPECT_TRUE(log.has("invalid mode"));
    AccountManager::getInstance().setMode("google");
    EXPECT_EQ(settings().getValue("accountmanager.mode"), "google");
}

TEST_F(AccountManagerTest, WritesMovePlainPasswordsIntoProtectedStorage) {
    const std::string pw = AccountManager::passwordKey("u1");
    // A user id with pattern characters removes only its own entries.
    const std::string lookalike = AccountManager::passwordKey("u.*");
    seed({{pw, "plain"}, {AccountManager::passwordKey("u2"), "other"}}, {});
    auto& manager = AccountManager::getInstance();
    // The new password goes to protected storage and the plain copy is removed, so an old value
    // cannot be read back later.
    manager.registerUser("u1", "fresh");
    EXPECT_EQ(secret(pw), "fresh");
    EXPECT_EQ(settings().getValue(pw), Value());
    manager.registerUser("u.*", "p");
    // Read as a pattern, "u.*" would also match u1 and u2. The checks below look at one neighbour
    // in each store: u2 in the settings and u1 in protected storage.
    manager.reset("u.*");
    EXPECT_EQ(secret(lookalike), std::nullopt);
    EXPECT_EQ(settings().getValue(AccountManager::passwordKey("u2")), "other");
    EXPECT_EQ(secret(pw), "fresh");
}

TEST_F(AccountManagerTest, RegisteredUsersComeFromBothStores) {
    auto& manager = AccountManager::getInstance();
    EXPECT_TRUE(manager.getRegisteredUsers().empty());
    // "old" has its password in the plain settings and counts as registered; "typeonly" has a type
    // but no password and does not.
    seed({{AccountManager::passwordKey("old"), "plain"}, {AccountManager::typeKey("typeonly"), "local"}}, {});
    manager.registerUser("new", "pw");
    auto users = manager.getRegisteredUsers();
    // Sorted because the order in which the two stores are listed is not part of what is tested.
    std::sort(users.begin(), users.end());
    EXPECT_EQ(users, (std::vector<std::string>{"new", "old"}));
}

TEST_F(AccountManagerTest, ResetInvalidatesAGoogleTokenOnly) {
    auto extension = installExtension();
    auto& manager = AccountManager::getInstance();
    manager.registerUser("g", "tok");  // stored under the current mode
    // The type is fixed at registration: g keeps the type it was stored with, and h, registered
    // after the switch, becomes a google account.
    manager.setMode("google");
    manager.registerUser("h", "tok-h");
    std::vector<Text> reset;
    // The callback runs for both accounts, whether or not there is a token to give back.
    manager.reset("g", [&](const Text& user) { reset.push_back(user); });
    manager.reset("h", [&](const Text& user) { reset.push_back(user); });
    EXPECT_EQ(extension->invalidated, (std::vector<std::string>{"tok-h"}));
    EXPECT_EQ(reset, (std::vector<Text>{"g", "h"}));
    // Reset removes the stored entries, yet h remains the current user of the running manager.
    EXPECT_EQ(manager.getCurrentUser(), "h");
    EXPECT_TRUE(manager.getRegisteredUsers().empty());
}

TEST_F(AccountManagerTest, ResetStateForgetsTheStoredUserButNotTheRunningOne) {
    auto& manager = AccountManager::getInstance();
    Listener listener(manager);
    manager.login();
    // Removes the stored user name only. The second login therefore finds the account the manager
    // still holds, emits no new "register", and stores the name again.
    manager.resetState();
    EXPECT_EQ(settings().getValue("accountmanager.user"), Value());
    manager.login();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"register", "login", "login"}));
    EXPECT_EQ(settings().getValue("accountmanager.user"), "u-new");
}

TEST_F(AccountManagerTest, OnIosTheAccountsLiveInTheDeviceCloud) {
    auto cloud = std::make_shared<FakeCloud>();
    platform::native::Extensions::getInstance().add("icloud", cloud);
    platform::runtime::Runtime::getInstance().system().platformName = "iPhone OS";
    auto& manager = AccountManager::getInstance();
    manager.registerUser("u1", "pw");
    // All accounts sit in one cloud record under "accountmanager", with the same password and type
    // keys as in the other stores.
    EXPECT_EQ(cloud->values["accountmanager"][AccountManager::passwordKey("u1")], "pw");
    EXPECT_EQ(cloud->values["accountmanager"][AccountManager::typeKey("u1")], "local");
    // On this platform the cloud takes the place of protected storage; the password must not be
    // kept in both.
    EXPECT_EQ(secret(AccountManager::passwordKey("u1")), std::nullopt);
    EXPECT_GT(cloud->synchronized, 0);
    EXPECT_EQ(manager.getRegisteredUsers(), (std::vector<std::string>{"u1"}));

    qvlib::EventListener heard;
    std::vector<Value> changes;
    heard.setHandler("accountmanagerHandler", [&](qvlib::EventDispatcher&, const Value& data) { changes.push_back(data); });
    heard.subscribeTo(qvlib::native::AppEvents::getInstance(), "accountmanager");
    // Once the cloud store is ready, its accounts may differ from those seen before, so the
    // manager tells its listeners. Other cloud events, like the next one, are not passed on.
    qvlib::native::AppEvents::getInstance().emit("icloud", {{"type", "storeInitialized"}});
    qvlib::native::AppEvents::getInstance().emit("icloud", {{"type", "other"}});
    EXPECT_EQ(changes, (std::vector<Value>{{{"name", "accountmanager"}, {"type", "accountsChanged"}}}));
}

TEST_F(AccountManagerTest, ACloudValueThatIsNoRecordIsLeftAsItIs) {
    support::LogRecorder log;
    auto cloud = std::make_shared<FakeCloud>();
    // A text where a record is expected. Reading treats it as no accounts, and the write below is
    // refused and logged, as storing a record would destroy the value.
    cloud->values["accountmanager"] = "written by another app";
    platform::native::Extensions::getInstance().add("icloud", cloud);
    platform::runtime::Runtime::getInstance().system().platformName = "iPhone OS";
    auto& manager = AccountManager::getInstance();
    EXPECT_TRUE(manager.getRegisteredUsers().empty());
    manager.registerUser("u1", "pw");
    EXPECT_EQ(cloud->values["accountmanager"], "written by another app");
    EXPECT_TRUE(log.has("is no record; it is left as it is"));
}

}  // namespace

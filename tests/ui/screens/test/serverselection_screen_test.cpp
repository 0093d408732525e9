/*
 * Moves the client between the listed debug backends and checks that each entry keeps its own
 * account of user id, password and user name. A switch saves the active account under the name of
 * the entry being left and brings in the one saved for the target, which the backend takes up at
 * its reset. Passwords are saved in the protected storage, apart from the ordinary settings.
 */
#include "ui/screens/test/serverselection_screen.h"

#include <gtest/gtest.h>

#include "platform/storage/storage.h"
#include "qvlib/settings/settingsmanager.h"
#include "ui/host_screen_fixture.h"
#include "util/debug/stagingserver.h"

namespace ui::screens::test {
namespace {

using qvlib::settings::SettingsManager;

class ServerSelectionTest : public ui_tests::HostScreenTest {
protected:
    static const Value& server(std::size_t index) { return util::debug::stagingserver::getServerList().at(index); }
    static std::string name(std::size_t index) { return server(index)["name"].get<std::string>(); }

    // The switch, then what the start after the reset does: the client reads its account again.
    void choose(std::size_t index) {
        // A failed assertion leaves only this helper: the reset is skipped, but the calling test
        // goes on.
        ASSERT_TRUE(switchAccount(server(index)));
        backend().reset();
    }
    // What the backend uses at this moment, as against loadDebugAccount(), which reads what is
    // saved under a name.
    DebugAccount active() { return {backend().getUserId(), backend().getPassword(), backend().getUserName()}; }
    static void expectAccount(const DebugAccount& account, const std::optional<std::string>& userId,
                              const std::optional<std::string>& password, const std::optional<std::string>& userName) {
        EXPECT_EQ(account.userId, userId);
        EXPECT_EQ(account.password, password);
        EXPECT_EQ(account.userName, userName);
    }
    // Sets address and account directly and not through switchAccount(), so this step is not a
    // switch that saves an account under a listed name.
    void startOnFirstServer() {
        ASSERT_TRUE(backend().setDebugServer(server(0)["server_url"].get<std::string>()));
        backend().debugOverwriteUser({{"userId", "a1"}, {"password", "pa"}, {"userName", "alice"}});
        backend().reset();
    }
};

// The shipped list puts both entries on the started backend: each still keeps its own account.
TEST_F(ServerSelectionTest, GoingToABackendWithoutAnAccountAndBackLogsInToTheFirstAccountAgain) {
    // The point of the test: with equal addresses, accounts can be told apart only by the entry's
    // name.
    ASSERT_EQ(server(0)["server_url"], server(1)["server_url"]);
    startOnFirstServer();
    forgetSent();
    choose(1);
    // No password of the first backend goes to the second: it starts without credentials.
    expectAccount(active(), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(backend().getUrl(), server(1)["server_url"].get<std::string>());
    EXPECT_EQ(SettingsManager::getInstance().getValue("server.debug.url"), server(1)["server_url"]);
    expectAccount(loadDebugAccount(name(0)), "a1", "pa", "alice");
    // Value() is null, so the password must be missing from the settings store and present in the
    // protected one.
    EXPECT_EQ(SettingsManager::getInstance().getValue(debugStoreKey(name(0), "password")), Value());
    EXPECT_EQ(platform::storage::ProtectedStorage::getInstance().get(debugStoreKey(name(0), "password")), "pa");
    bool registered = false;
    for (const auto& command : sent()) {
        registered = registered || command.path == "register";
        // The search includes the quotation marks, so it finds "pa" only as a whole JSON string
        // and not as part of a longer word.
        EXPECT_EQ(command.body.dump().find("\"pa\""), std::string::npos) << command.path;
    }
    EXPECT_TRUE(registered);

    // The second backend's own account (as its registration would have stored it).
    backend().debugOverwriteUser({{"userId", "b1"}, {"password", "pb"}, {"userName", "bob"}});
    backend().reset();
    // This switch has two results to check: alice is active again, and bob has been saved under
    // the second name.
    choose(0);
    expectAccount(active(), "a1", "pa", "alice");
    expectAccount(loadDebugAccount(name(1)), "b1", "pb", "bob");

    choose(1);
    expectAccount(active(), "b1", "pb", "bob");
    expectAccount(loadDebugAccount(name(0)), "a1", "pa", "alice");
}

TEST_F(ServerSelectionTest, ChoosingTheActiveBackendKeepsItsAccount) {
    startOnFirstServer();
    choose(0);
    expectAccount(active(), "a1", "pa", "alice");
}

TEST_F(ServerSelectionTest, AnAddressOutsideTheListSavesNothingBeforeTheSwitch) {
    // This address belongs to no entry, so there is no name to save the account under, and the
    // whole list must stay without accounts.
    ASSERT_TRUE(backend().setDebugServer("http://127.0.0.1:9/"));
    backend().debugOverwriteUser({{"userId", "l1"}, {"password", "pl"}, {"userName", "local"}});
    backend().reset();
    choose(2);
    for (std::size_t index = 0; index < util::debug::stagingserver::getServerList().size(); ++index)
        expectAccount(loadDebugAccount(name(index)), std::nullopt, std::nullopt, std::nullopt);
}

TEST_F(ServerSelectionTest, APasswordSavedInTheSettingsStoreByAnOlderBuildStillLoads) {
    auto& settings = SettingsManager::getInstance();
    settings.setValue(debugStoreKey(name(1), "userid"), "old");
    settings.setValue(debugStoreKey(name(1), "username"), "olduser");
    // Puts the password where the first test demands null; loading has to find it there when the
    // protected storage holds none.
    settings.setValue(debugStoreKey(name(1), "password"), "oldpass");
    expectAccount(loadDebugAccount(name(1)), "old", "oldpass", "olduser");
    startOnFirstServer();
    choose(1);
    expectAccount(active(), "old", "oldpass", "olduser");
}

}  // namespace
}  // namespace ui::screens::test

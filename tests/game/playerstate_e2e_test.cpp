// The player-state managers against the local backend over loopback, on the virtual clock.
#include "game/backend_e2e_fixture.h"
#include "game/clientstatestore.h"
#include "game/usermanager.h"
#include "server/server.h"

namespace {

using support::pumpUntil;

// Runs against a real backend process over loopback, so answers come later: each request is
// followed by pumpUntil on the state it should change, and the assertions come after that wait.
class PlayerStateE2eTest : public player_tests::BackendE2eTest {
protected:
    game::UserManager& user() { return game::UserManager::getInstance(); }

};

TEST_F(PlayerStateE2eTest, TheRecordDicesAndClientStateComeFromTheBackend) {
    client().requestUserData("me");
    // The user id is null until the record has arrived, which makes it the sign that the request
    // was answered.
    ASSERT_TRUE(pumpUntil([this] { return !user().getUserId().is_null(); }));
    EXPECT_EQ(user().getUserId(), *client().getUserId());

    user().checkDices();
    // The dice come from the backend too; the wait ends once at least 40 are in the user's record.
    ASSERT_TRUE(pumpUntil([this] { return (*user().getUserData())["dices"].size() >= 40; }));
    const auto dice = user().getNextDice();
    ASSERT_TRUE(dice.has_value());
    // A die is a fraction from 0 up to but not including 1.
    EXPECT_GE(*dice, 0.0);
    EXPECT_LT(*dice, 1.0);

    auto& store = game::ClientStateStore::getInstance();
    store.set("wasIntroShown", true);
    store.set("unlock_cardslot2", true);
    // Setting null clears a key, and the sync below must not bring the earlier `true` back.
    store.set("unlock_cardslot2", Value());
    bool updated = false;
    qvlib::EventListener listener;
    listener.setHandler("clientStateStoreUpdatedHandler", [&](qvlib::EventDispatcher&, const Value&) { updated = true; });
    // Subscribed after the three writes, so an event raised by one of them could not end the wait
    // meant for the sync.
    listener.subscribeTo(store, "clientStateStoreUpdated");
    store.syncFromServer();
    ASSERT_TRUE(pumpUntil([&] { return updated; }));
    EXPECT_EQ(store.get("wasIntroShown"), true);
    EXPECT_TRUE(store.get("unlock_cardslot2").is_null());
}

TEST_F(PlayerStateE2eTest, ARenameReachesTheBackendAndEndsRenameability) {
    client().requestUserData("me");
    ASSERT_TRUE(pumpUntil([this] { return !user().getUserId().is_null(); }));
    ASSERT_TRUE(user().isUserRenamable());
    user().changeUserName("Nova");
    // Reads the account from the backend's own state, not from the client, to prove that the
    // rename was sent. The default value covers an account without a username.
    ASSERT_TRUE(pumpUntil([this] {
        const auto account = backend_.control("state")["accounts"][*client().getUserId()];
        return account.value("username", "") == "Nova";
    }));
    // The manager is given an empty record first, so the name awaited below is the one in the
    // backend's answer.
    user().updateUser(std::make_shared<Value>(Value::object()));
    client().requestUserData("me");
    ASSERT_TRUE(pumpUntil([this] { return user().getUserName() == "Nova"; }));
    EXPECT_FALSE(user().isUserRenamable());
}

}  // namespace

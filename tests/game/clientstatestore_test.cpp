/*
 * Checks a key-value store that applies writes locally and mirrors them to the backend as JSON
 * text. Tests read the outgoing commands from sent() and play the backend's side through answer(),
 * which feeds a message straight into the client. An answer overrides whatever was set before it.
 */
#include "game/clientstatestore.h"

#include "player_backend.h"

namespace {

using game::ClientStateStore;

class ClientStateStoreTest : public player_tests::PlayerStateTest {
protected:
    ClientStateStore& store() { return ClientStateStore::getInstance(); }

    void answer(const Value& message) {
        Value full = message;
        full["_type"] = "client_state_store";
        receive(Value::array({full}));
    }
};

TEST_F(ClientStateStoreTest, AValueIsThereAtOnceAndGoesToTheBackendAsJsonText) {
    store().set("wasIntroShown", true);
    store().set("tutorialv3", 4);
    store().set("tutorialv3", Value());
    EXPECT_EQ(store().get("wasIntroShown"), true);
    EXPECT_TRUE(store().get("tutorialv3").is_null());
    const auto commands = sent();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].path, "clientstore/wasIntroShown");
    EXPECT_EQ(commands[0].body["data"], "true");
    EXPECT_EQ(commands[1].body["data"], "4");
    // Null is sent as a value like the others, not left out.
    EXPECT_EQ(commands[2].body["data"], "null");
}

TEST_F(ClientStateStoreTest, AnAnswerReplacesTheWholeMap) {
    listen(store(), {"clientStateStoreUpdated"});
    store().syncFromServer();
    EXPECT_EQ(sent().at(0).path, "clientstore");
    // This key is missing from the answer, so reading null afterwards shows that the maps are not
    // merged.
    store().set("wasIntroShown", true);
    answer({{"state", {{"evolve", "true"}, {"tutorialv3", "7"}, {"step", "{\"seen\":[1,2]}"}}}});
    EXPECT_TRUE(store().get("wasIntroShown").is_null());
    EXPECT_EQ(store().get("evolve"), true);
    EXPECT_EQ(store().get("tutorialv3"), 7);
    EXPECT_EQ(store().get("step")["seen"], Value::array({1, 2}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].second, Value::object());
}

TEST_F(ClientStateStoreTest, ABrokenAnswerLeavesAnEmptyOrPartialStore) {
    listen(store(), {"clientStateStoreUpdated"});
    store().set("evolve", true);
    // An answer without "state" empties the store.
    answer(Value::object());
    EXPECT_TRUE(store().get("evolve").is_null());
    // Entries fail one by one: "{broken" does not parse and 5 is not text, yet "true" still gets
    // in.
    answer({{"state", {{"evolve", "{broken"}, {"enhance", 5}, {"wasIntroShown", "true"}}}});
    EXPECT_TRUE(store().get("evolve").is_null());
    EXPECT_TRUE(store().get("enhance").is_null());
    EXPECT_EQ(store().get("wasIntroShown"), true);
    // Both broken answers were announced to listeners too.
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace

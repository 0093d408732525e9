#include "game/loamanager.h"

#include <gtest/gtest.h>

#include "player_backend.h"
#include "support/log_recorder.h"

namespace game {
namespace {

class LoaManagerTest : public player_tests::PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        // The result is dropped: the call is there so that the instance exists before the first
        // message is received.
        LoaManager::getInstance();
        recordOverlays({LoaManager::overlayPath});
    }
};

TEST_F(LoaManagerTest, AReceivedLayoutIsKeptAndQueuesItsOverlayWithTheMessage) {
    const Value entry = {{"id", "L1"}, {"layout", {{"okBtn", {{"type", "default_button"}}}}}, {"actions", Value::object()}};
    receive(Value::array({{{"_type", "loa"}, {"loaEntry", entry}, {"backButtonActionId", "okBtn"}}}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].params, (Value{{"loaEntry", entry}, {"backButtonActionId", "okBtn"}}));
    EXPECT_EQ(LoaManager::getInstance().getLayout("L1"), entry);
}

TEST_F(LoaManagerTest, AMessageWithoutAnEntryIdOrLayoutIsLoggedAndOpensNothing) {
    const Value layout = {{"okBtn", {{"type", "default_button"}}}};
    // In turn: no entry, no id, no layout, an id that is an array, and an entry that is a bare
    // string.
    const Value messages[] = {
        {{"_type", "loa"}},
        {{"_type", "loa"}, {"loaEntry", {{"layout", layout}}}},
        {{"_type", "loa"}, {"loaEntry", {{"id", "L2"}}}},
        {{"_type", "loa"}, {"loaEntry", {{"id", Value::array()}, {"layout", layout}}}},
        {{"_type", "loa"}, {"loaEntry", "L3"}},
    };
    for (const Value& message : messages) {
        // A fresh recorder per message keeps a line logged for an earlier one from satisfying this
        // check.
        support::LogRecorder log;
        receive(Value::array({message}));
        EXPECT_TRUE(log.has("Server layout without an id or a layout; ignored")) << message.dump();
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(LoaManager::getInstance().getLayout("L2").is_null());
}

}  // namespace
}  // namespace game

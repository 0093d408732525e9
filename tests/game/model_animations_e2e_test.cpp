// The local backend's animation documents, fetched with its game-data model, play in the
// animation player with a caller's object in their slot.
#include "game/backend_e2e_fixture.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/eventlistener.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/components/comp_anim_player.h"

namespace {

using ui::components::CompAnimPlayer;

// Loads the game-data model from the local backend before each test, because the animation records
// are looked up in it. The request's answer arrives as a metadataModelUpdated event, whose handler
// passes the model to the metadata manager.
class ModelAnimationsE2eTest : public player_tests::BackendE2eTest {
protected:
    void SetUp() override {
        BackendE2eTest::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so it has to be
        // checked here before the client is used.
        if (HasFatalFailure()) return;
        listener_.setHandler("metadataModelUpdatedHandler", [](qvlib::EventDispatcher&, const Value& model) {
            server::MetadataManager::getInstance().setVersion(model);
        });
        // Subscribed before the request goes out, so the answer cannot arrive unheard.
        listener_.subscribeTo(client(), "metadataModelUpdated");
        client().requestMetadataModel();
        ASSERT_TRUE(support::pumpUntil([] { return server::MetadataManager::getInstance().isMetadataAvailable(); }));
    }

    qvlib::EventListener listener_;
};

TEST_F(ModelAnimationsE2eTest, EveryDocumentPlaysWithItsSlotFilled) {
    auto& stage = platform::display::Stage::getInstance().root();
    // Each pair is an animation id and the name of the slot a caller's object can fill; an empty
    // name means that no binding is passed.
    const std::pair<const char*, const char*> documents[] = {
        {"levelup", "slot"},          {"booster_open", "slot"},          {"reward_reveal", "slot"},
        {"reward_get_gold", ""},      {"reward_get_gems", ""},           {"reward_get_manapotion", ""},
        {"reward_get_staminapotion", ""}, {"reward_get_token", ""},      {"reward_get_card", "cardsize"},
        {"reward_get_deckfull", "cardsize"}};
    for (const auto& [id, slot] : documents) {
        // Names the document in any failure message, since all of them run through the same
        // assertions.
        SCOPED_TRACE(id);
        const auto record = server::MetadataManager::getInstance().getNamedAnimation(id);
        ASSERT_TRUE(record);
        const auto player = CompAnimPlayer::create({{"anim_src", *record}, {"speed", 1.2}}, &stage);
        player->load();
        EXPECT_DOUBLE_EQ(player->getLength(), 1800);
        EXPECT_EQ(player->getImageList().size(), 3u);
        for (const auto& src : player->getImageList()) EXPECT_TRUE(src.starts_with("remoteAsset://"));
        // The card starts as a child of the stage, which is the parent it must be back under when
        // the animation ends.
        const auto card = platform::display::newRect(&stage, 10, 10, 50, 70);
        int ended = 0;
        CompAnimPlayer::Bindings bindings;
        if (*slot) bindings[slot] = card;  // a reveal without a slot leaves the object where it is
        player->start([&ended] { ++ended; }, bindings);
        // While the animation runs, a bound card hangs under the first child of image 1; an
        // unbound one never leaves the stage.
        EXPECT_EQ(card->parent(), *slot ? player->getImage(1)->children().front().get() : &stage);
        // One past the length of 1800 on the virtual clock, so the end callback has run exactly
        // once and the card has been handed back.
        platform::runtime::Runtime::getInstance().advance(1801);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(card->parent(), &stage);
        EXPECT_DOUBLE_EQ(player->getImage(2)->rotation, 360);  // the finish frame
        // Takes this round's view off the stage before the next document is played on it.
        player->getViewObject()->removeSelf();
    }
}

}  // namespace

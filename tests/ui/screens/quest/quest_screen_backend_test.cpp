// The quest screen against the local backend over loopback, on the virtual clock: the backend's
// own model, random numbers and answers.
#include <gtest/gtest.h>

#include "game/backend_e2e_fixture.h"
#include "game/cardmanager.h"
#include "game/hudmanager.h"
#include "game/usermanager.h"
#include "platform/display/events.h"
#include "platform/display/stage.h"
#include "platform/network/network.h"
#include "qvlib/eventlistener.h"
#include "server/http.h"
#include "server/metadatamanager.h"
#include "support/audio.h"
#include "support/hud.h"
#include "ui/screens/quest/quest_screen.h"

namespace ui::screens::quest {
namespace {

using platform::display::TouchPhase;
using support::pumpUntil;

// Lets the real client, metadata and screen talk to a running backend. Nothing is answered by the
// test, so each step has to wait for a condition with pumpUntil.
class QuestScreenBackendTest : public player_tests::BackendE2eTest {
protected:
    void SetUp() override {
        BackendE2eTest::SetUp();
        // A failed assertion in the base SetUp only leaves that function, so without this check
        // the setup would go on without a backend.
        if (HasFatalFailure()) return;
        platform::display::Stage::resetForTests();
        support::installHudBars();
        support::startAudioEngine();
        game::HudManager::getInstance().resetHud();
        // The handler stores the model when it arrives. It is in place before the model is
        // requested; otherwise the metadata would never become available and the wait below would
        // run out.
        listener_.setHandler("metadataModelUpdatedHandler", [](qvlib::EventDispatcher&, const Value& model) {
            server::MetadataManager::getInstance().setVersion(model);
        });
        listener_.subscribeTo(client(), "metadataModelUpdated");
        client().requestMetadataModel();
        client().requestUserData("me");
        client().requestQuestStatus();
        client().requestDices();
        // The quest needs its model and enough dice numbers to draw a reward at the end of the
        // wave, so the tests start only when both are there.
        ASSERT_TRUE(pumpUntil([] {
            const auto user = game::UserManager::getInstance().getUserData();
            return server::MetadataManager::getInstance().isMetadataAvailable() && user &&
                   user->value("dices", Value::array()).size() >= game::UserManager::minimumDices;
        }));
    }
    // The screen leaves while the client and backend still exist. It is null when a test stopped
    // before creating it.
    void TearDown() override {
        if (screen_) {
            screen_->exit();
            screen_->removeSelf();
        }
        BackendE2eTest::TearDown();
    }

    // Sends a whole tap, began and ended, at the centre of the first enemy, converted to content
    // coordinates and dispatched through the view's parent. At least one enemy must be alive.
    void tapFirstEnemy() {
        const auto& enemy = screen_->tapGame()->liveEnemies().front();
        const auto view = screen_->tapGame()->getViewObject();
        const auto content = view->localToContent({enemy.view->x, enemy.view->y});
        for (const auto phase : {TouchPhase::began, TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            event.x = content.x;
            event.y = content.y;
            view->parent()->dispatchTouch(event);
        }
    }
    // The condition is never met, so the full time passes.
    static void pump(double ms) { pumpUntil([] { return false; }, ms); }
    static double coins() { return game::UserManager::getInstance().getCoins().get<double>(); }

    std::shared_ptr<QuestScreen> screen_;
    qvlib::EventListener listener_;
};

TEST_F(QuestScreenBackendTest, AFullSynchronisationBeforeTheRevealEndsCreditsNothingLocally) {
    screen_ = QuestScreen::create({{"id", "q1_1"}});
    platform::display::Stage::getInstance().root().insert(screen_);
    screen_->enter();
    // The first wave: one group of four; its last kill draws a reward.
    for (int kill = 1; kill <= 4; ++kill) {
        // Taps are refused while a group is still coming in, so each kill waits for the game to
        // accept them.
        ASSERT_TRUE(pumpUntil([this] { return !screen_->tapGame()->isTouchDisabled(); }, 5000));
        ASSERT_FALSE(screen_->tapGame()->liveEnemies().empty());
        tapFirstEnemy();
    }
    // Mostly coins (three in four draws of this quest), else a card, which is kept and credits
    // nothing anyway.
    ASSERT_TRUE(screen_->runningReveal());
    const Value reward = screen_->runningReveal()->reward();
    // The kills' reports are answered and their coins landed; then a full synchronisation.
    const std::size_t cardsBefore = game::CardManager::getInstance().getAllUserCardsCount();
    // A report passes through the client's queue, the HTTP layer and the network, so all three
    // must be empty before the backend can be called up to date.
    const auto settled = [this] {
        return client().pendingCommandCount() == 0 && server::Http::getInstance().pendingCount() == 0 &&
               platform::network::Network::getInstance().pendingCount() == 0;
    };
    ASSERT_TRUE(pumpUntil(settled, 15000)) << "commands left: " << client().pendingCommandCount();
    pump(1500);
    client().requestQuestStatus();
    ASSERT_TRUE(pumpUntil(settled, 15000));
    client().setLastSyncSequence();
    // Read after the synchronisation, so the kills' coins are already included and any later
    // difference could only come from the reveal.
    const double before = coins();
    ASSERT_TRUE(pumpUntil([this] { return !screen_->runningReveal(); }, 15000)) << reward.dump();
    pump(1500);  // a credited reward would have landed by now
    EXPECT_EQ(coins(), before) << reward.dump();
    EXPECT_EQ(game::CardManager::getInstance().getAllUserCardsCount(), cardsBefore) << reward.dump();
    // Asks the backend for its own record: all four kills must have reached it.
    const auto account = backend_.control("state")["accounts"][*client().getUserId()];
    EXPECT_EQ(account["quests"]["q1_1"].value("clicks", 0), 4);
}

}  // namespace
}  // namespace ui::screens::quest

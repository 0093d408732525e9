// The player level-up overlay over a recorded backend on the virtual clock: the check, the panel
// after the shine's opening, the distribution with the points left spent, the rewards credited
// under the sequence rule, the card viewer, and the closes without a pending level-up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/hudmanager.h"
#include "game/usermanager.h"
#include "platform/display/text.h"
#include "qvlib/logging/debuglogger.h"
#include "support/hud.h"
#include "support/log_recorder.h"
#include "ui/common/navtest_screens.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/overlayhelper.h"
#include "ui/common/screenboard.h"
#include "ui/effects/card_effect_fixture.h"
#include "ui/screens/overlays/levelup.h"
#include "ui/screens/overlays/overlay_board.h"

namespace ui::screens::overlays::levelup {
namespace {

using common::ScreenBoard;
using platform::network::RecordedTransport;

// Runs the overlay against scripted backend answers. A test may replace `checkAnswer` or
// `levelupAnswer` at any time before the request goes out, because the responder reads them when
// it answers.
class LevelupOverlayTest : public effect_tests::EffectTest, public overlay_tests::OverlayBoard {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
        support::installHudBars();
        game::HudManager::getInstance().resetHud();
        navtest::registerTestScreens();
        registerOverlay();
        // The starting values for the sums in the tests: 3 points to spend, 10 mana, 20 stamina,
        // 100 health, 100 coins and one potion. Mana is unlocked, so it takes part in the
        // distribution.
        receive({{{"_type", "user"},
                  {"id", "42"},
                  {"level", 3},
                  {"xp", 300},
                  {"attributePoints", 3},
                  {"maxMana", 10},
                  {"maxStamina", 20},
                  {"hp", 100},
                  {"coins", 100},
                  {"inventory", {{"mana_potion", {{"count", 1}}}}},
                  {"unlockedFeatures", {{"mana", true}}}}});
        // The paths known here get their fixed answers, and any other request gets `nextAnswer_`.
        // The exchange empties that one on every request, even if its content is then replaced, so
        // a prepared answer serves one request at most.
        transport_->setResponder([this](const platform::network::Request& request) -> std::optional<RecordedTransport::Answer> {
            Value answer = std::exchange(nextAnswer_, Value::array());
            if (request.url.ends_with("/login"))
                answer = Value::array({{{"_type", "login"}, {"sessionId", "s1"}, {"serverVersion", 56}}});
            else if (request.url.ends_with("/checklevelup/"))
                answer = checkAnswer;
            else if (request.url.ends_with("/levelup2/"))
                answer = levelupAnswer;
            return RecordedTransport::Answer{200, answer.dump()};
        });
        nav().pushScreen("A");
        advance(2 * ScreenBoard::fadeMs + 20);
        // Recording begins once "A" stands, so messages from the set-up are not in the log.
        // TearDown ends it before the base class takes its parts down.
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        EffectTest::TearDown();
    }

    // `levelup` is a Value and not a bool so that a test can send a flag of the wrong type, such
    // as "yes". The level is fixed at 4, which is the number the panel text is checked for.
    static Value check(const Value& rewards, const Value& levelup = true) {
        return Value::array({{{"_type", "check_levelup"}, {"levelup", levelup}, {"level", 4}, {"reward", rewards}}});
    }
    static Value levelup(const Value& rewards) { return Value::array({{{"_type", "levelup"}, {"reward", rewards}}}); }

    // The commands sent to the path since the login, without moving the clock.
    std::vector<Value> commands(const std::string& path) const {
        // Starts at the first request after the login and keeps the order of sending. The bodies
        // are parsed, so tests compare fields instead of text.
        std::vector<Value> found;
        const auto& requests = transport_->requests();
        for (std::size_t i = firstCommand_; i < requests.size(); ++i)
            if (requests[i].request.url.ends_with(path)) found.push_back(Value::parse(requests[i].request.body));
        return found;
    }

    // Opens the overlay as the level check does and lets the panel come up and the shine's
    // closing, which swallows touches, end.
    void openPanel() {
        // The ASSERTs here leave only this helper; a test that calls it goes on after a failure.
        common::overlayhelper::pushLevelupOverlay();
        advance(2500);
        ASSERT_EQ(top(), overlayPath);
        ASSERT_TRUE(shows("Reached level 4"));
    }

    static double coins() { return user().getCoins().get<double>(); }

    // Both answers list the same rewards. With the 100 coins and one potion of the set-up, a full
    // credit ends at 400 coins and two potions.
    Value checkAnswer = check({{{"type", "Money"}, {"amount", 300}}, {{"type", "ManaPotion"}, {"amount", 1}}});
    Value levelupAnswer = levelup({{{"type", "Money"}, {"amount", 300}}, {{"type", "ManaPotion"}, {"amount", 1}}});
    std::optional<support::LogRecorder> log;
};

TEST_F(LevelupOverlayTest, LeftoverPointsGoToTheAttributeHoldingTheFewest) {
    struct Case {
        double left;
        Points given;
        bool manaUnlocked;
        Points total;
    };
    // First row: 5 points on {0, 1, 0} raise the two zeros to 1, and the remaining three give one
    // more to each, which makes {2, 2, 2}. Second row: with mana locked only the last two values
    // grow, and the tie for the third point goes to the earlier one, giving {0, 2, 1}. The last
    // row shows that points already given to locked mana stay there.
    const Case cases[] = {
        {5, {0, 1, 0}, true, {2, 2, 2}},
        {3, {0, 0, 0}, false, {0, 2, 1}},
        {0, {1, 0, 2}, true, {1, 0, 2}},
        {2, {0, 3, 3}, true, {2, 3, 3}},
        {1, {1, 1, 0}, true, {1, 1, 1}},
        {1, {2, 0, 0}, false, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        const Points total = spendPointsLeft(c.left, c.given, c.manaUnlocked);
        EXPECT_EQ(total, c.total) << c.left << " left, mana " << c.manaUnlocked << ": " << total.mana << " "
                                  << total.stamina << " " << total.hp;
    }
}

TEST_F(LevelupOverlayTest, ThePanelWaitsForTheShineAndTheDistributionSendsEveryPoint) {
    common::overlayhelper::pushLevelupOverlay();
    // After 900 ms the check has been sent and answered, but the panel is still held back; 200 ms
    // later it is there. The two steps enclose the end of the shine's opening.
    advance(900);
    ASSERT_EQ(top(), overlayPath);
    EXPECT_EQ(commands("/user/me/checklevelup/").size(), 1u);
    EXPECT_FALSE(shows("Reached level 4")) << "the answer is in, the shine's opening is not over";
    advance(200);
    EXPECT_TRUE(shows("Reached level 4"));
    EXPECT_TRUE(shows("Proceed"));
    nav().refreshScreen();
    advance(1000);
    EXPECT_EQ(top(), overlayPath) << "a refresh before the distribution leaves the overlay open";

    // The player has distributed nothing, so all 3 points are left over and go out as one for each
    // attribute.
    tapText("Proceed");
    const auto sent = commands("/user/me/levelup2/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["mana"], 1);
    EXPECT_EQ(sent[0]["stamina"], 1);
    EXPECT_EQ(sent[0]["hp"], 1);
    EXPECT_EQ(user().getAttributePoints(), 0);
    // The new values are there directly after the tap, although the answer carries only rewards:
    // one point adds 3 mana, 5 stamina and 10 health.
    EXPECT_EQ(user().getMaxMana(), 13);
    EXPECT_EQ(user().getMaxStamina(), 25);
    EXPECT_EQ(user().getHealth(), 110);
    // The closing is narrowed down to 20 ms: the overlay is still open 10 ms before the expected
    // moment and gone 10 ms after it.
    advance(2650 + closeAfterMs - 10);
    EXPECT_EQ(top(), overlayPath) << "open until the reward animations have had their time";
    advance(20);
    EXPECT_EQ(top(), "A");
    EXPECT_EQ(commands("/user/me/checklevelup/").size(), 1u) << "the check is never sent twice";
    EXPECT_EQ(commands("/user/me/levelup2/").size(), 1u);
}

TEST_F(LevelupOverlayTest, UntilItsPointsAreSpentTheLevelUpSurvivesAChangeOfTheScreenBelow) {
    // The end of a quest returns to the map while the panel waits for the player.
    openPanel();
    // Changing the base screen takes the overlay off the board. It returns only after overlays are
    // allowed again, and then needs the same 2500 ms as a first opening before its panel can be
    // used.
    nav().pushScreen("B");
    advance(2 * ScreenBoard::fadeMs + 20);
    nav().allowOverlays();  // as the map does when it enters
    advance(2500);
    EXPECT_EQ(top(), overlayPath) << "the level-up shows again over the next screen";
    EXPECT_EQ(ScreenBoard::getInstance().getBaseScreen()->name, "B");
    ASSERT_TRUE(shows("Reached level 4"));

    // Once the points are sent, it ends with the screen below.
    tapText("Proceed");
    ASSERT_EQ(commands("/user/me/levelup2/").size(), 1u);
    // The same change of screen as before, now with the points spent. Neither the overlay nor a
    // queue entry may come back, and the distribution must not be sent a second time.
    nav().pushScreen("C");
    advance(2 * ScreenBoard::fadeMs + 20);
    nav().allowOverlays();
    advance(5000);
    EXPECT_EQ(top(), "C");
    EXPECT_TRUE(nav().queuedOverlays().empty());
    EXPECT_EQ(commands("/user/me/levelup2/").size(), 1u);
}

TEST_F(LevelupOverlayTest, RewardsAreCreditedOnlyWhenNoFullSynchronisationCameBetween) {
    // The pass without a synchronisation runs first, while the mark is still untouched. The user
    // message puts coins, potions and points back to the same start for both passes.
    for (const bool synced : {false, true}) {
        SCOPED_TRACE(synced ? "after a synchronisation" : "no synchronisation");
        receive({{{"_type", "user"}, {"id", "42"}, {"attributePoints", 2}, {"coins", 100},
                  {"inventory", {{"mana_potion", {{"count", 1}}}}}, {"unlockedFeatures", {{"mana", true}}}}});
        openPanel();
        if (synced) {
            // A full synchronisation answered after the check.
            receive({{{"_type", "sequence"}, {"sequence", 1000}}});
            // Comes after the check and before the tap on Proceed. The distribution is sent later
            // than this mark, and still its rewards must not be added on top of what the
            // synchronisation brought.
            backend().setLastSyncSequence();
        }
        tapText("Proceed");
        // Coins and potions are credited at different moments, so they are checked one after the
        // other: 100 + 300 coins first, then the second potion. After a synchronisation both stay
        // at 100 and 1.
        advance(coinsAfterMs + 900);
        EXPECT_EQ(coins(), synced ? 100 : 400);
        advance(specialAfterMs);
        EXPECT_EQ(user().getItemCount("mana_potion"), synced ? 1 : 2);
        advance(2000);
        EXPECT_EQ(top(), "A");
    }
}

TEST_F(LevelupOverlayTest, WithoutAPendingLevelUpOrItsAnswerTheOverlayLogsAndCloses) {
    struct Case {
        const char* name;
        Value answer;
        const char* logged;
    };
    const Case cases[] = {
        {"no level-up", check(Value::array(), false), "No player level up"},
        {"a level-up flag that is no flag", check(Value::array(), "yes"), "No player level up"},
        {"no check message at all", Value::array(), "answered without its message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkAnswer = c.answer;
        // Drops what earlier rows logged, so that the first message cannot satisfy the second row,
        // which expects the same text.
        log->take();
        common::overlayhelper::pushLevelupOverlay();
        // The wait has to outlast the watch for an answer, since the row without a check message
        // ends only through it. The waiting indicator must be gone in every row, or it would stay
        // over the screen below.
        advance(answerWatchMs + 600);
        EXPECT_EQ(top(), "A");
        EXPECT_TRUE(log->has(c.logged));
        EXPECT_FALSE(game::HudManager::getInstance().isWaitingIndicatorShown());
    }
}

TEST_F(LevelupOverlayTest, WithNoPointsProceedStillTakesTheRewards) {
    receive({{{"_type", "user"}, {"id", "42"}, {"attributePoints", 0}, {"coins", 100}}});
    openPanel();
    tapText("Proceed");
    // The command goes out even with three zeros, because it is also what fetches the rewards.
    const auto sent = commands("/user/me/levelup2/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["mana"], 0);
    EXPECT_EQ(sent[0]["stamina"], 0);
    EXPECT_EQ(sent[0]["hp"], 0);
    advance(5000);
    EXPECT_EQ(coins(), 400);
    EXPECT_EQ(top(), "A");
}

TEST_F(LevelupOverlayTest, ACardRewardWaitsInTheViewerAndBecomesTheBackendsCard) {
    // The check names the card only by its type; the id "c77" comes with the second answer. The
    // collection can therefore hold the card under that id only after Proceed.
    checkAnswer = check({{{"type", "Money"}, {"amount", 50}}, {{"type", "Card"}, {"card", "orc"}}});
    levelupAnswer = levelup({{{"type", "Money"}, {"amount", 50}}, {{"type", "Card"}, {"card", "orc"}, {"cardid", "c77"}}});
    openPanel();
    tapText("Proceed");
    advance(600);
    EXPECT_TRUE(cards().getCard("c77")) << "the card of the answer joins the collection under the backend's id";
    // Without a card the overlay is gone within 5000 ms in the tests above, so still being open
    // after more than 6000 ms shows that the viewer holds it until the tap.
    advance(6000);
    EXPECT_EQ(top(), overlayPath) << "the viewer waits for the player";
    tap();
    advance(2000);
    EXPECT_EQ(top(), "A");
}

}  // namespace
}  // namespace ui::screens::overlays::levelup

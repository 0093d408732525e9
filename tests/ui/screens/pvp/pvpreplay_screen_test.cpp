// The replay of a fight from the history: asked for by its position, shown with the decks of the
// entry, the back key dead until the playback and a skip after, the banner of the result, the way
// back, and nothing of the player's state changed.
#include <gtest/gtest.h>

#include "game/hudmanager.h"
#include "game/usermanager.h"
#include "support/audio.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenregistry.h"
#include "ui/components/fight_fixture.h"
#include "ui/components/waiting_indicator.h"
#include "ui/screens/pvpreplay/pvpreplay_screen.h"

namespace ui::screens {
namespace {

using pvpfight::PvpfightScreen;
using pvpreplay::PvpreplayScreen;

// Plays replays on top of a plain screen named "below", which gives the way back somewhere to
// land. The answers are prepared by the tests, and time moves only through advance().
class PvpreplayScreenTest : public fight_tests::FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        ui::components::installWaitingIndicator();
        // Mana, experience and the fight counts are set so that the test of the results has values
        // to compare before and after each replay.
        receive({{{"_type", "user"}, {"id", "42"}, {"name", "Tester"}, {"level", 1}, {"xp", 0}, {"mana", 10},
                  {"maxMana", 10}, {"pvp", {{"matchesWon", 0}, {"matchesLost", 0}}}}});
        // The player's current card differs from the cards of the history entry, so a board filled
        // from the wrong source would be noticed.
        ownCards({card("c1", "orc", 1)});
        support::startAudioEngine({{"fight_victory_msx", {{"type", "normal"}, {"file", "fight_victory_msx.mp3"}}},
                                   {"fight_defeat_msx", {{"type", "normal"}, {"file", "fight_defeat_msx.mp3"}}}});
        auto& registry = ui::common::ScreenRegistry::getInstance();
        registry.add("below", [](const Value&, const ui::common::ScreenCallbacks&) { return ui::common::screenhelper::createNewScreen(); });
        registry.add(PvpreplayScreen::path, [this](const Value& params, const ui::common::ScreenCallbacks&) {
            auto screen = PvpreplayScreen::create(params);
            replay_ = screen;
            return screen;
        });
        nav().pushScreen("below");
        advance(1000);
    }
    static ui::common::NavControllerV3& nav() { return ui::common::NavControllerV3::getInstance(); }
    // The two decks use both forms a deck may have. In the list, index 1 holds the elf, which
    // belongs in slot 2 because slots count from 1; in the object, the key "1" is already the slot
    // number, so the orc2 belongs in slot 1.
    static Value entry() {
        return {{"status", 2},
                {"enemy", {{"id", "e1"}, {"name", "Rival"}}},
                {"fightData",
                 {{"me", {{"deck", {nullptr, {{"card_template_id", "elf"}, {"level", 2}}, nullptr, nullptr, nullptr}}, {"hp", 90}}},
                  {"enemy", {{"deck", {{"1", {{"card_template_id", "orc2"}, {"level", 4}}}}}, {"hp", 70}}}}}};
    }
    // Two empty steps are enough, since only their times matter: the second, at 5000, keeps the
    // playback running while the test presses the back key.
    static Value answer(const Value& fightResult) {
        return {{"_type", "fight_replay"},
                {"visualization", {{{"visualization", Value::array()}, {"time", 500}}, {{"visualization", Value::array()}, {"time", 5000}}}},
                {"fightResult", fightResult}};
    }
    std::shared_ptr<PvpreplayScreen> watch(const Value& fightId) {
        nav().pushScreen(PvpreplayScreen::path, {{"notStackableScreen", true}, {"fightId", fightId}, {"enemyName", "Rival"},
                                                 {"data", entry()}});
        // A little longer than the fade, so that the change of screen is over before the test
        // looks.
        advance(ui::common::ScreenBoard::fadeMs + 20);
        return replay_.lock();
    }
    // Returns the paths and not a count, so one comparison checks both that a single request went
    // out and which position it named.
    std::vector<std::string> replayCommands() {
        std::vector<std::string> found;
        for (const auto& command : sent())
            if (command.path.starts_with("pvp/replay/")) found.push_back(command.path);
        return found;
    }
    // The empty check comes first because back() on an empty history is undefined.
    bool onTop(const char* path) { return !nav().history().empty() && nav().history().back().name == path; }

    std::weak_ptr<PvpreplayScreen> replay_;
};

TEST_F(PvpreplayScreenTest, TheReplayAsksForItsPositionAndShowsTheDecksOfTheEntryWhileTheBackKeyWaits) {
    // The answer is held back, so the playback cannot start and the screen stays in its waiting
    // state for the whole test.
    holdCommands("pvp/replay/3");
    const auto screen = watch(3);
    ASSERT_TRUE(screen);
    EXPECT_EQ(replayCommands(), std::vector<std::string>{"pvp/replay/3"});
    auto& board = screen->fightView()->board();
    struct Slot {
        int pid, id;
        const char* templateId;
        double level;
    };
    // Player 1 is the entry's "me" and player 2 its "enemy".
    for (const Slot& s : {Slot{1, 2, "elf", 2}, Slot{2, 1, "orc2", 4}}) {
        SCOPED_TRACE(s.templateId);
        const auto& card = board.slotOf(s.pid, s.id)->card;
        ASSERT_TRUE(card);
        EXPECT_EQ(card->getCardData()->value("card_template_id", ""), s.templateId);
        EXPECT_EQ(card->getCardData()->value("level", 0.0), s.level);
    }
    EXPECT_FALSE(board.slotOf(1, 1)->card) << "the player's current cards do not show";
    advance(PvpreplayScreen::loadingDelayMs);
    EXPECT_NE(game::HudManager::getInstance().bannerText().find("Loading"), std::string::npos);
    ui::common::BackButtonManager::getInstance().onBackKey();
    advance(1000);
    EXPECT_TRUE(onTop(PvpreplayScreen::path)) << "the back key does nothing before the playback";
    EXPECT_FALSE(screen->playing());
}

TEST_F(PvpreplayScreenTest, TheBackKeySkipsToTheResultsBannerAndTheScreenGoesBackChangingNothing) {
    struct Case {
        Value fightResult;
        PvpfightScreen::Banner banner;
        const char* sound;
    };
    // A draw has a banner of its own but shares the sound of a defeat.
    const Case cases[] = {{1, PvpfightScreen::victory, "fight_victory_msx"},
                          {2, PvpfightScreen::defeat, "fight_defeat_msx"},
                          {0, PvpfightScreen::draw, "fight_defeat_msx"}};
    // A missing field becomes null instead of throwing, so a field that appears or vanishes shows
    // up as a difference too.
    const auto stateOf = [] {
        const Value& user = *game::UserManager::getInstance().getUserData();
        return Value{{"mana", user.value("mana", Value())}, {"xp", user.value("xp", Value())}, {"pvp", user.value("pvp", Value())}};
    };
    // Taken once, before the loop, so a change made by one result could not become the baseline of
    // the next.
    const Value before = stateOf();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fightResult.dump());
        // Set before watch(), because the request goes out while the screen opens.
        nextAnswer_ = Value::array({answer(c.fightResult)});
        auto screen = watch(1);
        ASSERT_TRUE(screen);
        advance(500);
        ASSERT_TRUE(screen->playing());
        // The key is pressed with the step at 5000 still to come; the playback must stop and the
        // banner appear within this call, without further time.
        ui::common::BackButtonManager::getInstance().onBackKey();
        EXPECT_FALSE(screen->playing()) << "skipped";
        EXPECT_EQ(screen->shownBanner(), c.banner);
        const auto played = support::playedEffects();
        EXPECT_NE(std::find(played.begin(), played.end(), c.sound), played.end());
        advance(10000);
        EXPECT_TRUE(onTop("below")) << "popped when the banner ended";
        // Releases the test's reference, so that the weak pointer tells whether anything else
        // still holds the popped screen.
        screen.reset();
        EXPECT_TRUE(replay_.expired());
        EXPECT_EQ(stateOf(), before) << "no mana, experience or count";
    }
    // Looks at all commands of the three replays at once: watching a fight must not be tracked as
    // an event of the player.
    for (const auto& command : sent()) EXPECT_FALSE(command.path.starts_with("user/me/trackevent/")) << command.path;
}

}  // namespace
}  // namespace ui::screens

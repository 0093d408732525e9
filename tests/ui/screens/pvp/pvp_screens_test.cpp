// The fight path of the arena: the preparation's race cards and mana, the fight's one command,
// its outcome and the sequence rule, and the result's reward and way back.
#include <gtest/gtest.h>

#include "game/usermanager.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "qvlib/logging/debuglogger.h"
#include "support/audio.h"
#include "support/log_recorder.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenregistry.h"
#include "ui/components/fight_fixture.h"
#include "ui/screens/pvpcardresult/pvpcardresult_screen.h"
#include "ui/screens/pvpfight/pvpfight_screen.h"
#include "ui/screens/pvpprepare/pvpprepare_screen.h"

namespace ui::screens {
namespace {

using pvpcardresult::PvpcardresultScreen;
using pvpfight::PvpfightScreen;
using pvpprepare::PvpprepareScreen;

// Each test starts with three owned cards, a deck of c1 and c2, and 10 mana. Most tests put a
// screen straight on the stage with prepare() or fight() and read the screens it opens from
// `shown`. The tests about the way back go through the navigation controller instead, because they
// must see where it ends up.
class PvpScreensTest : public fight_tests::FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // A reward reveal that lasts: the reward stays on show while the test looks at it.
        Value model = cardModel({}, 3);
        // The result tests name "reward_show" as their reward's animation, so it has to be in the
        // model before they run.
        model["animations"] = {animation("hit", "assets/gfx/fx/hit_spark.png"),
                               {{"id", "reward_show"}, {"duration", 1000}, {"images", Value::array()},
                                {"tweens", Value::array()}, {"finish", Value::array()}}};
        loadModel(model);
        ownCards({card("c1", "orc"), card("c2", "elf"), card("c3", "orc2")});
        decks({{{"id", 1}, {"name", "Deck 1"}, {"order_id", 1}, {"cards", {{"1", "c1"}, {"2", "c2"}}}}});
        setUser(10);
        // Pushes to these two paths are noted in `shown` with their params, which lets a test
        // check the handover without running the next screen.
        recordOverlays({PvpfightScreen::path, PvpcardresultScreen::path});
        support::startAudioEngine({{"fight_victory_msx", {{"type", "normal"}, {"file", "fight_victory_msx.mp3"}}},
                                   {"fight_defeat_msx", {{"type", "normal"}, {"file", "fight_defeat_msx.mp3"}}}});
    }
    // Sends a whole user record, not just the mana. Both match counters and the xp go back to 0,
    // so tests that loop over cases can expect a count of exactly 1 in each pass.
    void setUser(double mana) {
        receive({{{"_type", "user"}, {"id", "42"}, {"name", "Tester"}, {"level", 1}, {"xp", 0}, {"mana", mana},
                  {"maxMana", 10}, {"cardpoolSize", 100}, {"pvp", {{"matchesWon", 0}, {"matchesLost", 0}}},
                  {"unlockedFeatures", {{"cardslot1", true}, {"cardslot2", true}, {"cardslot3", true}}}}});
    }
    // The races are passed on as given, so a test can also hand in something that is not a list.
    // The id matters too: "npc" marks an opponent who is not a player.
    static Value enemy(const Value& races, const char* id = "e7") {
        return {{"id", id}, {"name", "Rival"}, {"level", 3}, {"pvp", {{"deckInfo", races}}}};
    }
    // The screen goes on the stage before enter(), and no navigation entry is made for it. The
    // caller therefore has to end it with exit() and removeSelf() before preparing the next one.
    std::shared_ptr<PvpprepareScreen> prepare(const Value& params) {
        auto screen = PvpprepareScreen::create(params);
        stage()->insert(screen);
        screen->enter();
        return screen;
    }

    // --- the fight ---
    Value fightParams(bool league = false) {
        // Both cards are dereferenced, so c1 and c2 must be owned by now; SetUp sees to that. No
        // card piece is named here, which the check of the command's body relies on.
        return {{"playerCards", {{"1", *cards().getCard("c1")}, {"2", *cards().getCard("c2")}}},
                {"enemyId", "e7"},
                {"enemyName", "Rival"},
                {"autodeck", false},
                {"isLeagueFight", league}};
    }
    // The hit points stay 50 to 40 whatever the result, so the outcome can only come from
    // `result`. The type has to fit the command: "fightenemy" for a plain fight, "league_fight"
    // for a league one. Empty deck slots are null.
    static Value fightAnswer(int result, const char* type = "fightenemy") {
        return {{"_type", type},
                {"trackingPayload", {{"enemy", "e7"}}},
                {"fightresult",
                 {{"result", result},
                  {"myhp", 50},
                  {"enemyhp", 40},
                  {"mydeck", {"c1", "c2", nullptr, nullptr, nullptr}},
                  {"enemydeck", {{{"card_template_id", "orc"}, {"level", 1}}, nullptr, nullptr, nullptr, nullptr}},
                  {"visualization", {{{"visualization", Value::array()}, {"time", 500}}}},
                  {"playerXp", 30},
                  {"cardXp", {{"c1", 120}, {"c2", 10}}},
                  {"reward", {{"type", "Money"}, {"amount", 50}}}}}};
    }
    std::shared_ptr<PvpfightScreen> fight(const Value& params) {
        auto screen = PvpfightScreen::create(params);
        stage()->insert(screen);
        screen->enter();
        return screen;
    }
    // Matches on part of the path, so both pvp2/e7/fight and league/e7/fight are found, in the
    // order they were sent.
    std::vector<player_tests::Command> fightCommands() {
        std::vector<player_tests::Command> found;
        for (const auto& command : sent())
            if (command.path.find("/fight") != std::string::npos) found.push_back(command);
        return found;
    }
    // Holds the fight commands open; everything else is answered as usual.
    void holdFights() { holdCommands("/fight"); }
    // A counter missing from the record reads as 0.
    static double pvpCount(const char* counter) {
        return game::UserManager::getInstance().getUserData()->at("pvp").value(counter, 0.0);
    }
};

TEST_F(PvpScreensTest, RaceCardsFromDeckInfoStandMirrored) {
    struct Case {
        Value races;
        std::map<int, std::string> slots;  // slot → race picture
    };
    const std::string folder = "assets/gfx/hud/deckedit/racecards/";
    // The entry at index i stands in slot 5 - i: "Elfen" at index 0 goes to slot 5 and "Zwerge" at
    // index 2 to slot 3. In the second case "Untote" and null leave slots 5 and 4 empty, yet
    // "Orks" still lands in slot 3, so a skipped entry does not move the others up.
    const Case cases[] = {
        {{"Elfen", "Orks", "Zwerge", "Neutral", "Elfen"},
         {{5, "cardslotelf.png"}, {4, "cardslotork.png"}, {3, "cardslotdwarf.png"}, {2, "cardslotneutral.png"}, {1, "cardslotelf.png"}}},
        {{"Untote", nullptr, "Orks"}, {{3, "cardslotork.png"}}},
        {"not a list", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.races.dump());
        const auto screen = prepare({{"data", enemy(c.races)}});
        for (int slot = 1; slot <= 5; ++slot) {
            const auto card = screen->enemyDeck()->getCard(slot);
            const auto expected = c.slots.find(slot);
            // Compares presence both ways: a missing card fails, and so does a card in a slot that
            // should be empty. It also guards the use of `expected` below, which is only valid
            // when the slot was found.
            ASSERT_EQ(static_cast<bool>(card), expected != c.slots.end()) << slot;
            if (card) {
                EXPECT_EQ(card->getCardData()->value("image", ""), folder + expected->second) << slot;
            }
        }
        screen->exit();
        screen->removeSelf();
    }
}

TEST_F(PvpScreensTest, TheManaBarAndAttackFollowTheDeckCostAndTheMana) {
    // Deck 1 costs 3 + 2 = 5.
    struct Case {
        double mana;
        bool red;
        bool fightOpens;
    };
    // The cost of 5 is tried from below, exactly met and from above. Mana equal to the cost is
    // enough to fight.
    const Case cases[] = {{4, true, false}, {5, false, true}, {10, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mana);
        setUser(c.mana);
        shown.clear();
        ui::common::NavControllerV3::getInstance().reset();
        const auto screen = prepare({{"data", enemy(Value::array())}, {"cardPieceId", "orc"}});
        // The text is the same for 4, 5 and 10 mana, so its second number is the user's maxMana
        // and not the mana at hand.
        EXPECT_EQ(screen->manaBarText(), "Mana needed: 5 / 10");
        // Too little mana does not lock the attack. The button stays usable and leads to the
        // potion popup instead of the fight.
        EXPECT_FALSE(screen->isAttackLocked());
        screen->attack();
        settle();
        EXPECT_EQ(static_cast<bool>(screen->potionPopup()), !c.fightOpens);
        ASSERT_EQ(shown.size(), c.fightOpens ? 1u : 0u);
        if (c.fightOpens) {
            const Value& params = shown[0].params;
            EXPECT_EQ(params["enemyId"], "e7");
            EXPECT_EQ(params["cardPieceId"], "orc");
            EXPECT_EQ(params["isLeagueFight"], false);
            // The user record carries no picture, so the default one is handed on.
            EXPECT_EQ(params["player1Image"], PvpprepareScreen::defaultPicture);
            EXPECT_EQ(params["playerCards"]["1"]["id"], "c1");
        }
        screen->exit();
        screen->removeSelf();
    }
    // The deck stays but holds no cards, which makes its cost 0. This lock comes from the deck
    // alone, as the mana of 10 from the last pass would be plenty.
    decks({{{"id", 1}, {"name", "Deck 1"}, {"order_id", 1}, {"cards", Value::object()}}});
    const auto empty = prepare({{"data", enemy(Value::array())}});
    EXPECT_TRUE(empty->isAttackLocked()) << "a deck of no mana cost cannot attack";
}

TEST_F(PvpScreensTest, OnlyAPlayerOpponentSendsTheAttributionEvents) {
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
    for (const char* id : {"e7", "npc"}) {
        SCOPED_TRACE(id);
        ui::common::NavControllerV3::getInstance().reset();
        // Made anew for each opponent. A recorder kept over both passes would still hold the
        // events of "e7" when "npc" is checked for having none.
        support::LogRecorder log;
        const auto screen = prepare({{"data", enemy(Value::array(), id)}, {"isLeagueFight", true}});
        screen->attack();
        settle();
        const bool player = std::string(id) != "npc";
        EXPECT_EQ(log.has("track facebook mobile app: event pvp_fight"), player);
        EXPECT_EQ(log.has("HasOffers mattrack pvp_fight"), player);
        // `shown` is not cleared between the passes, so the newest entry is the one to read; the
        // enemyId check confirms that it belongs to this opponent.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().params["isLeagueFight"], true);
        EXPECT_EQ(shown.back().params["enemyId"], id);
        screen->exit();
        screen->removeSelf();
    }
}

TEST_F(PvpScreensTest, AFightIsOneCommandAndItsOutcomeCountsSoundsAndOpensTheResult) {
    struct Case {
        int result;
        const char* counter;
        const char* sound;
        PvpfightScreen::Banner banner;
    };
    // Only 1 is a victory. The values 0 and 3 show the draw banner, but they count as a lost match
    // and play the defeat sound just as 2 does.
    const Case cases[] = {{1, "matchesWon", "fight_victory_msx", PvpfightScreen::victory},
                          {2, "matchesLost", "fight_defeat_msx", PvpfightScreen::defeat},
                          {0, "matchesLost", "fight_defeat_msx", PvpfightScreen::draw},
                          {3, "matchesLost", "fight_defeat_msx", PvpfightScreen::draw}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(PvpfightScreen::outcomeOf(c.result).banner, c.banner);
        setUser(10);
        shown.clear();
        ui::common::NavControllerV3::getInstance().reset();
        // Has to be set before fight(), because entering the screen is what sends the command.
        nextAnswer_ = Value::array({fightAnswer(c.result)});
        const auto screen = fight(fightParams());
        settle();
        ASSERT_TRUE(screen->answerTaken());
        const auto commands = fightCommands();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].path, "pvp2/e7/fight");
        // The flag is a boolean in the params but travels as the text "false" in the command's
        // body.
        EXPECT_EQ(commands[0].body.value("autodeck", ""), "false");
        EXPECT_FALSE(commands[0].body.contains("piece"));
        // The record was set to 10 and the deck costs 3 + 2, so 5 remain. A second deduction on
        // taking the answer would leave 0.
        EXPECT_EQ(game::UserManager::getInstance().getMana(), 5) << "the deck's cost is taken";
        ui::common::BackButtonManager::getInstance().onBackKey();  // skips the playback
        advance(10000);
        EXPECT_EQ(pvpCount(c.counter), 1);
        const auto played = support::playedEffects();
        EXPECT_NE(std::find(played.begin(), played.end(), c.sound), played.end());
        ASSERT_EQ(shown.size(), 1u) << "the result opens when the banner ends";
        const Value& data = shown[0].params["data"];
        // The names shift on the way: the result screen's "reward" is the fight's cardXp map,
        // while the fight's own reward arrives as "rewardCardInfo".
        EXPECT_EQ(data["reward"], fightAnswer(c.result)["fightresult"]["cardXp"]);
        EXPECT_EQ(data["rewardCardInfo"]["type"], "Money");
        // The result gets the number of this fight's request, so it can be told which request the
        // outcome belongs to.
        EXPECT_EQ(data["startedFightSequenceNumber"], *screen->sequence());
        screen->exit();
        screen->removeSelf();
    }
}

TEST_F(PvpScreensTest, ExperienceIsCreditedOnlyWithoutAFullSyncSinceTheRequest) {
    // The pass without a sync has to come first, because nothing in the loop takes the sync mark
    // back once it is set.
    for (const bool synced : {false, true}) {
        SCOPED_TRACE(synced);
        setUser(10);
        if (synced) {
            // The mark passes every request number sent so far, this fight's too.
            receive({{{"_type", "sequence"}, {"sequence", 100000}}});
            // Takes the mark from the sequence received just before, so the two calls cannot be
            // swapped. With the mark at 100000 the fight's number lies below it and the 30 xp are
            // not added; without it they are, and the xp goes from 0 to 30.
            backend().setLastSyncSequence();
        }
        // Held open so that the test itself decides when the answer comes and can give it the
        // league type.
        holdFights();
        const auto screen = fight(fightParams(true));
        settle();
        const auto open = transport_->openRequests();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(fightCommands().back().path, "league/e7/fight");
        transport_->answer(open[0], 200, Value::array({fightAnswer(1, "league_fight")}).dump());
        settle();
        ui::common::BackButtonManager::getInstance().onBackKey();
        advance(10000);
        EXPECT_EQ(game::UserManager::getInstance().getXp(), synced ? 0 : 30);
        EXPECT_EQ(pvpCount("matchesWon"), 1) << "the count goes in any case";
        screen->exit();
        screen->removeSelf();
    }
}

TEST_F(PvpScreensTest, AFightHeldAcrossAResetGoesAgainOnceWithItsNumber) {
    holdFights();
    const auto screen = fight(fightParams());
    settle();
    const auto first = screen->sequence();
    // A refresh while the request is still running must neither send a second command nor draw a
    // new number.
    screen->refresh();
    settle();
    EXPECT_EQ(fightCommands().size(), 1u) << "the first is still awaited";
    EXPECT_EQ(screen->sequence(), first);

    // Noted before the reset, so that exactly the requests running at that moment can be failed
    // afterwards.
    const auto dropped = transport_->openRequests();
    backend().reset();  // keeps the fight for after the login; the running request ends unanswered
    for (const auto id : dropped) transport_->fail(id);
    backend().login(true);
    settle();
    // The login has to come before this refresh. The total of 2 checked below is the first command
    // plus one repeat.
    screen->refresh();
    settle();
    EXPECT_EQ(fightCommands().size(), 2u) << "the one the reset held is sent again, once";
    EXPECT_EQ(screen->sequence(), first) << "with its own number";
    const auto kept = screen->sequence();
    ASSERT_FALSE(transport_->openRequests().empty());
    // The newest open request is the repeated fight; answering it ends the wait.
    transport_->answer(transport_->openRequests().back(), 200, Value::array({fightAnswer(1)}).dump());
    settle();
    EXPECT_TRUE(screen->answerTaken());
    // Once the answer is taken, a further refresh must leave the fight alone: the number stays and
    // the command count remains 2.
    screen->refresh();
    settle();
    EXPECT_EQ(screen->sequence(), kept) << "the answered request's number is kept";
    EXPECT_EQ(fightCommands().size(), 2u);
    screen->exit();
}

TEST_F(PvpScreensTest, RewardMarksAndWhetherTheEntriesStartAtOnce) {
    struct Case {
        const char* what;
        Value reward;
        double poolSize;
        bool revealed;
        bool isNewCard, autosell;
    };
    // An amount that is missing or 0 gives nothing to reveal. Coins with an amount count as new
    // although they are no card. In the last case the three owned cards meet a pool size of 3, so
    // the new card is marked for autosell.
    const Case cases[] = {
        {"no reward", Value(), 100, false, false, false},
        {"coins without amount", {{"type", "Money"}}, 100, false, false, false},
        {"gems of 0", {{"type", "Gems"}, {"amount", 0}}, 100, false, false, false},
        {"coins", {{"type", "Money"}, {"amount", 5}}, 100, true, true, false},
        {"a known card", {{"type", "Card"}, {"card", "orc"}}, 100, true, false, false},
        {"a new card into a full pool", {{"type", "Card"}, {"card", "orc2"}}, 3, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PvpcardresultScreen::isRevealed(c.reward), c.revealed);
        // Whether a card is new goes by knownCards, not by ownership: c3 is an owned "orc2", but
        // the list names only "orc" and "elf", so an "orc2" reward still counts as new.
        receive({{{"_type", "user"}, {"id", "42"}, {"cardpoolSize", c.poolSize}, {"knownCards", Value::array({"orc", "elf"})}}});
        Value data = {{"startedFightSequenceNumber", backend().getLastAcceptedSequence()},
                      {"result", 1},
                      {"reward", {{"c1", 10}}},
                      {"playerCards", {{"1", *cards().getCard("c1")}}}};
        // For a case without a reward the key is left out entirely. The animation is added only
        // here, after isRevealed() has judged the bare reward, so that answer does not depend on
        // an animation being named.
        if (!c.reward.is_null()) {
            data["rewardCardInfo"] = c.reward;
            data["rewardCardInfo"]["animation"] = "reward_show";
        }
        const auto screen = PvpcardresultScreen::create({{"data", data}});
        stage()->insert(screen);
        screen->enter();
        // Stops the case on a mismatch, since the next checks dereference reveal().
        ASSERT_EQ(static_cast<bool>(screen->reveal()), c.revealed);
        if (c.revealed) {
            EXPECT_EQ(screen->reveal()->reward().value("isNewCard", false), c.isNewCard);
            EXPECT_EQ(screen->reveal()->reward().value("autosell", false), c.autosell);
        } else {
            // With no reveal to wait for, one fade length and a small margin must be enough to
            // bring the first entry to full opacity.
            advance(PvpcardresultScreen::entryFadeMs + 40);
            EXPECT_EQ(screen->entry(1)->getViewObject()->alpha, 1) << "the entries start at once";
        }
        screen->exit();
        screen->removeSelf();
    }
}

TEST_F(PvpScreensTest, ProceedReturnsToTheLeagueAfterALeagueFightElseToTheLanding) {
    for (const bool league : {false, true}) {
        SCOPED_TRACE(league);
        auto& navigation = ui::common::NavControllerV3::getInstance();
        const std::string back = league ? PvpcardresultScreen::leaguePath : PvpcardresultScreen::landingPath;
        // A blank screen serves as the destination, because only the name of the path is compared.
        ui::common::ScreenRegistry::getInstance().add(back, [](const Value&, const ui::common::ScreenCallbacks&) {
            return ui::common::screenhelper::createNewScreen();
        });
        // SetUp gave this path to the recorder. Registering the real screen takes it over, so the
        // push below opens a working result.
        pvpcardresult::registerScreen();
        navigation.pushScreen(back);
        // Two fade lengths and a little more let one screen change finish before the next begins.
        advance(2 * ui::common::ScreenBoard::fadeMs + 20);
        navigation.pushScreen(PvpcardresultScreen::path,
                              {{"notStackableScreen", true},
                               {"data", {{"result", 2}, {"isLeagueFight", league}, {"playerCards", Value::object()}}}});
        advance(2 * ui::common::ScreenBoard::fadeMs + 20);
        ASSERT_EQ(navigation.getCurrentScreenName(), PvpcardresultScreen::path);
        // The way back is taken with the back key here; the test below taps the button itself.
        ui::common::BackButtonManager::getInstance().onBackKey();
        advance(2 * ui::common::ScreenBoard::fadeMs + 20);
        EXPECT_EQ(navigation.getCurrentScreenName(), back);
        // Clears the history so that the league pass does not start on top of the landing pass.
        navigation.reset();
    }
}

TEST_F(PvpScreensTest, TheWayOutShowsOnTheScreenWithAndWithoutARewardAnimation) {
    struct Case {
        const char* what;
        Value reward;
        Value cardXp;
    };
    // The rewards cover the ways the entries can be held up: a reveal that plays, a reveal without
    // an animation to play, and no reveal at all. The last case gives c1 1000 xp instead of 10,
    // which brings a level-up in between.
    const Case cases[] = {
        {"no reward", Value(), {{"c1", 10}}},
        {"coins with their reveal", {{"type", "Money"}, {"amount", 50}, {"animation", "reward_show"}}, {{"c1", 10}}},
        {"coins without a reward animation", {{"type", "Money"}, {"amount", 50}}, {{"c1", 10}}},
        {"a card without a reward animation", {{"type", "Card"}, {"card", "orc"}, {"id", "c3"}}, {{"c1", 10}}},
        {"a card level-up on the way", Value(), {{"c1", 1000}, {"c2", 10}}},
    };
    auto& navigation = ui::common::NavControllerV3::getInstance();
    auto& input = platform::input::Input::getInstance();
    // A press and release of the same finger on one spot, sent through the real input, so a button
    // that is covered or out of reach would not react.
    const auto tapAt = [&input](double x, double y) {
        input.touch(1, platform::display::TouchPhase::began, x, y);
        input.touch(1, platform::display::TouchPhase::ended, x, y);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::common::ScreenRegistry::getInstance().add(PvpcardresultScreen::landingPath, [](const Value&, const ui::common::ScreenCallbacks&) {
            return ui::common::screenhelper::createNewScreen();
        });
        pvpcardresult::registerScreen();
        navigation.pushScreen(PvpcardresultScreen::landingPath);
        advance(2 * ui::common::ScreenBoard::fadeMs + 20);
        Value data = {{"startedFightSequenceNumber", backend().getLastAcceptedSequence()},
                      {"result", 1},
                      {"reward", c.cardXp},
                      {"playerCards", {{"1", *cards().getCard("c1")}, {"2", *cards().getCard("c2")}}}};
        if (!c.reward.is_null()) data["rewardCardInfo"] = c.reward;
        navigation.pushScreen(PvpcardresultScreen::path, {{"notStackableScreen", true}, {"data", data}});
        advance(2 * ui::common::ScreenBoard::fadeMs + 20);
        const auto screen = std::dynamic_pointer_cast<PvpcardresultScreen>(navigation.getCurrentBaseScreenInstance());
        ASSERT_TRUE(screen);
        // Long enough for any reveal and the entries; a level-up presentation ends with a tap.
        // Taps on the middle close a card viewer or a level-up presentation, or speed up the
        // entries.
        for (int second = 0; second < 20; ++second) {
            advance(1000);
            tapAt(160, 240);
        }
        // Gives whatever the last tap set off time to finish before the button is measured.
        advance(1000);
        // A missing button becomes a null view, so the assertion below reports it instead of the
        // test crashing.
        const auto button = screen->continueButton() ? screen->continueButton()->getViewObject() : nullptr;
        ASSERT_TRUE(button);
        EXPECT_EQ(button->alpha, 1);
        // Being visible is not enough: all four edges must lie within the stage, or a player could
        // not reach the button.
        const auto box = button->contentBounds();
        EXPECT_GE(box.yMin, 0);
        EXPECT_LE(box.yMax, platform::display::Stage::contentHeight) << "Proceed stands below the screen";
        EXPECT_GE(box.xMin, 0);
        EXPECT_LE(box.xMax, platform::display::Stage::contentWidth);
        // Taps the centre of the measured box, so the way out is proved where the button really
        // stands.
        tapAt((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
        advance(2 * ui::common::ScreenBoard::fadeMs + 20);
        EXPECT_EQ(navigation.getCurrentScreenName(), PvpcardresultScreen::landingPath);
        navigation.reset();
        // Lets the reset play out before the next case pushes its landing screen.
        advance(100);
    }
}

}  // namespace
}  // namespace ui::screens

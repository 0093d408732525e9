/*
 * Plays a boss quest from the lightning of the entrance through the fight request to the screen
 * that follows the result, with server messages emitted by the tests and a clock they advance by
 * hand. SetUp loads a model with the quest q1, gives the user two cards in a deck and records the
 * screens being opened. A test makes the controller, calls spawnBoss() and delivers the boss deck,
 * in either order; once Attack is ready it presses the button and delivers an answer. Many checks
 * hold only in the time window that the advance() calls before them reach.
 */
#include "ui/controls/ctrl_bossquest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "game/hudmanager.h"
#include "game/questmanager.h"
#include "game/tutorial/tutorialstate.h"
#include "game/usermanager.h"
#include "platform/display/events.h"
#include "qvlib/utils/random.h"
#include "server/remoteassetmanager.h"
#include "support/log_recorder.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/card_decoration.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/components/waiting_indicator.h"
#include "util/util.h"

namespace ui::controls {
namespace {

using platform::display::TouchPhase;

class CtrlBossQuestTest : public card_widget_tests::CardWidgetTest {
protected:
    // What the entrance takes at most once the boss deck is there, and the fight until its request.
    static constexpr double entranceMs = 12000;
    static constexpr double untilRequestMs = 4000;

    void SetUp() override {
        CardWidgetTest::SetUp();
        // A fixed seed makes the random lightning poses repeat from run to run, which
        // strikesOver() relies on to tell strikes apart.
        qvlib::utils::seedRandom(7);
        components::installWaitingIndicator();
        game::HudManager::getInstance();
        game::QuestManager::installHooks();
        // The number 2 is the model's version; useRemoteCard() goes on from 3.
        Value model = cardModel({}, 2);
        model["quests"] = {{{"id", "q1"}, {"cid", "Quest 1-2"}, {"boss", "Ogre"}, {"isClickQuest", true},
                            {"waves", {{{"waveCount", 1}, {"enemiesPerWave", 2}}}}, {"background", "bg1.png"}}};
        model["questRegion2"] = {{{"id", "r1"}, {"cid", "map1"}, {"quests", {{{"quest", "q1"}}}}}};
        loadModel(model);
        game::UserManager::getInstance().updateUser(std::make_shared<Value>(
            Value{{"id", 42}, {"name", "tester"}, {"level", 1}, {"xp", 0}, {"hp", 100}, {"stamina", 5}, {"mana", 3}}));
        ownCards({card("c1", "orc"), card("c2", "elf")});
        decks({{{"id", 1}, {"name", "deck"}, {"order_id", 1}, {"cards", {{"1", "c1"}, {"2", "c2"}}}}});
        // Screens named here end up in shown, with their params and callbacks, where the tests
        // read them.
        recordOverlays({CtrlBossQuest::questScreen, CtrlBossQuest::mapScreen, CtrlBossQuest::eventMapScreen,
                        CtrlBossQuest::resultScreen});
        common::NavControllerV3::getInstance().pushScreen(CtrlBossQuest::questScreen);
        advance(1000);
        // Drops the quest screen pushed just above, so that shown holds only what the controller
        // opens later.
        shown.clear();
        background = components::card_parts::container(stage(), "default.center");
    }

    // The controller's view leaves the stage and the pending download callbacks are released
    // before the base class takes its own state down.
    void TearDown() override {
        if (controller) util::safeRemoveObject(controller->getViewObject());
        controller.reset();
        downloads.clear();
        CardWidgetTest::TearDown();
    }

    // Returns the controller already entered. An eventMapId changes where a lost fight leads;
    // without one it leads to the normal map.
    std::shared_ptr<CtrlBossQuest> make(std::optional<std::string> eventMapId = std::nullopt) {
        CtrlBossQuest::Options options;
        options.parent = components::card_parts::container(stage(), "default.center");
        options.bgImageContainer = background;
        options.eventMapId = std::move(eventMapId);
        auto made = CtrlBossQuest::create(options);
        made->enter();
        return made;
    }

    // Deck entries of templates orc, elf (the boss, level 3), orc2, orc, elf.
    static Value bossDeck(int boss = 2) {
        return {{"_type", "boss_deck"},
                {"deck",
                 {{{"card_template_id", "orc"}, {"level", 1}},
                  {{"card_template_id", "elf"}, {"level", 3}},
                  {{"card_template_id", "orc2"}},
                  {{"card_template_id", "orc"}, {"level", 2}},
                  {{"card_template_id", "elf"}, {"level", 1}}}},
                {"boss", boss},
                {"bossImage", ""},
                {"bossName", "Ogre"},
                {"title", "The Ogre"},
                {"text", "Defeat the Ogre"},
                {"hp", 60}};
    }
    // A fight of one 500 ms round. Results 1, 2 and 3 are victory, defeat and draw. The message
    // carries xp 30 whatever the result, but without a reward the tests expect the user's xp to
    // stay as it was.
    static Value answer(int result, bool reward = true) {
        Value message = {{"_type", "bossresult"},
                         {"fightResult", result},
                         {"visualization", {{{"time", 500}, {"visualization", Value::array()}}}},
                         {"finalState", {{{"hp", 40}, {"cards", Value::array()}}, {{"hp", 0}, {"cards", Value::array()}}}},
                         {"xp", 30},
                         {"cardXp", {{"c1", 30}, {"c2", 30}}},
                         {"trackingPayload", {{"quest", "q1"}}}};
        if (reward) message["reward"] = {{"type", "Money"}, {"amount", 100}};
        return message;
    }
    void deliverDeck(const Value& record = bossDeck()) { backend().emit("bossDeckReceived", record); }
    void deliverAnswer(const Value& message) { backend().emit("bossResultReceived", message); }

    // The lightning's pose: each strike draws a new one.
    std::pair<double, double> boltPose() const {
        const auto bolt = controller->lightning()->getViewObject();
        return {bolt->y, bolt->rotation};
    }
    // The times (ms from now, in 50 ms samples) at which a new strike began.
    std::vector<double> strikesOver(double ms) {
        std::vector<double> times;
        auto last = boltPose();
        for (double t = 50; t <= ms; t += 50) {
            advance(50);
            if (boltPose() != last) times.push_back(t);
            last = boltPose();
        }
        return times;
    }

    // A tap on the Attack button: the touch begins and ends on it.
    void pressAttack() {
        ASSERT_TRUE(controller->attackButton());
        const auto target = controller->attackButton()->button();
        // The touch goes to the collider where the button has one, since that is then the object
        // that listens for it.
        const platform::display::ObjectPtr hit = target->collider ? target->collider : platform::display::ObjectPtr(target);
        for (auto phase : {TouchPhase::began, TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            event.target = hit;
            hit->dispatchTouch(event);
        }
    }
    // Gives "" for a state that isn't a string, so a comparison with "" means that no text was
    // stored under the key.
    static std::string tutorialState(const char* key) {
        const Value value = game::tutorial::TutorialState::getInstance().getState(key);
        return value.is_string() ? value.get<std::string>() : "";
    }
    static std::string banner() { return game::HudManager::getInstance().bannerText(); }

    // The entrance up to the pulsing Attack button, then Attack and the fight request.
    void attack() {
        controller = make();
        deliverDeck();
        controller->spawnBoss("q1");
        advance(entranceMs);
        ASSERT_TRUE(controller->isAttackReady());
        pressAttack();
        advance(untilRequestMs);
    }
    // Collects matching commands from the whole record, not just the new ones; a resend therefore
    // raises the count from 1 to 2.
    std::vector<player_tests::Command> fightRequests() {
        std::vector<player_tests::Command> found;
        for (auto& command : sent()) {
            if (command.path.find("quest3/q1/fight") != std::string::npos) found.push_back(command);
        }
        return found;
    }

    // The card template "remote" has a picture to download; the downloads wait in `downloads`.
    void useRemoteCard() {
        // Each download only stores its completion callback. Nothing is fetched, and the picture
        // stays outstanding for as long as the test leaves the callback alone.
        server::RemoteAssetManager::getInstance().setNetworkFn(
            [this](const std::string&, const std::string&, server::RemoteAssetManager::Done done) {
                downloads.push_back(std::move(done));
            });
        const auto current = server::MetadataManager::getInstance().getMetadata();
        // The new model takes the place of the old one, so the quests and the region are copied
        // over; without them q1 would be gone. The version goes up with each call, as a test may
        // call this more than once.
        Value model = cardModel({cardTemplate("remote", {{"image", "remoteAsset://cdn.example/c/remote.png?w=90&h=128"}})},
                                nextModelVersion++);
        model["quests"] = current->at("quests");
        model["questRegion2"] = current->at("questRegion2");
        loadModel(model);
    }

    pellux::widgets::WidgetPtr background;
    std::shared_ptr<CtrlBossQuest> controller;
    // Completion callbacks of downloads still under way; clearing the list destroys them uncalled.
    std::vector<server::RemoteAssetManager::Done> downloads;
    int nextModelVersion = 3;
};

TEST_F(CtrlBossQuestTest, StrikesEvery650MsUntilTheLateDeckThenTheBossCardLandsInSlotSixMinusBoss) {
    controller = make();
    controller->spawnBoss("q1");
    // Strikes follow each other every 650 ms while the deck is awaited; "Loading" shows at 2000 ms.
    auto strikes = strikesOver(1900);
    EXPECT_EQ(strikes, (std::vector<double>{650, 1300}));
    EXPECT_EQ(banner(), "");
    // Now at 2100 ms, just past the moment when the banner appears.
    advance(200);
    EXPECT_NE(banner().find("Loading"), std::string::npos);
    advance(900);  // 3000 ms: the deck arrives during the strike begun at 2600 ms
    // Strikes began at 1950 and 2600 ms, and the latter lasts until 3250, so the deck comes in the
    // middle of one and the entrance has to go on from there.
    deliverDeck();
    advance(entranceMs);
    EXPECT_TRUE(controller->isAttackReady());
    EXPECT_EQ(banner(), "");

    // The boss (entry 2) stands in slot 4; entries 1, 3, 4 and 5 in slots 5, 3, 2 and 1.
    const auto& deck = *controller->bossDeck();
    EXPECT_EQ(deck.getCard(4), controller->bossCard());
    // Slot is 6 minus entry: entry 2 goes to slot 4 and entry 5 to slot 1. The pair for slot 3
    // expects level 1 although its entry gives none.
    const std::vector<std::pair<int, Value>> slots = {{4, {"elf", 3}}, {5, {"orc", 1}}, {3, {"orc2", 1}},
                                                      {2, {"orc", 2}}, {1, {"elf", 1}}};
    for (const auto& [slot, expected] : slots) {
        const auto card = deck.getCard(slot);
        ASSERT_TRUE(card && card->getCardData()) << slot;
        EXPECT_EQ(card->getCardData()->at("card_template_id"), expected[0]) << slot;
        EXPECT_EQ(card->getCardData()->value("level", 0), expected[1].get<int>()) << slot;
    }
    EXPECT_EQ(controller->playerDeck()->getCard(1)->getCardData()->at("id"), "c1");
    EXPECT_EQ(tutorialState("fight_screen_status"), "prepare");
    const auto effects = support::playedEffects();
    // Only the first sound has a fixed place; the loop below asks merely that the others were
    // played at some time.
    EXPECT_EQ(effects.front(), "fx_lightning_long");
    for (const char* sound : {"fx_bosscard_slidein", "quest_reward_collect", "fx_metallic_transition"})
        EXPECT_NE(std::find(effects.begin(), effects.end(), sound), effects.end()) << sound;
}

TEST_F(CtrlBossQuestTest, ExitDuringTheEntranceStopsItWhereItIs) {
    controller = make();
    deliverDeck();
    controller->spawnBoss("q1");
    advance(1200);  // the boss card slams in
    controller->exit();
    // Time enough for the whole entrance to finish if some timer or transition had survived
    // exit().
    advance(entranceMs);
    EXPECT_FALSE(controller->isAttackReady());
    EXPECT_FALSE(controller->attackButton());
    // A completed entrance stores "prepare" here, so the empty value shows that it never got that
    // far.
    EXPECT_EQ(tutorialState("fight_screen_status"), "");
}

TEST_F(CtrlBossQuestTest, APrefetchWhoseDownloadsAreDroppedStillCompletesTheEntranceOnce) {
    useRemoteCard();
    // Entry 1 is both the boss and, after the next line, the card with the remote picture, so the
    // entrance depends on a download. By the slot rule, 6 minus 1, the card belongs in slot 5.
    Value record = bossDeck(1);
    record["deck"][0] = {{"card_template_id", "remote"}, {"level", 1}};

    controller = make();
    deliverDeck(record);
    controller->spawnBoss("q1");
    advance(3000);
    ASSERT_FALSE(downloads.empty());
    EXPECT_FALSE(controller->isAttackReady());  // the images are awaited with lightning
    // The callbacks are destroyed without a call, so no completion ever arrives; the entrance must
    // get past the prefetch all the same.
    downloads.clear();                          // the request queue forgets them
    advance(entranceMs);
    EXPECT_TRUE(controller->isAttackReady());
    EXPECT_EQ(controller->bossDeck()->getCard(5), controller->bossCard());
    EXPECT_EQ(banner(), "");
}

TEST_F(CtrlBossQuestTest, AMissingBossDeckIsLoggedAfterItsTimeoutAndALateOneStillPlays) {
    support::LogRecorder log;
    controller = make();
    controller->spawnBoss("q1");
    // The extra 1000 ms puts the clock clearly past the timeout before the log is read.
    advance(CtrlBossQuest::bossDeckTimeoutMs + 1000);
    EXPECT_TRUE(log.has("No boss deck for quest"));
    EXPECT_NE(banner().find("Loading"), std::string::npos);
    const auto still = strikesOver(2000);
    EXPECT_TRUE(still.empty());  // no more lightning once the wait is given up

    // Giving up the wait ends the lightning but not the listening: a deck that comes now still
    // starts the entrance.
    deliverDeck();
    advance(entranceMs);
    EXPECT_TRUE(controller->isAttackReady());
}

TEST_F(CtrlBossQuestTest, AttackSendsTheArrangedDecksAndAResendPlaysOnlyTheFirstAnswer) {
    controller = make();
    deliverDeck();
    controller->spawnBoss("q1");
    advance(entranceMs);
    pressAttack();
    EXPECT_TRUE(controller->isBossFightActive());
    EXPECT_EQ(tutorialState("fight_screen_status"), "fight");
    // The fight is active already, but its request leaves only during the advance below. The size
    // check after it would read 2 if this call had sent one.
    controller->bossFightResumed();  // nothing has gone out yet: nothing to send again
    advance(untilRequestMs);

    auto requests = fightRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The body holds questdata as a string of JSON, so it needs a parse of its own before its
    // members can be read.
    const Value questdata = Value::parse(requests[0].body.at("questdata").get<std::string>());
    // Keyed by slot number; the empty slots are left out.
    EXPECT_EQ(questdata.at("playerdeck"), (Value{{"1", "c1"}, {"2", "c2"}}));
    // Boss slot k holds the deck's card k.
    const Value& bossdeck = questdata.at("bossdeck");
    ASSERT_EQ(bossdeck.size(), 5u);
    EXPECT_EQ(bossdeck.at("1"), (Value{{"card_template_id", "orc"}, {"level", 1}}));
    EXPECT_EQ(bossdeck.at("2"), (Value{{"card_template_id", "elf"}, {"level", 3}}));
    // The deck entry has no level; the request states it as 1.
    EXPECT_EQ(bossdeck.at("3"), (Value{{"card_template_id", "orc2"}, {"level", 1}}));

    // The slots now stand in the fight view, the boss's card k at row 2 position 6 − k.
    const auto& board = controller->fightView()->board();
    // Both indices start at 0: [1][3] is row 2, position 4, which is 6 minus 2 for the boss at
    // entry 2.
    EXPECT_EQ(board.slots[1][3].card, controller->bossCard());
    EXPECT_EQ(board.slots[0][0].card->getCardData()->at("id"), "c1");

    controller->bossFightResumed();  // back from the background before the answer
    // The command isn't held back here, unlike in the next test, so the resume sends the fight a
    // second time.
    EXPECT_EQ(fightRequests().size(), 2u);
    deliverAnswer(answer(1));
    advance(100);
    EXPECT_TRUE(controller->fightView()->isPlaying());
    // A different result from the first answer, so that playing it would be a second,
    // contradictory fight.
    deliverAnswer(answer(2));  // the re-sent request's answer finds nobody waiting
    advance(1000);
    EXPECT_FALSE(controller->fightView()->isPlaying());
    EXPECT_EQ(tutorialState("fight_result"), "");
    // With the answer received there is nothing left to ask for, and the count must stay at 2.
    controller->bossFightResumed();
    EXPECT_EQ(fightRequests().size(), 2u);
}

// A resume while the request still awaits its answer sends nothing again, so the answer is judged
// (credited or not against a full sync) by the request it answers, not by a later one.
TEST_F(CtrlBossQuestTest, AResumeWhileTheRequestAwaitsItsAnswerSendsNothingAgain) {
    // Has to come before the attack, so that the fight command is held when it goes out and the
    // resume finds it still awaiting its answer.
    holdCommands("/fight");
    controller = make();
    deliverDeck();
    controller->spawnBoss("q1");
    advance(entranceMs);
    pressAttack();
    advance(untilRequestMs);
    auto requests = fightRequests();
    ASSERT_EQ(requests.size(), 1u);
    // Kept for the end of the test, where the result screen must name this very request.
    const Value first = requests[0].body.at("sequence");
    controller->bossFightResumed();
    EXPECT_EQ(fightRequests().size(), 1u);
    deliverAnswer(answer(1));
    // 600 ms for the playback of the 500 ms round, then the length of the won or lost banner, then
    // a second for the screen to open.
    advance(600 + effects::FxWonLost::timeFactor * 1000 + 1000);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, CtrlBossQuest::resultScreen);
    EXPECT_EQ(shown[0].params.at("data").at("startedFightSequenceNumber"), first);
}

// The player's cards go from the deck into the fight view with their slots: from the first frame
// of the playback on they are drawn whole, in front of their slots' pictures.
TEST_F(CtrlBossQuestTest, ThePlayersCardsShowInTheFirstFrameOfTheFight) {
    attack();
    deliverAnswer(answer(1));
    // One frame at 60 frames a second, about 16.7 ms, so a card that only fades in later would be
    // caught.
    advance(1000.0 / 60);
    ASSERT_TRUE(controller->fightView()->isPlaying());
    int shownCards = 0;
    for (const auto& place : controller->fightView()->board().slots[0]) {
        if (!place.card) continue;
        SCOPED_TRACE(place.card->getCardData()->at("id").dump());
        const auto cardView = place.card->getViewObject();
        const auto slotView = place.getViewObject();
        ASSERT_EQ(cardView->parent(), slotView.get());
        double alpha = 1;
        bool visible = true;
        // Walks from the card up to the root. Alphas multiply, so one ancestor at 0.5 would make
        // the product 0.5, and one hidden ancestor hides the card, even when its own values look
        // right.
        for (const platform::display::DisplayObject* at = cardView.get(); at; at = at->parent()) {
            alpha *= at->alpha;
            visible = visible && at->isVisible;
        }
        EXPECT_TRUE(visible);
        EXPECT_DOUBLE_EQ(alpha, 1);
        const auto& children = slotView->children();
        const auto indexOf = [&children](const platform::display::ObjectPtr& object) {
            return std::find(children.begin(), children.end(), object) - children.begin();
        };
        if (const auto picture = slotView->renderer.get("img")) {
            // A lower index among the children is drawn further back, so the slot's picture must
            // come before the card.
            EXPECT_LT(indexOf(picture), indexOf(cardView));
        }
        ++shownCards;
    }
    // The deck has two cards. Without this count the loop would also pass on a board with no cards
    // at all.
    EXPECT_EQ(shownCards, 2);
}

TEST_F(CtrlBossQuestTest, TheResultPicksSoundBannerAndScreen) {
    struct Case {
        const char* what;
        int result;
        std::optional<std::string> eventMapId;
        bool reward;
        const char* sound;
        const char* screen;
        Value params;
        double xpGained;
    };
    // A draw shares the defeat's sound and map. An event map id turns the way back to that map and
    // passes the id along. The params of the victory rows are not compared; the loop checks those
    // screens member by member.
    const Case cases[] = {
        {"victory", 1, std::nullopt, true, "fight_victory_msx", CtrlBossQuest::resultScreen, Value(), 30},
        {"victory without reward", 1, std::nullopt, false, "fight_victory_msx", CtrlBossQuest::resultScreen, Value(), 0},
        {"defeat", 2, std::nullopt, false, "fight_defeat_msx", CtrlBossQuest::mapScreen, Value::object(), 0},
        {"defeat on an event map", 2, "ev1", false, "fight_defeat_msx", CtrlBossQuest::eventMapScreen, {{"id", "ev1"}}, 0},
        {"draw", 3, std::nullopt, false, "fight_defeat_msx", CtrlBossQuest::mapScreen, Value::object(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one fixture, so the previous controller's view goes first and the quest
        // screen is pushed again, since the last row ended on another screen.
        if (controller) util::safeRemoveObject(controller->getViewObject());
        common::NavControllerV3::getInstance().pushScreen(CtrlBossQuest::questScreen);
        advance(1000);
        shown.clear();
        controller = make(c.eventMapId);
        deliverDeck();
        controller->spawnBoss("q1");
        advance(entranceMs);
        pressAttack();
        advance(untilRequestMs);
        // Read anew for each row, because the 30 xp won in the first one stay with the user.
        const double xpBefore = game::UserManager::getInstance().getXp();
        deliverAnswer(answer(c.result, c.reward));
        advance(600);  // the playback of one round of 500 ms
        EXPECT_TRUE(controller->isBossFightDone());
        EXPECT_EQ(game::UserManager::getInstance().getXp(), xpBefore + c.xpGained);
        const auto effects = support::playedEffects();
        EXPECT_EQ(effects.back(), c.sound);
        advance(effects::FxWonLost::timeFactor * 1000);  // the banner still plays
        // The next screen has to wait for the banner: it counts from the end of the playback,
        // which leaves it a little time to run here.
        EXPECT_TRUE(shown.empty());
        advance(1000);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].name, c.screen);
        if (c.result != 1) {
            EXPECT_EQ(shown[0].params, c.params);
            continue;
        }
        const Value& data = shown[0].params.at("data");
        EXPECT_EQ(data.at("result"), 1);
        // The result screen's reward is the answer's cardXp by card id, not the 100 Money, which
        // the answer carries as its reward.
        EXPECT_EQ(data.at("reward"), (Value{{"c1", 30}, {"c2", 30}}));
        EXPECT_EQ(data.at("playerCards").at("2").at("id"), "c2");
        // The name and the background come from the quest q1 in the model that SetUp loads, not
        // from the answer.
        EXPECT_EQ(data.at("questDataCid"), "Quest 1-2");
        EXPECT_EQ(data.at("background"), "bg1.png");
        // Continue on the result screen leads back to the map.
        shown[0].callbacks.at("onCompleteCallback")();
        advance(1000);
        EXPECT_EQ(shown.back().name, CtrlBossQuest::mapScreen);
    }
}

// Two ways for a fight to hang, no answer at all or an answer that waits for a picture, have to
// end alike: a log entry, the Loading banner and a back key that works again.
TEST_F(CtrlBossQuestTest, AFightThatDoesNotStartIsLoggedAndTheBackKeyLeadsBackToTheMap) {
    struct Case {
        const char* what;
        bool answered;  // the answer came, but its reward card's picture never does
        const char* logged;
    };
    const Case cases[] = {
        {"no answer", false, "No boss fight answer for quest"},
        {"the reward's picture never comes", true, "waits for its images"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (controller) util::safeRemoveObject(controller->getViewObject());
        common::NavControllerV3::getInstance().pushScreen(CtrlBossQuest::questScreen);
        advance(1000);
        shown.clear();
        // Called for each row, before the attack: the second row's reward card needs the template,
        // and its picture must never arrive.
        useRemoteCard();
        support::LogRecorder log;
        attack();
        if (c.answered) {
            Value message = answer(1);
            // Replaces the Money reward with a card whose download callback stays in the list
            // uncalled, so the playback can't begin.
            message["reward"] = {{"type", "Card"}, {"card", {{"card_template_id", "remote"}}}};
            deliverAnswer(message);
            advance(1000);
            EXPECT_FALSE(controller->fightView()->isPlaying());
        }
        auto& keys = common::BackButtonManager::getInstance();
        keys.onBackKey();  // does nothing while the fight is awaited
        EXPECT_TRUE(shown.empty());
        // In the second row this runs on top of the 1000 ms above, so the timeout is surely past
        // in both.
        advance(CtrlBossQuest::fightAnswerTimeoutMs);
        EXPECT_TRUE(log.has(c.logged));
        EXPECT_NE(banner().find("Loading"), std::string::npos);
        // The same key that did nothing before the timeout must now open the map, once.
        keys.onBackKey();
        advance(1000);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].name, CtrlBossQuest::mapScreen);
    }
}

}  // namespace
}  // namespace ui::controls

// The pieces tab: the slot count, the order and filling of the slots with their hunt, buy and add
// buttons, the discount badge, the hunt with its minimum delay, the assembly of complete pieces
// after the price check, the reroll and the purchase with too few and enough gems, and the
// purchase answer without a reward.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/cardmanager.h"
#include "game/hudmanager.h"
#include "game/promotionmanager.h"
#include "game/usermanager.h"
#include "platform/display/stage.h"
#include "support/audio.h"
#include "support/numbered.h"
#include "support/press.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/popup_fixture.h"
#include "ui/components/waiting_indicator.h"
#include "ui/controls/ctrl_pvp_piece_list.h"
#include "ui/host_screen_fixture.h"

namespace ui::controls {
namespace {

using platform::runtime::Runtime;

// A number is cut to a whole one and held between 1 and 8, so 2.7 gives 2, 12 gives 8 and -3 gives
// 1. A missing value or one that is not a number, such as the text "5", gives the default of 4.
TEST(PieceSlotsTest, TheSlotCountFollowsTheGameDataWithinTheLayoutsEightSlots) {
    const std::pair<Value, int> cases[] = {{Value(), 4}, {6, 6}, {8, 8}, {12, 8}, {0, 1}, {-3, 1}, {"5", 4}, {2.7, 2}};
    for (const auto& [configured, slots] : cases) {
        SCOPED_TRACE(configured.dump());
        EXPECT_EQ(CtrlPvpPieceList::slotCountOf(configured), slots);
    }
}

// The saving is what the factor leaves of the full price: 0.755 saves 24.5 percent and shows 25%,
// 0.745 saves 25.5 and shows 26%. The factor decides whether a text exists, not the rounded
// result, so 0.996 still shows 0%, while 1 and a raised price of 1.25 show none.
TEST(PieceSlotsTest, TheSavingIsRoundedHalvesUpAndOnlyShownForADiscount) {
    const std::pair<double, std::optional<std::string>> cases[] = {
        {1, std::nullopt}, {1.25, std::nullopt}, {0.8, "20%"}, {0.755, "25%"}, {0.745, "26%"}, {0.5, "50%"}, {0.996, "0%"}, {0, "100%"},
    };
    for (const auto& [factor, text] : cases) {
        SCOPED_TRACE(factor);
        EXPECT_EQ(CtrlPvpPieceList::savingText(factor), text);
    }
}

// Sorting has to come before cutting. With two slots, cutting first would keep weak and strong,
// the first two given, and lose middle. The null entry is dropped and takes up no slot.
TEST(PieceSlotsTest, PiecesShowStrongestFirstAndOnlyAsManyAsThereAreSlots) {
    const auto piece = [](const std::string& id, double strength) {
        return std::make_shared<Value>(Value{{"card_template_id", id}, {"strength", strength}});
    };
    // Dereferences every card, so this helper itself depends on the result holding no null.
    const auto idsOf = [](const std::vector<game::CardPtr>& cards) {
        std::vector<std::string> ids;
        for (const auto& card : cards) ids.push_back((*card)["card_template_id"].get<std::string>());
        return ids;
    };
    const std::vector<game::CardPtr> pieces = {piece("weak", 1), piece("strong", 30), nullptr, piece("middle", 20)};
    EXPECT_EQ(idsOf(CtrlPvpPieceList::shownPieces(pieces, 4)), (std::vector<std::string>{"strong", "middle", "weak"}));
    EXPECT_EQ(idsOf(CtrlPvpPieceList::shownPieces(pieces, 2)), (std::vector<std::string>{"strong", "middle"}));
}

class CtrlPvpPieceListTest : public ui_tests::HostScreenTest {
protected:
    // The managers and the model are in place before any tab is created, since the tab reads
    // prices, templates and the player's pieces from them.
    void SetUp() override {
        HostScreenTest::SetUp();
        support::installSkinImageIndex();
        support::startAudioEngine();
        components::installWaitingIndicator();
        game::HudManager::resetForTests();
        game::HudManager::getInstance();
        game::CardManager::installHooks();
        loadModel(pieceModel());
        // The tab queues the building of its slots on this manager, which must be entered for the
        // queued work to run.
        threads_ = qvlib::utils::ThreadManager::create();
        threads_->enter();
        // Openings of these overlays are recorded in shown with their parameters and callbacks, so
        // a test can answer a warning by calling its callback.
        recordOverlays({CtrlPvpPieceList::warningPath, CtrlPvpPieceList::shopPath});
        // Stores the parameters and returns an empty screen, so a fight can be checked without
        // building the real preparation. The creator refers to the fixture and must not outlive
        // it.
        ui::common::ScreenRegistry::getInstance().add(CtrlPvpPieceList::preparePath,
                                                      [this](const Value& params, const ui::common::ScreenCallbacks&) {
                                                          prepareParams_ = params;
                                                          return ui::common::screenhelper::createNewScreen();
                                                      });
    }
    void TearDown() override {
        // The scene is already null when the last case called removeEverything. The view and the
        // tab go before the thread manager that the tab was given.
        if (scene_) scene_->removeSelf();
        scene_ = nullptr;
        tab_ = nullptr;
        threads_ = nullptr;
        HostScreenTest::TearDown();
    }
    // Templates "t1" to "t9" of strength 1 to 9, three pieces each; a complete set costs 40 coins.
    static Value pieceModel(const Value& maxSlots = Value()) {
        // Static, so each model made in this process has a higher version than the ones before it;
        // the first gets 2. That matters because some tests load a further model after SetUp's.
        static int version = 1;
        Value model = PlayerStateTest::model();
        model["version"] = ++version;
        Value templates = Value::array();
        for (int n = 1; n <= 9; ++n) {
            // The number in the id equals the strength, so the expected order can be read from the
            // ids: t9 comes before t8.
            templates.push_back({{"id", support::numbered("t", n)},
                                 {"image", "cards/t.png"},
                                 {"longName", "Card " + std::to_string(n)},
                                 {"levelCurve", "c1"},
                                 {"attack", 5},
                                 {"hp", 9},
                                 {"manaCost", 1},
                                 {"rarity", "rare"},
                                 {"race", "Neutral"},
                                 {"evolutionLevel", "ES2"},
                                 {"strength", n},
                                 {"pieces", 3},
                                 {"assemblyPrice", 40},
                                 {"assemblyCosts", {{{"count", 1}, {"price", 6}}, {{"count", 2}, {"price", 12}}}}});
        }
        model["card_templates"] = templates;
        model["cardLevelData"] = {{"c1", {{{"level", 1}, {"xp", 0}, {"attributePoints", 0}}}}};
        // The price of a reroll, which the reroll test meets with 2 and with 3 gems.
        model["fightConfig"] = {{"rematchCost", 3}};
        // The price in gems of one random piece; the purchase test uses 4 and 5 gems around it.
        model["cardPieceConfig"] = {{"randomCardPieceCosts", 5}};
        // Without an argument the key is absent rather than null, which is the case that gives
        // four slots.
        if (!maxSlots.is_null()) model["cardPieceConfig"]["maxCardPieceCount"] = maxSlots;
        return model;
    }
    static platform::display::GroupPtr stage() {
        return std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
    }
    // The player's wallet and pieces, as the backend's user record brings them.
    void player(double gems, const Value& pieces = Value::object(), double coins = 0, bool assembly = true) {
        // Sends the whole wallet and all pieces anew. The assembly flag sets the cardpieces
        // feature, which decides between the long and the short text when a hunt finds nobody.
        receive(Value::array({{{"_type", "user"},
                               {"id", "42"},
                               {"gems", gems},
                               {"coins", coins},
                               {"cardPieces", pieces},
                               {"unlockedFeatures", {{"cardpieces", assembly}, {"pvp_new_enemy", true}}}}}));
    }
    // The tab as the landing screen opens it: created, refreshed, entered, its slots built.
    void open() {
        // The scene group is both the tab's parent and its scene, so removing this one group takes
        // the tab's view off the stage.
        scene_ = platform::display::Group::create(stage().get());
        tab_ = CtrlPvpPieceList::create({.parent = scene_, .threadManager = threads_, .sceneGroup = scene_});
        ASSERT_TRUE(tab_);
        tab_->refresh();
        tab_->enter();
        build();
    }
    // The slots are only queued by a refresh; they stand once the clock has moved and the thread
    // manager has had its turn.
    static void build() { Runtime::getInstance().advance(20); }
    static std::string banner() { return game::HudManager::getInstance().bannerText(); }
    // Keeps the order of sending and starts over after forgetSent.
    std::vector<std::string> paths() {
        std::vector<std::string> found;
        for (const auto& command : sent()) found.push_back(command.path);
        return found;
    }
    // An empty slot or a card without data gives an empty text, so a wrong slot shows as a failed
    // comparison instead of a null access.
    static std::string templateAt(const std::shared_ptr<CtrlPvpPieceList>& tab, int slot) {
        const auto card = tab->cardAt(slot);
        return card && card->getCardData() ? (*card->getCardData())["card_template_id"].get<std::string>() : "";
    }
    // A null button fails the test but ends only this helper, so the calling test runs on after
    // it.
    static void press(const pellux::widgets::ButtonPtr& button) {
        ASSERT_TRUE(button);
        support::pressButtonIn(button);
    }
    static Value opponent(const std::string& id) {
        return {{"id", id}, {"name", "Holder " + id}, {"level", 4}, {"hp", 60}, {"pvp", {{"strength", 100}, {"matchesWon", 2}}}};
    }
    // Emits the parsed answer directly on the server interface. The piece defaults to t2, the
    // template that the hunting tests put in slot 1.
    static void answerHunt(const Value& enemies, bool nextEnemy = true, const std::string& piece = "t2") {
        server::ServerInterface::getInstance().emit(
            "cardPieceEnemyReceived", {{"_type", "enemy_by_piece"}, {"enemies", enemies}, {"nextEnemy", nextEnemy}, {"piece", piece}});
    }

    // Ends the tab and whatever it left in the stage (popups), for the next case.
    void removeEverything() {
        // Dropping the scene and the tab comes first, and the clock then moves so that work still
        // pending can end. The sent commands are forgotten and the audio engine is started anew,
        // so that the next case compares only its own requests and sounds.
        if (scene_) scene_->removeSelf();
        scene_ = nullptr;
        tab_ = nullptr;
        Runtime::getInstance().advance(50);
        forgetSent();
        support::startAudioEngine();
    }
    // Walks the tree depth first and returns the texts in child order. An invisible object hides
    // its whole subtree, so a text counts only if every group above it, up to the object given, is
    // visible as well.
    static std::vector<std::string> textsUnder(const platform::display::ObjectPtr& object) {
        std::vector<std::string> texts;
        if (!object || !object->isVisible) return texts;
        if (const auto text = std::dynamic_pointer_cast<platform::display::Text>(object)) {
            if (!text->text().empty()) texts.push_back(text->text());
        } else if (const auto group = std::dynamic_pointer_cast<platform::display::Group>(object)) {
            for (const auto& child : group->children())
                for (auto& found : textsUnder(child)) texts.push_back(std::move(found));
        }
        return texts;
    }
    // The texts are joined with spaces before the search, so a phrase is also found when it is
    // split over neighbouring text objects, such as "save" and "20%".
    static bool shows(const platform::display::ObjectPtr& object, const std::string& text) {
        std::string joined;
        for (const auto& found : textsUnder(object)) joined += found + " ";
        return joined.find(text) != std::string::npos;
    }

    // One manager serves all tabs that a test opens in turn, so it stays when a case ends and is
    // released in TearDown.
    std::shared_ptr<qvlib::utils::ThreadManager> threads_;
    platform::display::GroupPtr scene_;  // the landing screen's view
    std::shared_ptr<CtrlPvpPieceList> tab_;
    Value prepareParams_;
};

// Slots are numbered from 1 while the expected ids are indexed from 0. Each slot is either filled,
// with a card and a hunt button, or free, with a buy button, and must not show parts of the other
// state.
TEST_F(CtrlPvpPieceListTest, SlotsFillStrongestFirstWithHuntButtonsThenOneActiveBuyButtonAndTheAddButton) {
    struct Case {
        const char* what;
        Value maxSlots;
        Value pieces;
        std::vector<std::string> shown;  // by slot
    };
    const Case cases[] = {
        {"no pieces", Value(), Value::object(), {}},
        {"two pieces", Value(), {{"t2", 1}, {"t7", 2}}, {"t7", "t2"}},
        {"as many as slots", Value(), {{"t1", 1}, {"t2", 1}, {"t3", 1}, {"t4", 1}}, {"t4", "t3", "t2", "t1"}},
        {"more than slots", Value(), {{"t1", 1}, {"t5", 1}, {"t9", 1}, {"t3", 1}, {"t8", 2}}, {"t9", "t8", "t5", "t3"}},
        {"six slots", 6, {{"t1", 1}}, {"t1"}},
        {"an unknown template", Value(), {{"gone", 2}, {"t1", 1}}, {"t1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model goes in before the user record, so the pieces meet the templates they belong
        // to. Pieces of an unknown template, like the two of "gone", take no slot.
        loadModel(pieceModel(c.maxSlots));
        player(0, c.pieces);
        open();
        const int slots = c.maxSlots.is_null() ? 4 : c.maxSlots.get<int>();
        ASSERT_EQ(tab_->slotCount(), slots);
        const int filled = static_cast<int>(c.shown.size());
        for (int n = 1; n <= slots; ++n) {
            SCOPED_TRACE(n);
            if (n <= filled) {
                EXPECT_EQ(templateAt(tab_, n), c.shown[n - 1]);
                EXPECT_DOUBLE_EQ(tab_->cardAt(n)->getViewObject()->xScale, CtrlPvpPieceList::cardXScale);
                EXPECT_DOUBLE_EQ(tab_->cardAt(n)->getViewObject()->yScale, CtrlPvpPieceList::cardYScale);
                ASSERT_TRUE(tab_->huntButton(n));
                EXPECT_EQ(tab_->huntButton(n)->eventid, "pvp_click_slot_button_" + std::to_string(n));
                EXPECT_FALSE(tab_->buyButton(n));
            } else {
                EXPECT_FALSE(tab_->cardAt(n));
                EXPECT_FALSE(tab_->huntButton(n));
                ASSERT_TRUE(tab_->buyButton(n));
                // With two pieces in four slots, slot 3 sells and slot 4 is locked. Purchases
                // therefore fill the row without gaps.
                EXPECT_EQ(tab_->buyButton(n)->locked(), n != filled + 1) << "only the first free slot sells";
            }
        }
        // With four pieces in four slots no slot is free, and the add button must be missing
        // altogether.
        EXPECT_EQ(static_cast<bool>(tab_->addButton()), filled < slots);
        removeEverything();
    }
}

TEST_F(CtrlPvpPieceListTest, ADiscountPutsTheGrowingBadgeOnTheAddButton) {
    for (const double factor : {1.0, 0.8}) {
        SCOPED_TRACE(factor);
        Value modifiers = Value::object();
        // The modifier ends 600 seconds after the current wall clock, so it is still running while
        // the tab is open. For factor 1 the modifiers stay empty, as when no promotion runs.
        if (factor < 1) modifiers["cardpiece_discount"] = {{"value", factor}, {"timeout", Runtime::getInstance().wallClockSeconds() + 600}};
        // The manager must exist before the answer is emitted, or nobody would be there to take
        // the discount from it.
        game::PromotionManager::getInstance();
        backend().emit("promotionsReceived", {{"_type", "promotions"}, {"modifiers", modifiers}});
        player(0);
        open();
        const auto badge = tab_->badge();
        if (factor == 1) {
            EXPECT_FALSE(badge);
            removeEverything();
            continue;
        }
        ASSERT_TRUE(badge);
        // Checked right after opening, while the growth is still under way; the final scale is
        // exact only after the full time below.
        EXPECT_LT(badge->xScale, CtrlPvpPieceList::badgeScale) << "it grows from its start";
        EXPECT_EQ(textsUnder(badge), (std::vector<std::string>{"save", "20%"}));
        Runtime::getInstance().advance(CtrlPvpPieceList::badgeMs + 20);
        EXPECT_DOUBLE_EQ(badge->xScale, CtrlPvpPieceList::badgeScale);
        removeEverything();
    }
}

// The delay runs from the press, not from the answer. An answer after 100 ms waits for the rest of
// the delay, whereas one after 2000 ms comes when the delay is over and shows its opponent at
// once.
TEST_F(CtrlPvpPieceListTest, AHuntShowsItsOpponentNoEarlierThanTheMinimumDelay) {
    struct Case {
        double answerAt;
        double shownAt;
    };
    for (const Case c : {Case{100, CtrlPvpPieceList::resultDelayMs}, Case{2000, 2000}}) {
        SCOPED_TRACE(c.answerAt);
        player(0, {{"t2", 1}});
        open();
        press(tab_->huntButton(1));
        EXPECT_TRUE(tab_->tabBlocker()->isActive());
        EXPECT_EQ(tab_->selectedSlot(), 1);
        EXPECT_TRUE(tab_->glowAt(1)->isPulsing());
        // A few milliseconds let the banner appear. They are taken off the next step, so the
        // answer still falls exactly at answerAt.
        Runtime::getInstance().advance(5);
        EXPECT_NE(banner().find(CtrlPvpPieceList::huntWaitingText), std::string::npos) << banner();
        Runtime::getInstance().advance(c.answerAt - 5);
        answerHunt(Value::array({opponent("holder")}));
        // The waiting indicator and the popup are separate: the indicator ends with the answer
        // even while the popup is held back.
        EXPECT_FALSE(tab_->isWaiting()) << "the answer ends the wait";
        if (c.shownAt > c.answerAt) {
            // Stops 2 ms short of the due time, and the following 4 ms cross it, so the popup is
            // proved absent just before and present just after.
            Runtime::getInstance().advance(c.shownAt - c.answerAt - 2);
            EXPECT_FALSE(tab_->infoPopup()) << "not before the minimum delay";
            Runtime::getInstance().advance(4);
        }
        ASSERT_TRUE(tab_->infoPopup());
        EXPECT_TRUE(tab_->infoPopup()->view()->fightButton());
        EXPECT_TRUE(tab_->infoPopup()->view()->rerollButton());
        // Exactly one request for the whole hunt; holding the result back must not ask again.
        EXPECT_EQ(paths(), std::vector<std::string>{"pvp/enemies/t2"});
        removeEverything();
    }
}

TEST_F(CtrlPvpPieceListTest, TheOpponentsPopupFightsClosesOrOffersNoRerollWhenNoneFollows) {
    player(0, {{"t2", 1}});
    open();
    press(tab_->huntButton(1));
    answerHunt(Value::array({opponent("holder")}), false);
    Runtime::getInstance().advance(CtrlPvpPieceList::resultDelayMs);
    // Only a weak pointer is kept, since a strong one would keep the popup alive and hide that the
    // tab failed to release it.
    std::weak_ptr<CtrlEnemyinfoPopup> popup = tab_->infoPopup();
    ASSERT_FALSE(popup.expired());
    EXPECT_FALSE(popup.lock()->view()->rerollButton()) << "nextEnemy false";
    // Closing has to undo all that the hunt set up: the popup is freed, the tab takes touches
    // again and the slot stops pulsing.
    popup.lock()->emit("closeBtnPressed", {{"name", "closeBtnPressed"}});
    Runtime::getInstance().advance(50);
    EXPECT_TRUE(popup.expired());
    EXPECT_FALSE(tab_->tabBlocker()->isActive());
    EXPECT_FALSE(tab_->glowAt(1)->isPulsing());

    // The second hunt runs on the same tab, which proves that the first one left nothing behind
    // that blocks it.
    press(tab_->huntButton(1));
    answerHunt(Value::array({opponent("holder")}));
    Runtime::getInstance().advance(CtrlPvpPieceList::resultDelayMs);
    popup = tab_->infoPopup();
    ASSERT_FALSE(popup.expired());
    popup.lock()->emit("fightBtnPressed", {{"name", "fightBtnPressed"}});
    settleBoard();
    // The piece's template id travels with the opponent, so the fight is tied to the piece that
    // was hunted.
    EXPECT_EQ(prepareParams_, Value({{"notStackableScreen", true}, {"data", opponent("holder")}, {"cardPieceId", "t2"}}));
    EXPECT_FALSE(tab_->tabBlocker()->isActive());
}

// An empty list and an answer with no list at all must lead to the same offer. The slot holds one
// piece of the three needed, and the player has neither gems nor coins, so neither button may end
// in an assembled card in the viewer.
TEST_F(CtrlPvpPieceListTest, WithoutAnOpponentTheAssemblyIsOfferedAndEitherButtonLeavesTheTabUsable) {
    struct Case {
        bool unlocked;
        bool confirm;
        const char* text;
        Value enemies;
    };
    const Case cases[] = {
        {true, false, CtrlPvpPieceList::noOpponentText, Value::array()},
        {false, true, CtrlPvpPieceList::noOpponentShortText, Value::array()},
        {true, false, CtrlPvpPieceList::noOpponentText, Value()},  // an answer without a list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.enemies.dump());
        player(0, {{"t2", 1}}, 0, c.unlocked);
        open();
        press(tab_->huntButton(1));
        answerHunt(c.enemies);
        Runtime::getInstance().advance(CtrlPvpPieceList::resultDelayMs);
        const std::weak_ptr<components::CompPieceAssembleMoneyPopup> popup = tab_->assemblyPopup();
        ASSERT_FALSE(popup.expired());
        EXPECT_TRUE(shows(popup.lock()->getViewObject(), c.text));
        // Confirming is tried with the feature locked and cancelling with it unlocked; after
        // either one the popup must be gone.
        components::pressButton(c.confirm ? popup.lock()->frame()->okButton() : popup.lock()->frame()->cancelButton());
        Runtime::getInstance().advance(50);
        EXPECT_TRUE(popup.expired());
        EXPECT_FALSE(tab_->tabBlocker()->isActive());
        EXPECT_FALSE(tab_->glowAt(1)->isPulsing());
        EXPECT_FALSE(tab_->viewer());
        // Each case opens its own tab, so the popup, glow and blocker checked above cannot come
        // from the case before.
        removeEverything();
    }
}

// A slot with all three pieces uses its hunt button for the assembly. The price is 40 coins, so 39
// must leave everything as it was and exactly 40 must be enough.
TEST_F(CtrlPvpPieceListTest, CompletePiecesAssembleAtOnceOnlyWhenTheCoinsCoverThePrice) {
    for (const double coins : {39.0, 40.0}) {
        SCOPED_TRACE(coins);
        player(0, {{"t2", 3}}, coins);
        open();
        press(tab_->huntButton(1));
        EXPECT_FALSE(tab_->tabBlocker()->isActive());
        EXPECT_FALSE(tab_->isWaiting());
        const bool paid = coins >= 40;
        // The pieces are used up as soon as the button is pressed; no answer from the backend is
        // delivered here.
        EXPECT_EQ(game::UserManager::getInstance().getCardPieceCount("t2"), paid ? 0 : 3);
        // The list is compared whole and in order: the button's own sound comes in both cases, and
        // the assembly sound follows only when it was paid for.
        std::vector<std::string> sounds = {"ui_button_circular"};
        if (paid) sounds.push_back("card_assemble");
        EXPECT_EQ(support::playedEffects(), sounds);
        // Too few coins lead to a popup that offers the way to the shop, and no request goes out.
        EXPECT_EQ(shows(stage(), "Get more"), !paid) << "the way to the shop";
        const auto sentPaths = paths();
        EXPECT_EQ(sentPaths.size(), paid ? 1u : 0u);
        for (const auto& path : sentPaths) EXPECT_EQ(path, "cards2/t2/assemble") << "never a hunt";
        removeEverything();
    }
}

// The boundary is the price itself: with 3 gems the reroll is sent and the wallet is empty, with 2
// nothing is sent and the gems stay.
TEST_F(CtrlPvpPieceListTest, ARerollWithTooFewGemsWarnsAndOneWithEnoughSendsAndTakesTheGems) {
    for (const double gems : {2.0, 3.0}) {
        SCOPED_TRACE(gems);
        player(gems, {{"t2", 1}});
        open();
        press(tab_->huntButton(1));
        answerHunt(Value::array({opponent("holder")}));
        Runtime::getInstance().advance(CtrlPvpPieceList::resultDelayMs);
        ASSERT_TRUE(tab_->infoPopup());
        // Drops the request of the hunt, so that the commands checked below are the reroll's
        // alone.
        forgetSent();
        tab_->infoPopup()->emit("newEnemyBtnPressed", {{"name", "newEnemyBtnPressed"}});
        const bool enough = gems >= 3;
        if (enough) {
            // No answer has come yet at this point, so the wallet is charged on sending and not on
            // the reply.
            EXPECT_EQ(game::UserManager::getInstance().getGems(), 0) << "taken at once";
            EXPECT_TRUE(tab_->isWaiting());
            const auto commands = sent();
            ASSERT_EQ(commands.size(), 1u);
            EXPECT_EQ(commands[0].path, "pvp/enemies/t2/rematch");
            // The command carries the price that was charged, the same 3 as in the model.
            EXPECT_EQ(commands[0].body["gems"], 3);
            EXPECT_TRUE(shown.empty());
        } else {
            EXPECT_EQ(game::UserManager::getInstance().getGems(), 2);
            EXPECT_TRUE(sent().empty());
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].name, CtrlPvpPieceList::warningPath);
            EXPECT_EQ(shown[0].params["warningPopup"]["textBody"], CtrlPvpPieceList::rerollGemsText);
            EXPECT_EQ(shown[0].params["warningPopup"]["textButton"], "Get more");
            // Calls the recorded callback in place of a press on the warning's button. The shop
            // may open only after the board has settled, hence the second count below.
            shown[0].callbacks.at("okCallback")();
            settleBoard();
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_EQ(shown[1].name, CtrlPvpPieceList::shopPath);
            EXPECT_FALSE(tab_->screenBlocker()->isActive());
        }
        // The recorded overlays are not part of removeEverything and are cleared here, because the
        // next case expects to count from none.
        shown.clear();
        removeEverything();
    }
}

// A purchase runs through its confirmation popup, the price check, the request and the answer. The
// screen blocker spans all of it and has to be released on each way out: by the warning, by an
// answer without a reward and by one with a reward.
TEST_F(CtrlPvpPieceListTest, APurchaseWarnsWhenShortAndOtherwiseHoldsTheScreenUntilAnyAnswer) {
    struct Case {
        const char* what;
        double gems;
        Value answer;  // the purchase answer; null: none expected
    };
    const Case cases[] = {
        {"one gem short", 4, Value()},
        {"an answer without reward", 5, {{"_type", "bought_cardpiece"}}},
        {"an answer with a reward", 5, {{"_type", "bought_cardpiece"}, {"reward", {{"type", "Cardpiece"}, {"amount", 1}, {"card", "t4"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player(c.gems);
        open();
        // Counted before the purchase, so the checks below can show that exactly one handler is
        // added and later removed again.
        const std::size_t backHandlers = ui::common::BackButtonManager::getInstance().size();
        press(tab_->buyButton(1));
        EXPECT_TRUE(tab_->screenBlocker()->isActive());
        const std::weak_ptr<components::CompBuyRandomCardpiecePopup> popup = tab_->buyPopup();
        ASSERT_FALSE(popup.expired());
        components::pressButton(popup.lock()->frame()->okButton());
        Runtime::getInstance().advance(50);
        EXPECT_TRUE(popup.expired());
        // With 4 gems for a price of 5 the flow ends at the warning: no command is sent, and the
        // screen is free again without any answer.
        if (c.answer.is_null()) {
            EXPECT_TRUE(sent().empty());
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].params["warningPopup"]["textBody"], CtrlPvpPieceList::pieceGemsText);
            EXPECT_FALSE(tab_->screenBlocker()->isActive());
            shown.clear();
            removeEverything();
            continue;
        }
        const auto commands = sent();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].path, "cards/buyCardPiece");
        EXPECT_EQ(commands[0].body["gems"], 5);
        // From the request to the answer three things hold the player: the blocker stops touches,
        // the indicator shows the wait, and a handler of the tab's own catches the back key.
        EXPECT_TRUE(tab_->screenBlocker()->isActive());
        EXPECT_TRUE(tab_->isWaiting());
        EXPECT_TRUE(tab_->holdsBackKey());
        EXPECT_EQ(ui::common::BackButtonManager::getInstance().size(), backHandlers + 1);

        backend().emit("boughtCardPiece", c.answer);
        EXPECT_FALSE(tab_->screenBlocker()->isActive());
        EXPECT_FALSE(tab_->isWaiting()) << "the indicator goes with any answer";
        // Only an answer with a reward changes the wallet. The gems then go from 5 to 0 and the
        // piece is counted; without a reward the 5 gems stay and the back key is free at once.
        const bool rewarded = c.answer.contains("reward");
        if (!rewarded) {
            EXPECT_FALSE(tab_->holdsBackKey());
            EXPECT_EQ(ui::common::BackButtonManager::getInstance().size(), backHandlers);
            EXPECT_EQ(game::UserManager::getInstance().getGems(), 5) << "nothing bought, nothing taken";
        } else {
            EXPECT_EQ(game::UserManager::getInstance().getGems(), 0);
            EXPECT_EQ(game::UserManager::getInstance().getCardPieceCount("t4"), 1);
            // Five seconds without a touch must not end the reveal, so the back key is still held
            // afterwards.
            Runtime::getInstance().advance(5000);
            // A reward without a named animation waits for the player's tap after the skip delay.
            EXPECT_TRUE(tab_->holdsBackKey());
            const auto reveal = tab_->reveal();
            ASSERT_TRUE(reveal && reveal->skipCatcher());
            // A tap needs both phases, so began and ended are sent to the catcher's view one after
            // the other.
            for (const auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
                platform::display::TouchEvent event;
                event.phase = phase;
                event.target = reveal->skipCatcher()->getViewObject();
                reveal->skipCatcher()->getViewObject()->dispatchTouch(event);
            }
            Runtime::getInstance().advance(5000);
            EXPECT_FALSE(tab_->holdsBackKey()) << "released when the reveal ended";
            // The reward viewer shows the won piece; closing it shows the piece in its slot.
            const auto viewer = tab_->viewer();
            ASSERT_TRUE(viewer);
            EXPECT_EQ((*viewer->getCardData())["card_template_id"], "t4");
            viewer->emit("closeCard", {{"name", "closeCard"}});
            Runtime::getInstance().advance(1000);
            EXPECT_FALSE(tab_->viewer());
            // The slots were empty when the purchase began, so the new piece has to turn up in
            // slot 1, and only after the viewer is closed.
            EXPECT_EQ(templateAt(tab_, 1), "t4");
            // Back to the count from before the purchase: neither the reveal nor the viewer may
            // leave a handler behind.
            EXPECT_EQ(ui::common::BackButtonManager::getInstance().size(), backHandlers);
        }
        removeEverything();
    }
}

TEST_F(CtrlPvpPieceListTest, ARefreshReleasesWhatAFlowHeldAndShowsThePiecesAsTheyNowAre) {
    player(0, {{"t2", 1}});
    open();
    // A reroll short of gems leaves the hunted slot pulsing until the next refresh.
    press(tab_->huntButton(1));
    answerHunt(Value::array({opponent("holder")}));
    Runtime::getInstance().advance(CtrlPvpPieceList::resultDelayMs);
    ASSERT_TRUE(tab_->infoPopup());
    // The player has no gems and the reroll costs 3, so this ends in the warning, with the hunted
    // slot still pulsing.
    tab_->infoPopup()->emit("newEnemyBtnPressed", {{"name", "newEnemyBtnPressed"}});
    ASSERT_TRUE(tab_->glowAt(1)->isPulsing());
    // A purchase whose answer has not come holds the screen.
    press(tab_->buyButton(2));
    ASSERT_TRUE(tab_->screenBlocker()->isActive());
    // Changes the count on the user manager directly, without a record from the backend, so that
    // only the refresh can bring the piece into view.
    game::UserManager::getInstance().setCardPieceCount("t5", 2);
    // The release of blocker and glow happens within the call, whereas the new slots are merely
    // queued. Until the thread manager runs, slot 1 still shows the old t2.
    tab_->refresh();
    EXPECT_FALSE(tab_->screenBlocker()->isActive());
    EXPECT_FALSE(tab_->glowAt(1)->isPulsing());
    EXPECT_TRUE(tab_->isRebuildQueued()) << "the slots are rebuilt by the thread manager";
    EXPECT_EQ(templateAt(tab_, 1), "t2");
    build();
    // The stronger t5 takes the first slot and moves t2 on to the second, so the rebuild sorts all
    // pieces afresh instead of adding the new one at the end.
    EXPECT_EQ(templateAt(tab_, 1), "t5");
    EXPECT_EQ(templateAt(tab_, 2), "t2");
    EXPECT_EQ(paths(), std::vector<std::string>{"pvp/enemies/t2"}) << "the pieces come from the user record";
}

TEST_F(CtrlPvpPieceListTest, ATapOnAPieceOpensItInTheViewerUntilItCloses) {
    player(0, {{"t3", 1}});
    open();
    const auto card = tab_->cardAt(1);
    ASSERT_TRUE(card);
    // Emits the card's own event in place of a touch, so what is tested is the tab's reaction to
    // it.
    card->emit("cardClicked", {{"name", "cardClicked"}});
    const auto viewer = tab_->viewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ((*viewer->getCardData())["card_template_id"], "t3");
    // Gives the viewer time to finish opening before it is told to close, and the same time again
    // to leave.
    Runtime::getInstance().advance(1000);
    viewer->emit("closeCard", {{"name", "closeCard"}});
    Runtime::getInstance().advance(1000);
    EXPECT_FALSE(tab_->viewer());
    EXPECT_EQ(templateAt(tab_, 1), "t3");
}

// Two leftovers are ruled out: a result already received but still held back by the delay, and an
// answer that arrives while the tab is closed.
TEST_F(CtrlPvpPieceListTest, LeavingTheTabEndsAHuntUnderWay) {
    player(0, {{"t2", 1}});
    open();
    press(tab_->huntButton(1));
    answerHunt(Value::array({opponent("holder")}));
    // Leaves within the minimum delay, when the answer is in and only the timer stands between it
    // and the popup.
    tab_->exit();
    EXPECT_FALSE(tab_->isWaiting());
    Runtime::getInstance().advance(CtrlPvpPieceList::resultDelayMs + 50);
    EXPECT_FALSE(tab_->infoPopup()) << "the delay timer went with the tab";
    // Sent between exit and enter. The tab must not keep it for later, so the full delay passes
    // after the return and still no popup may open.
    answerHunt(Value::array({opponent("late")}));
    tab_->enter();
    Runtime::getInstance().advance(CtrlPvpPieceList::resultDelayMs + 50);
    EXPECT_FALSE(tab_->infoPopup()) << "an answer while away is not heard";
}

}  // namespace
}  // namespace ui::controls

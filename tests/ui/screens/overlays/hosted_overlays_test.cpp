/*
 * Opens the hosted overlays one after another through the navigation, drives each with taps, the
 * back key or the clock, and checks what remains on the screen board. Most checks are tables: a
 * row opens an overlay, performs one action and is then held to the same expectations. The rows of
 * a table share one fixture, so each has to leave the board as it found it, normally "O" over "A"
 * with the starting number of back key handlers. Callbacks write their names into a journal, which
 * shows both that they ran and in which order. Further tests cover when rewards are credited,
 * entering a league, absent data and objects handed over with a push.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/hudmanager.h"
#include "game/usermanager.h"
#include "platform/display/text.h"
#include "support/log_recorder.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/navtest_screens.h"
#include "ui/common/overlayhelper.h"
#include "ui/common/screenboard.h"
#include "ui/components/component_types.h"
#include "ui/controls/ctrl_league_reward.h"
#include "ui/effects/card_effect_fixture.h"
#include "ui/effects/fx_cardspawn.h"
#include "ui/screens/overlays/cardspawn.h"
#include "ui/screens/overlays/enhanceanim2.h"
#include "ui/screens/overlays/evolveanim.h"
#include "ui/screens/overlays/hosted_overlays.h"
#include "ui/screens/overlays/overlay_handoff.h"
#include "ui/screens/overlays/overlay_board.h"

namespace ui::screens::overlays {
namespace {

using common::ScreenBoard;
using components::CompCardV3;

constexpr const char* warningPath = "ui.screens.overlays.warning_popup";
constexpr const char* unlockPath = "ui.screens.overlays.unlock_feature_popup_overlay";
constexpr const char* piecePath = "ui.screens.overlays.piecestolen";
constexpr const char* drawPath = "ui.screens.overlays.drawcardsanim";
constexpr const char* rewardsPath = "ui.screens.overlays.league_rewards";
constexpr const char* enterLeaguePath = "ui.screens.overlays.enter_league";
// Longer than any reward animation plays.
constexpr double rewardAnimationBudgetMs = 10000;

// A base screen "A" with the recording overlay "O" on it; the overlay under test goes on top, so
// a second close would take "O" away too.
class HostedOverlaysTest : public effect_tests::EffectTest, public overlay_tests::OverlayBoard {
public:
    // The registrations come before the first push, because screens and overlays are opened by
    // path. The clock then runs past the fades of "A" before "O" goes on. The handler count is
    // read last, so it includes whatever "A" and "O" registered themselves, and later checks need
    // only add what the overlay under test contributes.
    void SetUp() override {
        EffectTest::SetUp();
        components::registerComponentTypes();
        navtest::registerTestScreens();
        registerHostedOverlays();
        game::HudManager::getInstance();
        nav().pushScreen("A");
        advance(2 * ScreenBoard::fadeMs + 20);
        nav().pushOverlay("O");
        baseHandlers = backKey().size();
    }

    // Counts the overlays plus one for the base screen: "O" over "A" gives 2, and "A" alone gives
    // 1. A result of 1 where 2 is expected means "O" was closed as well.
    static std::size_t boardSize() { return ScreenBoard::getInstance().getCurrentScreenNames()["overlays"].size() + 1; }

    // A callback that records its name and, like the openers' callbacks, may close the overlay.
    std::function<void()> note(const std::string& name, bool closes = false) {
        // With `closes` set the callback pops the top overlay itself. If the overlay also closed
        // on its own, the second pop would hit "O", which is what the checks for "O" on top
        // detect. The lambda keeps a pointer to the fixture, so it must not run after the test has
        // ended.
        return [this, name, closes] {
            journal.push_back(name);
            if (closes) nav().popOverlay();
        };
    }

    // The position is set after the update, on the view object itself. Callers place several cards
    // apart from each other, while a single card takes the default 160, 240.
    std::shared_ptr<CompCardV3> card(double x = 160, double y = 240) {
        const auto widget = CompCardV3::create({{"stats", true}}, stage());
        widget->update(record());
        widget->getViewObject()->x = x;
        widget->getViewObject()->y = y;
        return widget;
    }

    // Stands for a tap outside the popup: the warning answers it with its cancel callback, the
    // unlock popup ignores it.
    static void tapCorner() { tapAt(4, 4); }
    // Taps through an animation that waits for the player between its parts.
    static void playOut(int taps) {
        // Each tap comes after 6000 ms of animation, and one more stretch follows the last tap so
        // that the final part can end. playOut(2) therefore covers 18000 ms with taps after 6000
        // and 12000 ms, not counting time the tap helper may add.
        for (int i = 0; i < taps; ++i) {
            advance(6000);
            tap();
        }
        advance(6000);
    }

    std::vector<std::string> journal;
    std::size_t baseHandlers = 0;
};

// One row of the table: how to open an overlay, what must be seen while it is open, the action
// that ends it and the callbacks expected by then.
struct OverlayCase {
    const char* name;
    const char* path;
    // Opens the overlay with everything it needs, as its opener does.
    std::function<void(HostedOverlaysTest&)> open;
    const char* shows;  // a text of the hosted component; nullptr: anything drawn
    // Counted on top of `baseHandlers`. The booster draw is the one row with 0; the others expect
    // exactly one more handler while the overlay is open.
    std::size_t backHandlers;  // pushed while shown, by the overlay or its component
    // One user action or the animation's end, which closes the overlay.
    std::function<void(HostedOverlaysTest&)> act;
    // The exact sequence of callback names. An empty list is a check too: it demands that no
    // recorded callback ran, as when the back key closes the warning without "cancel".
    std::vector<std::string> journal;
};

// Takes a fixture it does not use so that it fits the type of `act` and can stand in a row without
// a lambda around it.
void backKeyPress(HostedOverlaysTest&) { common::BackButtonManager::getInstance().onBackKey(); }

TEST_F(HostedOverlaysTest, EachOverlayShowsItsComponentAndOneActionClosesItOnce) {
    const Value warning = {{"warningPopup", {{"textBody", "Careful now"}, {"waningImageSrc", "assets/gfx/none.png"}}}};
    // The data is captured by value, and both callbacks close the overlay themselves. The unlock
    // popup below gets a callback that only records, so there the closing has to come from the
    // overlay.
    const auto openWarning = [warning](HostedOverlaysTest& t) {
        nav().pushOverlay(warningPath, warning,
                          {{"okCallback", t.note("ok", true)}, {"cancelCallback", t.note("cancel", true)}});
    };
    const Value unlocked = {{"featureUnlockedPopup",
                             {{"headerTxt", "Unlocked!"}, {"textBody", "Train your cards"},
                              {"warningImageSrc", "assets/gfx/none.png"}, {"flyToDeck", true}}}};
    const auto openUnlocked = [unlocked](HostedOverlaysTest& t) {
        nav().pushOverlay(unlockPath, unlocked, {{"okCallback", t.note("ok")}});
    };
    const auto openPiece = [](HostedOverlaysTest&) {
        nav().pushOverlay(piecePath, {{"txt", "A piece was stolen"}, {"layout", "default.center"},
                                      {"card_template_id", "orc"}});
    };
    // The cards are live widgets rather than data, so they travel in the options given to the
    // overlay's own push function instead of in plain params. The options are moved, and each
    // opening builds new cards.
    const auto openEnhance = [](HostedOverlaysTest& t) {
        effects::FxEnhance2::StartOptions options;
        options.enhanceCard = t.card(160, 200);
        options.sacrificeCards = {t.card(80, 340), t.card(240, 340)};
        options.newEnhanceData = record({{"level", 3}});
        options.levelDiff = 2;
        options.callback = t.note("trained");
        enhanceanim2::push(std::move(options));
    };
    const auto openEvolve = [](HostedOverlaysTest& t) {
        const auto result = CompCardV3::create({{"stats", true}, {"largeDecoration", true}, {"txt", "FUSED"}}, stage());
        result->update(record({{"evolutionLevel", "ES2"}}));
        // The result card starts hidden, while the two cards to be fused are visible from the
        // beginning.
        result->getViewObject()->isVisible = false;
        evolveanim::push({t.card(100, 240), t.card(220, 240), result});
    };
    const auto openDraw = [](HostedOverlaysTest& t) {
        // Three cards need four taps in the matching row, and "drawn" must be recorded exactly
        // once for the whole draw, not once per card.
        nav().pushOverlay(drawPath, {{"cards", {*record({{"id", "c1"}}), *record({{"id", "c2"}}), *record({{"id", "c3"}})}}},
                          {{"callback", t.note("drawn")}});
    };
    const auto openRewards = [](HostedOverlaysTest&) {
        nav().pushOverlay(rewardsPath, {{"currentLeague", "Bronze"}, {"currentLeagueColor", {{"r", 205}, {"g", 127}, {"b", 50}}},
                                        {"rewards", Value::array()}, {"leagueRequestSequenceNumber", 1}});
    };
    const auto openPotionReward = [](HostedOverlaysTest&) {
        // The reward names no amount on purpose: the row that plays it to the end expects the
        // potion count to rise by exactly 1.
        nav().pushOverlay(rewardsPath, {{"currentLeague", "Bronze"}, {"currentLeagueColor", {{"r", 205}, {"g", 127}, {"b", 50}}},
                                        {"rewards", {{{"type", "ManaPotion"}}}}, {"leagueRequestSequenceNumber", 1}});
    };
    // A league end whose data has no rewards list: the rank and the next league still show.
    const auto openRankOnly = [](HostedOverlaysTest&) {
        nav().pushOverlay(rewardsPath, {{"rank", 3}, {"nextLeague", "Silver"}});
    };
    // Reads the count anew at each call. Rows compare it with a value taken just before their own
    // action, because potions credited by an earlier row stay with the user.
    const auto potions = [] { return game::UserManager::getInstance().getItemCount("mana_potion"); };
    const auto openEnterLeague = [](HostedOverlaysTest&) {
        nav().pushOverlay(enterLeaguePath, {{"text", {{"title", "Welcome"}, {"headline", "Bronze league"}, {"okbutton", "Go"}}}});
    };
    // The main callback records whether it was handed a card or a null pointer. Since the row
    // expects "card", an overlay that called back without the card would fail even though it
    // closed properly.
    const auto openSpawn = [](HostedOverlaysTest& t) {
        cardspawn::push({.card = t.card(),
                         .cb = [&t](const std::shared_ptr<CompCardV3>& card) { t.journal.push_back(card ? "card" : "none"); },
                         .cancelCb = t.note("cancelled"),
                         .playSoundEffect = t.note("sound")});
    };
    // Leaves the overlay open and ready for input. The tap and the key press come right after
    // opening, and had either been acted on, "card" or "cancelled" would show up in the journal
    // too early or twice. The extra 100 ms puts the next action clearly past the end of the
    // reveal.
    const auto afterReveal = [](HostedOverlaysTest& t) {
        // Until the reveal ends neither a tap nor the back key does anything.
        tap();
        backKeyPress(t);
        EXPECT_EQ(top(), cardspawn::overlayPath);
        advance(effects::FxCardSpawn::revealMs + 100);
    };

    // Several overlays appear more than once, with one row for each way of closing them. `act` may
    // check intermediate states itself; the conditions common to all rows are checked in the loop
    // below.
    const OverlayCase cases[] = {
        {"warning ok", warningPath, openWarning, "Careful now", 1, [](auto&) { tapText("Ok"); }, {"ok"}},
        {"warning outside", warningPath, openWarning, "Careful now", 1, [](auto&) { tapCorner(); }, {"cancel"}},
        {"warning back key closes without cancel", warningPath, openWarning, "Careful now", 1, backKeyPress, {}},
        {"unlocked ok", unlockPath, openUnlocked, "Train your cards", 1, [](auto&) { tapText("Ok"); }, {"ok"}},
        {"unlocked back key confirms", unlockPath, openUnlocked, "Unlocked!", 1, backKeyPress, {"ok"}},
        {"unlocked outside does nothing, then ok", unlockPath, openUnlocked, "Unlocked!", 1,
         [](auto&) {
             // The tap outside must leave the popup open and the journal empty. Only the button
             // press that follows may add the single "ok".
             tapCorner();
             EXPECT_EQ(top(), unlockPath);
             tapText("Ok");
         },
         {"ok"}},
        {"piece stolen ok", piecePath, openPiece, "A piece was stolen", 1, [](auto&) { tapText("Ok"); }, {}},
        {"piece stolen back key", piecePath, openPiece, "A piece was stolen", 1, backKeyPress, {}},
        {"enhance plays out", enhanceanim2::overlayPath, openEnhance, nullptr, 1,
         [](auto& t) {
             // The row still expects one additional handler: the overlay takes the key press and
             // does nothing with it, so the press cannot reach what lies below.
             backKeyPress(t);
             EXPECT_EQ(top(), enhanceanim2::overlayPath) << "the back key is blocked";
             playOut(2);
         },
         {"trained"}},
        {"evolve plays out", evolveanim::overlayPath, openEvolve, nullptr, 1, [](auto&) { playOut(2); }, {}},
        {"booster draw of three", drawPath, openDraw, nullptr, 0, [](auto&) { playOut(4); }, {"drawn"}},
        {"league rewards without rewards", rewardsPath, openRewards, "BRONZE", 1, [](auto&) { tapText("Enter League"); }, {}},
        {"league rewards back key", rewardsPath, openRewards, "BRONZE", 1, backKeyPress, {}},
        {"league end without a rewards list closes at the button", rewardsPath, openRankOnly, "Silver", 1,
         [](auto&) {
             EXPECT_TRUE(shows("Your Rank: 3 "));
             tapText("Enter League");
         },
         {}},
        {"league reward granted and closed 2000 ms after the button", rewardsPath, openPotionReward, "BRONZE", 1,
         [potions](auto&) {
             // Three moments are checked: no credit right after the tap, the overlay still open 20
             // ms before the closing delay is over, and one more potion once the delay and the
             // animation budget have passed. The closing itself is checked by the loop.
             const double before = potions();
             tapText("Enter League");
             EXPECT_EQ(potions(), before) << "credited at the end of its animation, not at its start";
             advance(controls::CtrlLeagueReward::closeDelayMs - 20);
             EXPECT_EQ(top(), rewardsPath);
             advance(20);
             advance(rewardAnimationBudgetMs);
             EXPECT_EQ(potions(), before + 1) << "amount 1 when absent";
         },
         {}},
        {"league reward back key grants nothing", rewardsPath, openPotionReward, "BRONZE", 1,
         [potions](auto& t) {
             // Leaving with the back key skips the button that starts the reward, so the count has
             // to stay the same.
             const double before = potions();
             backKeyPress(t);
             EXPECT_EQ(potions(), before);
         },
         {}},
        {"enter league back key", enterLeaguePath, openEnterLeague, "Welcome", 1, backKeyPress, {}},
        {"enter league without texts", enterLeaguePath, [](auto&) { nav().pushOverlay(enterLeaguePath, {{"text", Value::object()}}); },
         nullptr, 1, backKeyPress, {}},
        {"enter league button", enterLeaguePath, openEnterLeague, "Bronze league", 1, [](auto&) { tapText("Go"); }, {}},
        {"card spawn tap after the reveal", cardspawn::overlayPath, openSpawn, nullptr, 1,
         [afterReveal](auto& t) {
             // After the tap a closing animation has to run before the overlay goes, hence the
             // wait for `closeMs` and a little more. The back key row needs no such wait, because
             // there the overlay closes without that animation.
             afterReveal(t);
             tap();
             advance(effects::FxCardSpawn::closeMs + 50);
         },
         {"sound", "card"}},
        {"card spawn back key after the reveal", cardspawn::overlayPath, openSpawn, nullptr, 1,
         [afterReveal](auto& t) {
             afterReveal(t);
             backKeyPress(t);
         },
         {"sound", "cancelled"}},
    };
    // The journal is cleared before opening, as a callback may already run while the overlay
    // opens. The check of the top name is an ASSERT because the action would otherwise land on
    // some other screen and make the following results meaningless.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        c.open(*this);
        ASSERT_EQ(top(), c.path);
        if (c.shows) {
            EXPECT_TRUE(shows(c.shows));
        } else {
            // For overlays without a fixed text it is enough that something was drawn. An overlay
            // that found no data has an empty view and would fail here.
            EXPECT_FALSE(topView()->children().empty());
        }
        EXPECT_EQ(backKey().size(), baseHandlers + c.backHandlers);
        c.act(*this);
        // Gives a close that is carried out on the next clock step the time to happen before the
        // board is inspected.
        advance(10);
        EXPECT_EQ(top(), "O") << "closed once, and only the overlay under test";
        EXPECT_EQ(boardSize(), 2u);
        EXPECT_EQ(backKey().size(), baseHandlers);
        EXPECT_EQ(journal, c.journal);
        // If the overlay failed to close, it is removed here so that the next row does not fail
        // for the same reason.
        if (top() != "O") nav().popOverlay();
    }
}

// A league reward is credited only when its request came after the last full synchronisation;
// one without a sequence number waits for the next synchronisation, which brings it.
TEST_F(HostedOverlaysTest, LeagueRewardsAreCreditedOnlyForARequestAfterTheLastSync) {
    // `syncAfterRequest` places the synchronisation before the overlay opens,
    // `syncDuringAnimation` between the tap on the button and the credit.
    struct Case {
        const char* name;
        bool numbered;
        bool syncAfterRequest;
        bool syncDuringAnimation;
        bool credited;
    };
    const Case cases[] = {
        {"request after the last sync", true, false, false, true},
        {"no sequence number", false, false, false, false},
        {"a sync since the request", true, true, false, false},
        {"a sync while the animation plays", true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Value data = {{"rewards", {{{"type", "ManaPotion"}, {"amount", 2}}}}};
        // The request's number is above every mark set so far.
        if (c.numbered) data["leagueRequestSequenceNumber"] = backend().getLastAcceptedSequence() + 1;
        // A full synchronisation answered: the mark passes the request's number.
        const auto markSync = [this] {
            // The accepted sequence has to rise first, since the mark is then set from it. For
            // example, with 0 accepted the request gets number 1; the message raises the accepted
            // number to 100, the mark follows, and request 1 now lies before the last
            // synchronisation. The next numbered row starts from 100 and uses 101.
            receive({{{"_type", "sequence"}, {"sequence", backend().getLastAcceptedSequence() + 100}}});
            backend().setLastSyncSequence();
        };
        if (c.syncAfterRequest) markSync();
        // Read after a possible synchronisation, so that the difference measured below comes from
        // the reward alone.
        const double before = game::UserManager::getInstance().getItemCount("mana_potion");
        nav().pushOverlay(rewardsPath, data);
        advance(10);
        ASSERT_EQ(top(), rewardsPath);
        tapText("Enter League");
        // The button has been pressed, but nothing is credited yet. Since this row expects no
        // potions, the sequence has to be compared when the animation ends; a comparison made at
        // the tap would let the reward through.
        if (c.syncDuringAnimation) markSync();
        advance(rewardAnimationBudgetMs);
        EXPECT_EQ(top(), "O");
        EXPECT_EQ(game::UserManager::getInstance().getItemCount("mana_potion"), before + (c.credited ? 2 : 0));
    }
}

// The enter popup's button and the back key both leave the player with the leagues unlocked and
// close the popup once; only the button opens the standings.
TEST_F(HostedOverlaysTest, EnteringALeagueUnlocksItAndOnlyTheButtonOpensTheStandings) {
    // A recording screen takes the place of the standings, so the test sees which path was opened
    // without needing the real screen or its data.
    constexpr const char* standings = "ui.screens.league.league_screen";
    common::ScreenRegistry::getInstance().add(standings, [](const Value& params, const common::ScreenCallbacks&) {
        return std::make_shared<navtest::RecordingScreen>("standings", params);
    });
    struct Case {
        const char* name;
        bool unlockedBefore;
        bool button;
    };
    const Case cases[] = {
        {"button, leagues locked", false, true},
        {"button, leagues unlocked", true, true},
        {"back key, leagues locked", false, false},
        {"back key, leagues unlocked", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row ends with the leagues unlocked, so the flag has to be set again for the next
        // one. The ASSERT makes sure a "locked" row really starts locked; otherwise the later
        // check would hold without the popup doing anything.
        receive(Value::array({{{"_type", "user"}, {"id", "42"}, {"unlockedFeatures", {{"leagues", c.unlockedBefore}}}}}));
        ASSERT_EQ(game::UserManager::getInstance().leagueUnlocked(), c.unlockedBefore);
        nav().pushOverlay(enterLeaguePath, {{"text", {{"title", "Welcome"}, {"okbutton", "Go"}}}});
        advance(10);
        ASSERT_EQ(top(), enterLeaguePath);
        if (c.button) {
            // Both taps go to the place where the button stood at first, even if the popup is
            // already closing by the second. That imitates an impatient player, and the second tap
            // must neither close "O" nor open anything more.
            tapText("Go", 2);
        } else {
            backKeyPress(*this);
        }
        advance(2 * ScreenBoard::fadeMs + 20);
        EXPECT_TRUE(game::UserManager::getInstance().leagueUnlocked());
        EXPECT_EQ(top(), c.button ? standings : "O") << "a second press closes nothing more";
        if (c.button) {
            // The new base screen ended the overlays over "A": back to "A" with "O" on it.
            nav().popScreen();
            advance(2 * ScreenBoard::fadeMs + 20);
            nav().pushOverlay("O");
        }
        ASSERT_EQ(top(), "O");
        EXPECT_EQ(backKey().size(), baseHandlers);
    }
}

// Opened without the data it shows, pushed with no params or queued with empty ones as a
// promotion does, an overlay shows nothing and closes itself once entered.
TEST_F(HostedOverlaysTest, WithoutTheirDataOverlaysShowNothingAndCloseThemselves) {
    // Recording starts before the first push, because the message checked after the loop is
    // written while one of the rows runs.
    support::LogRecorder log;
    struct Missing {
        const char* path;
        Value params;
    };
    // The rows cover different ways of lacking data: no params at all, a text where a record
    // belongs, a key at the wrong level, an empty card list, and a level difference without any
    // cards.
    const Missing cases[] = {
        {warningPath, Value()},
        {warningPath, {{"warningPopup", "not a record"}}},
        {unlockPath, {{"headerTxt", "no featureUnlockedPopup"}}},
        {piecePath, Value()},
        {enhanceanim2::overlayPath, {{"levelDiff", 1}}},
        {evolveanim::overlayPath, Value()},
        {drawPath, Value()},
        {drawPath, {{"cards", Value::array()}}},
        {rewardsPath, Value()},
        {enterLeaguePath, Value()},
        {cardspawn::overlayPath, Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.params.dump());
        nav().pushOverlay(c.path, c.params);
        // Right after the push the overlay is on the board, yet it has drawn nothing and
        // registered no back key handler. It disappears only when the clock moves, so the push
        // itself completes normally first.
        ASSERT_EQ(top(), c.path);
        EXPECT_TRUE(topView()->children().empty());
        EXPECT_EQ(backKey().size(), baseHandlers);
        advance(5);
        EXPECT_EQ(top(), "O");
        EXPECT_EQ(boardSize(), 2u);
    }
    EXPECT_TRUE(log.has("No data given for cardspawn animation"));

    // Queued with empty params, each waits for the overlay above to close and then closes itself.
    nav().popOverlay();
    // With "O" gone nothing blocks the queue. Each overlay gets 5 ms to enter and close, so the 11
    // rows have 65 ms in total. One that stayed open would hold up those behind it and leave the
    // queue filled.
    for (const auto& c : cases) nav().queueOverlay(c.path);
    advance(5 * std::size(cases) + 10);
    EXPECT_EQ(boardSize(), 1u);
    EXPECT_TRUE(nav().queuedOverlays().empty());
}

// Objects handed with a push reach only the overlay of that push: a push to a path nobody
// registered drops them, and an overlay opened by path alone (as a backend action opens one), even
// with a guessed token, finds nothing.
TEST_F(HostedOverlaysTest, HandedObjectsReachOnlyTheOverlayPushedWithThem) {
    // The options hold live cards for the evolve animation, and the loop below opens that very
    // overlay by path. Objects left behind by this failed push could therefore show up there.
    OverlayHandoff::getInstance().pushWith("ui.screens.overlays.nowhere",
                                           effects::FxEvolve2::StartOptions{card(100, 240), card(220, 240), card()});
    EXPECT_EQ(top(), "O");
    // The second variant carries a token that no push handed out in this test. The overlay has to
    // treat it like a missing token: an empty view, then closing by itself.
    for (const Value& params : {Value::object(), Value{{OverlayHandoff::tokenKey, 1}}}) {
        SCOPED_TRACE(params.dump());
        nav().pushOverlay(evolveanim::overlayPath, params);
        ASSERT_EQ(top(), evolveanim::overlayPath);
        EXPECT_TRUE(topView()->children().empty());
        advance(5);
        EXPECT_EQ(top(), "O");
    }
}

// The stolen-piece notification queues its overlay through the overlay helper.
TEST_F(HostedOverlaysTest, PieceStolenNotificationQueuesTheOverlayWithItsText) {
    // "O" has to go first, because a queued overlay waits for the one above the base screen to
    // close. With the board free it is on top at once, without any clock step.
    nav().popOverlay();
    ui::common::overlayhelper::pushPieceStolenOverlay("Someone took your piece", "orc");
    ASSERT_EQ(top(), piecePath);
    EXPECT_TRUE(shows("Someone took your piece"));
    tapText("Ok");
    advance(5);
    EXPECT_EQ(boardSize(), 1u);
}

// A notification that names no card still shows its text and the ok button until tapped.
TEST_F(HostedOverlaysTest, PieceStolenWithoutACardShowsTheTextAndOk) {
    nav().popOverlay();
    nav().pushOverlay(piecePath, {{"txt", "A piece went missing"}, {"layout", "default.center"}});
    ASSERT_EQ(top(), piecePath);
    // The same 5 ms are enough for an overlay without data to close itself. Still being open
    // afterwards shows that a missing card does not count as missing data.
    advance(5);
    EXPECT_EQ(top(), piecePath);
    EXPECT_TRUE(shows("A piece went missing"));
    tapText("Ok");
    advance(5);
    EXPECT_EQ(boardSize(), 1u);
}

}  // namespace
}  // namespace ui::screens::overlays

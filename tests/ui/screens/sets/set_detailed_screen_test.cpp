/*
 * Covers the paged sets screen, from the plain functions for paging, new cards and claimable sets
 * up to the whole screen. Screen tests feed sets and rewards in as backend events, open the screen
 * through the nav controller and move the clock by hand. Opening a page reveals its new cards one
 * by one, or claims a complete set whose reward is not taken. The tests follow how these timed
 * steps, the queue of pending rewards in the sets manager and the HUD's waiting indicator behave
 * when pages change, answers come late or the screen is left.
 */
#include "ui/screens/sets/set_detailed_screen.h"

#include <gtest/gtest.h>

#include "game/clientstatestore.h"
#include "game/hudmanager.h"
#include "game/setsmanager.h"
#include "platform/display/text.h"
#include "qvlib/display/autohd.h"
#include "support/fixture.h"
#include "support/hud.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/waiting_indicator.h"
#include "ui/host_screen_fixture.h"
#include "ui/screens/landingpage/landingpage_screen.h"
#include "ui/screens/sets/sets_presenter.h"

namespace ui::screens::sets {
namespace {

using platform::runtime::Runtime;

TEST(SetPagingTest, PagesWrapAtBothEnds) {
    struct Case {
        int count, index;
        bool next;
        int page;
    };
    // Pages count from 1, and 0 means there are none. With 3 pages, next from 3 gives 1 and
    // previous from 1 gives 3; with no pages both directions stay at 0.
    const Case cases[] = {
        {3, 1, true, 2}, {3, 3, true, 1}, {3, 1, false, 3}, {3, 2, false, 1},
        {1, 1, true, 1}, {1, 1, false, 1}, {0, 0, true, 0},  {0, 0, false, 0},
        {5, 5, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " pages, page " << c.index << (c.next ? " next" : " previous"));
        EXPECT_EQ(c.next ? nextPage(c.index, c.count) : previousPage(c.index, c.count), c.page);
    }
}

Value entry(const std::string& id, bool unlocked) { return {{"card_template_id", id}, {"unlocked", unlocked}}; }

TEST(SetNewCardsTest, UnlockedCardsNotPlayedAreNewInTheSetsOrder) {
    const Value set = {{"cards", {entry("a", true), entry("b", false), entry("c", true), entry("d", true)}}};
    struct Case {
        const char* name;
        Value played;
        std::vector<Value> fresh;
    };
    // Of the four cards a, c and d are unlocked. With c played, a and d are left, in the set's
    // order. The locked b is never new, played or not, and a null record counts like an empty one.
    const Case cases[] = {
        {"nothing played", Value::object(), {"a", "c", "d"}},
        {"some played", {{"c", true}}, {"a", "d"}},
        {"a locked card played is still locked", {{"b", true}, {"a", true}, {"c", true}, {"d", true}}, {}},
        {"no record of played cards", Value(), {"a", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(newCardsOf(set, c.played), c.fresh);
    }
}

TEST(SetNewCardsTest, OnlyACompleteSetWithItsRewardNotTakenIsClaimable) {
    const Value complete = Value::array({entry("a", true), entry("b", true)});
    const Value partial = Value::array({entry("a", true), entry("b", false)});
    struct Case {
        const char* name;
        Value set;
        bool claimable;
    };
    // The reward must say outright that it is not taken: a reward without the field is not
    // claimable, even when the set is complete.
    const Case cases[] = {
        {"complete, not taken", {{"cards", complete}, {"reward", {{"taken", false}}}}, true},
        {"complete, taken", {{"cards", complete}, {"reward", {{"taken", true}}}}, false},
        {"complete, taken absent", {{"cards", complete}, {"reward", Value::object()}}, false},
        {"incomplete", {{"cards", partial}, {"reward", {{"taken", false}}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isClaimable(c.set), c.claimable);
    }
}

class OpeningPicturesTest : public support::GameTest {};

// A picture the skin does not have would be decoded for nothing and loaded as the screen opens.
TEST_F(OpeningPicturesTest, TheSetsAndTheHomeNameOnlyPicturesOfTheSkin) {
    support::installSkinImageIndex();
    for (const auto* pictures : {&openingPictures(), &landingpage::openingPictures()}) {
        for (const std::string& picture : *pictures)
            EXPECT_TRUE(qvlib::display::AutoHD::getInstance().imageExists(picture)) << picture;
    }
}

class SetDetailedScreenTest : public ui_tests::HostScreenTest {
protected:
    // Both lengths turn the components' speeds into milliseconds for the clock. Tests advance 1 ms
    // more than a length, so that its end has been passed.
    static constexpr double revealMs = 1000 * SetcardComp::revealSpeed;
    static constexpr double setAnimationMs = 1600 * SetDetailedScreen::setAnimationSpeed;

    void SetUp() override {
        HostScreenTest::SetUp();
        support::installHudBars();
        components::installWaitingIndicator();
        // The HUD makes its waiting indicator when it is made.
        game::HudManager::resetForTests();
        game::HudManager::getInstance();
        installSetsPresenter();
        // open() pushes the screen by its path, so the registration has to come before any test
        // opens it.
        set_detailed_screen::registerScreen();
    }
    static game::SetsManager& sets() { return game::SetsManager::getInstance(); }

    // A set "<id>" of `size` cards "<id>c0", ..., the first `unlocked` unlocked.
    static Value cardSet(const std::string& id, int size, int unlocked, bool taken = false) {
        Value cards = Value::array();
        // cardSet("s1", 8, 3) makes s1c0 to s1c7 with s1c0, s1c1 and s1c2 unlocked. A set counts
        // as complete when `unlocked` equals `size`.
        for (int i = 0; i < size; ++i) cards.push_back(entry(id + "c" + std::to_string(i), i < unlocked));
        return {{"id", id},
                {"name", "Set " + id},
                {"cards", cards},
                {"reward", {{"txt", "10 Gems"}, {"rewardImg", "assets/gfx/hud/rewardcards/card_gem01_thumb.png"}, {"taken", taken}}}};
    }
    void holdSets(const Value& list) { backend().emit("setsReceived", {{"_type", "card_sets"}, {"sets", list}}); }
    // Marks every unlocked card of the sets as played, so that no reveal runs.
    static void playedAll(const Value& list) {
        for (const Value& set : list)
            for (const Value& card : set["cards"])
                if (card["unlocked"] == true) sets().addPlayedAnimationToSet(card["card_template_id"], set["id"]);
    }
    // Reward and updated sets travel in one event. Passing the set again with its reward taken is
    // what keeps it from being claimed a second time when its page next shows.
    void rewardAnswer(const Value& updated = Value::array()) {
        backend().emit("cardSetRewardReceied", {{"_type", "cardset_reward"},
                                                {"rewards", {{{"type", "ManaPotion"}, {"amount", 1}}}},
                                                {"updatedCardSets", updated}});
    }
    // Pushes the screen and moves the clock in steps of 1 ms until it is there, for at most 1000
    // steps. The small steps matter: reveals and the set animation start as the screen opens, and
    // a large step could run past the states the tests look at. Returns null when no such screen
    // appears, so callers assert on the result.
    std::shared_ptr<SetDetailedScreen> open(const Value& params = Value()) {
        const auto before = nav().getCurrentBaseScreenInstance();
        nav().pushScreen(SetDetailedScreen::path, params);
        // The board builds the screen on one of its next steps.
        std::shared_ptr<SetDetailedScreen> screen;
        for (int waited = 0; !screen && waited < 1000; ++waited) {
            Runtime::getInstance().advance(1);
            const auto current = nav().getCurrentBaseScreenInstance();
            // The comparison keeps a sets screen that was already on top from being taken for the
            // new one.
            if (current != before) screen = std::dynamic_pointer_cast<SetDetailedScreen>(current);
        }
        EXPECT_TRUE(screen);
        return screen;
    }
    static std::string text(const pellux::widgets::WidgetPtr& widget) {
        if (!widget) return "<none>";
        std::string found;
        collect(*widget, found);
        return found;
    }
    static void collect(const platform::display::Group& group, std::string& found) {
        for (const auto& child : group.children()) {
            if (const auto* shown = dynamic_cast<const platform::display::Text*>(child.get())) found += shown->text();
            else if (const auto* inner = dynamic_cast<const platform::display::Group*>(child.get())) collect(*inner, found);
        }
    }
    static bool played(const std::string& set, const std::string& card) {
        // A card without a record reads as not played.
        return sets().getPlayedAnimationsInSet(set).value(card, false);
    }
    bool wasSent(const std::string& path) {
        for (const auto& command : sent())
            if (command.path == path) return true;
        return false;
    }
};

TEST_F(SetDetailedScreenTest, APageShowsItsSetAndTheArrowsWrap) {
    // One set for each case: s1 is incomplete, s2 is complete with its reward taken, and s3 has
    // fewer cards than the page has places.
    const Value list = Value::array({cardSet("s1", 8, 3), cardSet("s2", 5, 5, true), cardSet("s3", 2, 0)});
    holdSets(list);
    // Without this the three unlocked cards of s1 would be new. They would be revealed in turn,
    // and the third would still be shown locked when it is checked below.
    playedAll(list);
    game::ClientStateStore::getInstance().set(game::SetsManager::newCardsUnlockedKey, true);
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(game::ClientStateStore::getInstance().get(game::SetsManager::newCardsUnlockedKey).is_null())
        << "opening the screen takes the badge off";
    EXPECT_TRUE(wasSent("sets/"));
    EXPECT_EQ(text(screen->element("headerLbl")), "Set s1");
    EXPECT_EQ(text(screen->element("setIndexLbl")), "(1/3)");
    EXPECT_EQ(text(screen->element("rewardLbl")), "10 Gems");
    EXPECT_EQ(text(screen->element("progressbar")), "3/8");
    EXPECT_TRUE(screen->element("rewardLockImg")->isVisible);
    ASSERT_EQ(screen->items().size(), 8u);
    EXPECT_TRUE(screen->items()[2]->isUnlocked());
    EXPECT_FALSE(screen->items()[3]->isUnlocked());
    EXPECT_TRUE(screen->items()[3]->isLockShown());

    // Previous from page 1 of 3 wraps to page 3; the two steps forward after it go over page 1 to
    // page 2.
    screen->showPreviousPage();
    EXPECT_EQ(text(screen->element("setIndexLbl")), "(3/3)");
    EXPECT_EQ(screen->items()[1]->getTemplateId(), "s3c1");
    EXPECT_TRUE(screen->items()[2]->getTemplateId().is_null()) << "a shorter set leaves its places empty";
    EXPECT_FALSE(screen->items()[2]->getDisplayObject()->isVisible);
    screen->showNextPage();
    screen->showNextPage();
    EXPECT_EQ(text(screen->element("setIndexLbl")), "(2/3)");
    EXPECT_FALSE(screen->element("rewardLockImg")->isVisible) << "a taken reward has no lock";
    EXPECT_FALSE(screen->isSetAnimationRunning()) << "a taken reward is not claimed";
    // The restore value is the page number counted from 1, the same form that open() takes as its
    // index.
    EXPECT_EQ(screen->getRestoreParams(), (Value{{"index", 2}}));
}

TEST_F(SetDetailedScreenTest, NoSetsShowAnEmptyPageAndAnIndexBeyondTheSetsShowsPageOne) {
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(text(screen->element("setIndexLbl")), "(0/0)");
    // With no sets the page is 0, and a step forward must leave it there instead of moving to a
    // page 1 that does not exist.
    screen->showNextPage();
    EXPECT_EQ(screen->pageIndex(), 0);
    for (const auto& item : screen->items()) EXPECT_FALSE(item->getDisplayObject()->isVisible);

    const Value list = Value::array({cardSet("s1", 2, 0), cardSet("s2", 2, 0)});
    holdSets(list);
    nav().popScreen();
    // Page 7 of 2 does not exist, so the screen falls back to page 1 and not to the last page.
    screen = open({{"index", 7}});
    ASSERT_TRUE(screen);
    EXPECT_EQ(text(screen->element("setIndexLbl")), "(1/2)");
}

TEST_F(SetDetailedScreenTest, NewCardsAreRevealedOneAfterAnotherAndTapsWaitForTheEnd) {
    const Value list = Value::array({cardSet("s1", 9, 4)});
    holdSets(list);
    // s1c0 to s1c3 are unlocked, and with s1c0 and s1c2 recorded the new cards are s1c1 and s1c3.
    // Items are counted from 0, so these sit at items()[1] and items()[3].
    sets().addPlayedAnimationToSet("s1c0", "s1");
    sets().addPlayedAnimationToSet("s1c2", "s1");
    auto screen = open();
    ASSERT_TRUE(screen);
    const auto& items = screen->items();
    EXPECT_TRUE(screen->isRevealing());
    EXPECT_TRUE(items[1]->isRevealing()) << "the first new card is revealed at once";
    EXPECT_TRUE(items[1]->isUnlocked());
    EXPECT_TRUE(played("s1", "s1c1")) << "recorded as its reveal starts";
    EXPECT_FALSE(items[3]->isUnlocked()) << "the next new card waits, shown locked";
    EXPECT_FALSE(played("s1", "s1c3"));
    EXPECT_FALSE(items[0]->tapsActive());
    // The press is called directly and does not go through touch input, so the card itself has to
    // refuse it while a reveal runs.
    items[0]->cardPressed();
    EXPECT_FALSE(items[0]->viewer()) << "no viewer during a reveal";

    // The end of the first reveal starts the second. Its card is recorded at that start, so
    // leaving now, before it has finished, must not bring the reveal back.
    Runtime::getInstance().advance(revealMs + 1);
    EXPECT_FALSE(items[1]->isRevealing());
    EXPECT_TRUE(items[3]->isRevealing());
    EXPECT_TRUE(played("s1", "s1c3"));

    // Leaving mid-reveal and coming back reveals only what had not started.
    nav().popScreen();
    screen = open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isRevealing());
    EXPECT_TRUE(screen->items()[3]->isUnlocked());
    EXPECT_TRUE(screen->items()[0]->tapsActive());
    screen->items()[0]->cardPressed();
    EXPECT_TRUE(screen->items()[0]->viewer());
}

TEST_F(SetDetailedScreenTest, ACardBeyondTheEighthPlaceIsRecordedWithoutAReveal) {
    // The set is complete, so its reward is marked taken to keep a claim from starting. Only s1c8,
    // the ninth card, is left without a record, and the page has eight places.
    const Value list = Value::array({cardSet("s1", 9, 9, true)});
    holdSets(list);
    for (int i = 0; i < 8; ++i) sets().addPlayedAnimationToSet("s1c" + std::to_string(i), "s1");
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isRevealing());
    EXPECT_TRUE(played("s1", "s1c8"));
}

TEST_F(SetDetailedScreenTest, AClaimCompletesOnceTheAnimationHasEndedAndTheRewardIsInWhicheverComesFirst) {
    for (const bool rewardFirst : {true, false}) {
        SCOPED_TRACE(rewardFirst ? "reward first" : "animation first");
        const Value list = Value::array({cardSet("s1", 3, 3)});
        // Sent again on each pass, since the pass before left s1 with its reward taken. Here it is
        // not taken, which makes the set claimable once more.
        holdSets(list);
        // With no new cards to reveal, the claim starts as soon as the page shows: the animation
        // runs and the request for the reward goes out together.
        playedAll(list);
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->isSetAnimationRunning());
        EXPECT_TRUE(wasSent("sets/s1/getReward"));
        EXPECT_FALSE(screen->items()[0]->tapsActive());
        auto& hud = game::HudManager::getInstance();
        Value taken = cardSet("s1", 3, 3, true);
        if (rewardFirst) {
            // The answer comes in mid-animation. It must neither cut the animation short nor open
            // the lock, so the reward stays queued.
            rewardAnswer(Value::array({taken}));
            EXPECT_EQ(sets().getPendingRewards().size(), 1u) << "queued until the animation ends";
            EXPECT_TRUE(screen->element("rewardLockImg")->isVisible);
        }
        // The end of the animation completes the claim if the reward is already queued. Otherwise
        // the waiting indicator goes up, and the answer sent below completes it.
        Runtime::getInstance().advance(setAnimationMs + 1);
        EXPECT_FALSE(screen->isSetAnimationRunning());
        if (!rewardFirst) {
            EXPECT_TRUE(hud.isWaitingIndicatorShown()) << "waiting for the reward";
            EXPECT_TRUE(screen->element("rewardLockImg")->isVisible);
            screen->showNextPage();
            EXPECT_EQ(screen->pageIndex(), 1) << "no page change while waiting";
            rewardAnswer(Value::array({taken}));
        }
        // From here both orders must have led to the same state: no wait, an empty queue, an open
        // lock and cards that take taps.
        EXPECT_FALSE(hud.isWaitingIndicatorShown());
        EXPECT_TRUE(sets().getPendingRewards().empty());
        EXPECT_FALSE(screen->element("rewardLockImg")->isVisible);
        EXPECT_TRUE(screen->items()[0]->tapsActive());
        nav().popScreen();
        // Lets whatever the closing screen and the reward still have running play out before the
        // next pass opens a new screen.
        Runtime::getInstance().advance(3000);
    }
}

TEST_F(SetDetailedScreenTest, LeavingWhileTheRewardIsOnItsWayEndsTheWaitAndTheRewardIsStillGranted) {
    const Value list = Value::array({cardSet("s1", 2, 2)});
    holdSets(list);
    playedAll(list);
    auto screen = open();
    ASSERT_TRUE(screen);
    // No answer has been sent, so the end of the animation puts the screen into its wait, which is
    // the state this test leaves from.
    Runtime::getInstance().advance(setAnimationMs + 1);
    auto& hud = game::HudManager::getInstance();
    ASSERT_TRUE(hud.isWaitingIndicatorShown());
    // The screen is left by the back key, which has to work although the waiting indicator is up.
    common::BackButtonManager::getInstance().onBackKey();
    Runtime::getInstance().advance(1000);
    EXPECT_NE(nav().getCurrentBaseScreenInstance(), screen);
    EXPECT_FALSE(hud.isWaitingIndicatorShown()) << "no wait, and no blocked touches, outlive the screen";
    // The answer now comes in with no sets screen on top. The manager queues the reward without
    // bringing the indicator back, and the next open() plays it.
    rewardAnswer(Value::array({cardSet("s1", 2, 2, true)}));
    EXPECT_EQ(sets().getPendingRewards().size(), 1u) << "the manager keeps it for the next sets";
    EXPECT_FALSE(hud.isWaitingIndicatorShown());
    ASSERT_TRUE(open());
    EXPECT_TRUE(sets().getPendingRewards().empty()) << "played when the sets show again";
}

TEST_F(SetDetailedScreenTest, APageChangeDuringTheSetAnimationCancelsItAndTheRewardWaitsForTheNextPage) {
    // s2 has no unlocked cards, so its page starts neither a reveal nor a claim that could hide
    // what becomes of the one from s1.
    const Value list = Value::array({cardSet("s1", 2, 2), cardSet("s2", 2, 0)});
    holdSets(list);
    playedAll(list);
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->isSetAnimationRunning());
    // This stops the animation but not the request, which went out when the claim began, so an
    // answer can still arrive while s2 is shown.
    screen->showNextPage();
    EXPECT_FALSE(screen->isSetAnimationRunning());
    rewardAnswer(Value::array({cardSet("s1", 2, 2, true)}));
    // Goes past the time at which the cancelled animation would have ended. If its end still
    // fired, it could play the queued reward or put up the waiting indicator on the wrong page.
    Runtime::getInstance().advance(setAnimationMs + 1);
    EXPECT_FALSE(game::HudManager::getInstance().isWaitingIndicatorShown());
    EXPECT_EQ(sets().getPendingRewards().size(), 1u);
    // Showing a page plays what is queued. The answer also replaced s1 by a set whose reward is
    // taken, so going back to it does not start a second claim.
    screen->showPreviousPage();
    EXPECT_TRUE(sets().getPendingRewards().empty()) << "played when the next page shows";
    EXPECT_FALSE(screen->isSetAnimationRunning()) << "the updated set is taken";
}

}  // namespace
}  // namespace ui::screens::sets

/*
 * Checks the arc slider first as plain arithmetic, then as a live widget on a clock the tests
 * drive. The static functions turn offsets, points and movements into poses, insertion places,
 * gestures and velocities. The fixtures then send touches, which change offset and velocity, and
 * advance the clock until a snap brings a card to the middle. Cards come either as ready widgets
 * or as records, whose widgets are built near the arc and reused. A card's touch point is read
 * from its current place, so it has to be taken just before the touch.
 */
#include "ui/components/comp_cardslider2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/input/input.h"
#include "platform/runtime/callback_count.h"
#include "platform/runtime/runtime.h"
#include "qvlib/eventlistener.h"
#include "support/numbered.h"
#include "ui/components/card_widget_fixture.h"

namespace {

using card_widget_tests::CardWidgetTest;
using platform::display::TouchPhase;
using ui::components::CompCardslider2;
using ui::components::CompCardV3;
using Gesture = CompCardslider2::Gesture;

// The snap's pull shrinks with the square of the distance, so friction stops a card within
// about 37 points of the middle.
constexpr double restSpread = 40;

// --- the arc's arithmetic ---

TEST(CardsliderArcTest, CardsSitOnTheArcByAngle) {
    struct Case {
        double angle, x, y, scale;
    };
    const double w = 90;
    // With w = 90, an angle of 30 gives x of about 134.94, a scale of about 0.70 and y = -50 * (1
    // - 2 * 0.70) - 55, about -35. The same y formula at angle 0 gives -50 * (1 - 1.8) - 55 = -15.
    // The value 3.14 must stay as it is: the exact pi would give x = 135, far outside the
    // tolerance of 1e-9.
    for (const Case& c : {Case{0, 0, -15, 0.9},
                          Case{30, std::sin(30 * 3.14 / 180) * w * 3, -50 * (1 - 2 * std::cos(39 * 3.14 / 180) * 0.9) - 55,
                               std::cos(39 * 3.14 / 180) * 0.9},
                          Case{-30, -std::sin(30 * 3.14 / 180) * w * 3, -50 * (1 - 2 * std::cos(39 * 3.14 / 180) * 0.9) - 55,
                               std::cos(39 * 3.14 / 180) * 0.9}}) {
        const auto pose = CompCardslider2::arcPose(c.angle, w);
        EXPECT_NEAR(pose.x, c.x, 1e-9) << c.angle;
        EXPECT_NEAR(pose.y, c.y, 1e-9) << c.angle;
        EXPECT_NEAR(pose.scale, c.scale, 1e-9) << c.angle;
    }
    EXPECT_DOUBLE_EQ(CompCardslider2::arcPose(0, w, 12).x, 12) << "the gap shifts sideways only";
    // Both results fit 20 degrees from card to card and one degree for ten points of offset: card
    // 3 at -200 stands at (3 - 1) * 20 - 20 = 20.
    EXPECT_DOUBLE_EQ(CompCardslider2::angleOf(1, 100), 10);
    EXPECT_DOUBLE_EQ(CompCardslider2::angleOf(3, -200), 20);
    // The limit itself still counts as on the arc, on both sides; a hundredth of a degree more
    // does not.
    for (const auto& [angle, shown] : {std::pair{-100.0, true}, {100.0, true}, {-100.01, false}, {100.01, false}, {0.0, true}})
        EXPECT_EQ(CompCardslider2::isOnArc(angle), shown) << angle;
}

TEST(CardsliderArcTest, InsertionIndexOfAPoint) {
    struct Case {
        double offset;
        std::vector<double> xs;
        double x;
        std::optional<int> index;
    };
    // The result is the number of cards that stay in front of the new one. A point at -50 lies
    // between cards 1 and 2 and gives 1; a point at 100 still belongs to the pair (0, 100) and
    // gives 2, while only a point beyond the last card gives 3.
    const std::vector<double> three{-100, 0, 100};
    for (const Case& c : {
             Case{0, {}, 5, 0},
             Case{0, three, -150, 0},
             Case{0, three, 150, 3},
             Case{0, three, -50, 1},
             Case{0, three, 0, 1},  // both ends count: the first pair wins
             Case{0, three, 50, 2},
             Case{0, three, 100, 2},
             // Far along the arc: card 1 lies before the window, so the left end finds none.
             Case{-3000, std::vector<double>(20, 0.0), -10, std::nullopt},
             // Far along: the last card is beyond the window's end, so the right end finds none.
             Case{-100, std::vector<double>(20, 0.0), 10, std::nullopt},
         }) {
        EXPECT_EQ(CompCardslider2::insertionIndex(c.offset, c.xs, c.x), c.index) << c.offset << " " << c.x;
    }
    // At offset 0 the window spans 13 places and starts below card 1, so its ends are not card
    // numbers as such and have to be checked against the cards there are.
    const auto window = CompCardslider2::searchWindow(0);
    EXPECT_EQ(window.first, -6);
    EXPECT_EQ(window.last, 6);
}

TEST(CardsliderGestureTest, AMovementDecidesOnce) {
    struct Case {
        double dx, dy;
        bool card, dnd;
        Gesture gesture;
    };
    // A sideways movement must exceed 20 points and a vertical one 10; exactly 20 or 10 decides
    // nothing. Sideways is tested first, so (-21, 30) scrolls although its vertical part is the
    // larger. A drag also needs drag and drop switched on, and a touch that hit no card starts
    // neither.
    for (const Case& c : {Case{21, 0, true, true, Gesture::scroll}, Case{-21, 30, true, true, Gesture::scroll},
                          Case{20, 0, true, true, Gesture::none}, Case{0, 11, true, true, Gesture::drag},
                          Case{15, -11, true, true, Gesture::drag}, Case{0, 10, true, true, Gesture::none},
                          Case{0, 11, true, false, Gesture::none}, Case{40, 40, false, true, Gesture::none}})
        EXPECT_EQ(CompCardslider2::decideGesture(c.dx, c.dy, c.card, c.dnd), c.gesture) << c.dx << " " << c.dy;
}

TEST(CardsliderGestureTest, VelocityStaysFiniteAndClamped) {
    EXPECT_DOUBLE_EQ(CompCardslider2::nextVelocity(1, 10, 0), 1) << "equal time stamps leave the velocity";
    EXPECT_DOUBLE_EQ(CompCardslider2::nextVelocity(1, 10, -5), 1);
    // A velocity that is not finite is replaced by 0 whether or not time has passed, so one bad
    // value cannot live on in later samples.
    EXPECT_DOUBLE_EQ(CompCardslider2::nextVelocity(std::numeric_limits<double>::quiet_NaN(), 10, 0), 0);
    EXPECT_DOUBLE_EQ(CompCardslider2::nextVelocity(std::numeric_limits<double>::infinity(), 0, 16), 0);
    // 1000 points in 1 ms would be a speed of 1000; the clamp cuts it to the limit and keeps the
    // sign.
    EXPECT_DOUBLE_EQ(CompCardslider2::nextVelocity(0, 1000, 1), CompCardslider2::maxVelocity);
    EXPECT_DOUBLE_EQ(CompCardslider2::nextVelocity(0, -1000, 1), -CompCardslider2::maxVelocity);
    EXPECT_DOUBLE_EQ(CompCardslider2::nextVelocity(1, 10, 20), 0.6 + 0.4);
}

// --- the slider on the virtual clock ---

class CardsliderTest : public CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        manager = ui::common::DragNDrop::getInstance();
        // The drag manager is entered before the slider exists, so it is already running when the
        // first touch may pull out a card.
        manager->enter();
        slider = CompCardslider2::create({.parent = stage(), .layout = "deckModification.cardSlider"});
        // A fatal failure here keeps the test body from running, so the tests may use the slider
        // without checking it again.
        ASSERT_TRUE(slider);
    }

    // Cards are numbered from 1, as the slider's own indices are. The ids follow the same numbers,
    // so a record tells where its card was added.
    void fill(int count) {
        for (int i = 1; i <= count; ++i) {
            const auto card = widget();
            card->update(record({{"id", support::numbered("c", i)}, {"cid", support::numbered("c", i)}}));
            slider->addCard(card);
        }
    }
    // Distance of the front card from the middle, where x is 0. Without a front card it also gives
    // 0, so the front index is the value that tells the two cases apart.
    double frontX() const {
        const auto front = slider->getFrontIndex();
        return front ? cardView(*front)->x : 0;
    }
    platform::display::ObjectPtr cardView(int i) const { return slider->getCard(i)->getViewObject(); }
    // Touches are given in content coordinates, so the card's own origin is converted first.
    platform::display::Point cardPoint(int i) const { return cardView(i)->localToContent({0, 0}); }

    static void touch(TouchPhase phase, double x, double y) { platform::input::Input::getInstance().touch(1, phase, x, y); }

    ui::common::DragNDropPtr manager;
    std::shared_ptr<CompCardslider2> slider;
};

TEST_F(CardsliderTest, AnEnteredSliderRunsToCardTwoByItself) {
    fill(8);
    slider->enter();
    EXPECT_DOUBLE_EQ(slider->getOffset(), CompCardslider2::enteredOffset);
    // Entering alone sets the snap target; no touch is needed to start the run.
    EXPECT_EQ(slider->getSnapTarget(), 2);
    advance(6000);
    EXPECT_EQ(slider->getFrontIndex(), 2);
    EXPECT_FALSE(slider->getSnapTarget());
    EXPECT_NEAR(frontX(), 0, restSpread);
    EXPECT_DOUBLE_EQ(slider->getVelocity(), 0);
    // Cards beyond 100° are hidden; the front card is the largest.
    EXPECT_TRUE(cardView(1)->isVisible);
    // Card 6 is four places from the front card, about 80 degrees, and card 8 six places, about
    // 120. Card 7 would stand close to the limit of 100 and is not checked.
    EXPECT_TRUE(cardView(6)->isVisible);
    EXPECT_FALSE(cardView(8)->isVisible) << "card 8 stands beyond the arc's end";
}

TEST_F(CardsliderTest, AFlingGlidesAndThenSnapsACardToTheMiddle) {
    fill(12);
    slider->enter();
    advance(6000);
    const auto start = cardPoint(2);
    touch(TouchPhase::began, start.x, start.y);
    // Four moves of 25 points, 16 ms apart, make a speed of about 1.56 points per ms to the left.
    // The first move already exceeds the 20 points that decide for scrolling.
    for (int step = 1; step <= 4; ++step) {
        advance(16);
        touch(TouchPhase::moved, start.x - 25 * step, start.y);
    }
    touch(TouchPhase::ended, start.x - 100, start.y);
    EXPECT_LT(slider->getVelocity(), -1) << "a quick swipe keeps its speed";
    advance(200);
    // The speed outlives the finger: the slider still glides here and only comes to rest during
    // the long wait below.
    EXPECT_NE(slider->getVelocity(), 0);
    advance(8000);
    EXPECT_DOUBLE_EQ(slider->getVelocity(), 0);
    EXPECT_GT(*slider->getFrontIndex(), 2);
    EXPECT_NEAR(frontX(), 0, restSpread);
}

TEST_F(CardsliderTest, AFingerThatRestsBeforeLiftingDoesNotFling) {
    fill(12);
    slider->enter();
    advance(6000);
    const auto start = cardPoint(2);
    touch(TouchPhase::began, start.x, start.y);
    for (int step = 1; step <= 4; ++step) {
        advance(16);
        touch(TouchPhase::moved, start.x - 25 * step, start.y);
    }
    // The same swipe as in a fling, but the finger now stays still for longer than
    // restBeforeLiftMs. Lifting it must then drop the speed gathered before.
    advance(CompCardslider2::restBeforeLiftMs + 20);
    touch(TouchPhase::ended, start.x - 100, start.y);
    EXPECT_DOUBLE_EQ(slider->getVelocity(), 0);
}

TEST_F(CardsliderTest, SamplesWithEqualTimesKeepTheVelocityFinite) {
    fill(6);
    slider->enter();
    advance(6000);
    const auto start = cardPoint(2);
    touch(TouchPhase::began, start.x, start.y);
    // The clock does not move between these touches, so the samples are 0 ms apart and a plain
    // division of distance by time would give no finite speed.
    touch(TouchPhase::moved, start.x - 30, start.y);
    touch(TouchPhase::moved, start.x - 60, start.y);
    EXPECT_TRUE(std::isfinite(slider->getVelocity()));
    EXPECT_TRUE(std::isfinite(slider->getOffset()));
    touch(TouchPhase::ended, start.x - 60, start.y);
    advance(6000);
    EXPECT_TRUE(std::isfinite(slider->getOffset()));
    EXPECT_NEAR(frontX(), 0, restSpread);
}

TEST_F(CardsliderTest, ATouchCancelsTheFastRunToTheEnd) {
    fill(12);
    slider->enter();
    advance(6000);
    slider->snapToEndFast();
    advance(300);
    const auto moving = slider->getOffset();
    const auto at = cardPoint(*slider->getFrontIndex());
    touch(TouchPhase::began, at.x, at.y);
    // Touching down is enough to drop the target; the finger has neither moved nor lifted yet.
    EXPECT_FALSE(slider->getSnapTarget());
    touch(TouchPhase::ended, at.x, at.y);
    advance(8000);
    EXPECT_LT(*slider->getFrontIndex(), 12) << "stopped near where it was at " << moving;

    slider->snapToEndFast();
    advance(20000);
    EXPECT_EQ(slider->getFrontIndex(), 12) << "untouched, the run reaches the last card";
}

TEST_F(CardsliderTest, TheEndOfATouchThatPulledACardOutLeavesTheRunItsDropStarted) {
    fill(12);
    slider->enter();
    advance(6000);
    const auto at = cardPoint(*slider->getFrontIndex());
    touch(TouchPhase::began, at.x, at.y);
    // 11 points upwards is just over the 10 that turn a touch on a card into a drag.
    touch(TouchPhase::moved, at.x, at.y - 11);
    ASSERT_TRUE(manager->isDragNDropActive());
    advance(50);
    touch(TouchPhase::moved, at.x, at.y - 150);
    // What a training slot does when the card lands in it.
    slider->snapToEndFast();
    const auto last = slider->getSnapTarget();
    // Pulling a card out takes it from the count at once, so the 12 cards are 11 now and the run
    // must aim at the new last one.
    ASSERT_EQ(last, 11) << "the last card while the pulled one is away";
    touch(TouchPhase::ended, at.x, at.y - 150);
    // Lifting the finger ends a drag here, not a scroll, so it must not choose a new snap target
    // over the run already started.
    EXPECT_EQ(slider->getSnapTarget(), last);
    advance(20000);
    EXPECT_EQ(slider->getFrontIndex(), last);
}

TEST_F(CardsliderTest, AVerticalPullDragsACardOutAndADropBackInsertsIt) {
    fill(5);
    slider->enter();
    advance(6000);
    qvlib::EventListener listener;
    int dropped = 0;
    Value heard;
    listener.setHandler("cardDroppedHandler", [&](qvlib::EventDispatcher&, const Value& data) {
        ++dropped;
        heard = data;
    });
    listener.subscribeTo(*slider, "cardDropped");
    // Taken before the pull, because index 2 belongs to another card as soon as this one has left
    // the slider.
    const game::CardPtr pulled = slider->getCard(2)->getCardData();
    ASSERT_TRUE(pulled);
    const auto at = cardPoint(2);
    touch(TouchPhase::began, at.x, at.y);
    touch(TouchPhase::moved, at.x, at.y - 11);
    ASSERT_TRUE(manager->isDragNDropActive());
    EXPECT_EQ(slider->getNumberOfCards(), 4u);
    advance(50);
    // Back to 5 points above the start, which is over the slider again, so the release counts as a
    // drop on it.
    touch(TouchPhase::moved, at.x, at.y - 5);
    advance(50);
    touch(TouchPhase::ended, at.x, at.y - 5);
    EXPECT_FALSE(manager->isDragNDropActive());
    EXPECT_EQ(slider->getNumberOfCards(), 5u);
    EXPECT_EQ(dropped, 1) << "the slider takes its own card back as a drop";
    EXPECT_EQ(heard["card"], *pulled) << "the dropped card rides along";
}

TEST_F(CardsliderTest, WithoutDragAndDropAPullScrollsNothingOut) {
    fill(5);
    slider->enter();
    advance(6000);
    slider->disableDragAndDrop();
    const auto at = cardPoint(2);
    touch(TouchPhase::began, at.x, at.y);
    // 30 points would be ample for a drag, and with no sideways part the touch does not scroll
    // either.
    touch(TouchPhase::moved, at.x, at.y - 30);
    EXPECT_FALSE(manager->isDragNDropActive());
    touch(TouchPhase::ended, at.x, at.y - 30);
    EXPECT_EQ(slider->getNumberOfCards(), 5u);
}

// A slider made without drag and drop is no drop target until drag and drop is switched on.
TEST_F(CardsliderTest, ASliderMadeWithoutDragAndDropTakesNoDrops) {
    fill(5);
    slider->enter();
    const auto target = CompCardslider2::create({.parent = stage(), .layout = "deckModification.cardSlider", .nodnd = true});
    ASSERT_TRUE(target);
    target->getViewObject()->y += 200;  // below the first slider
    target->enter();
    advance(6000);
    const auto pullAndDrop = [&] {
        // Read anew on each call, since the card in place 2 may have changed or moved after the
        // previous drop.
        const auto at = cardPoint(2);
        touch(TouchPhase::began, at.x, at.y);
        touch(TouchPhase::moved, at.x, at.y - 11);
        ASSERT_TRUE(manager->isDragNDropActive());
        // The finger goes down in steps of 20 points with time between them, passing from its own
        // slider to the one 200 points below rather than leaping there.
        for (double y = at.y; y <= at.y + 200; y += 20) {
            advance(50);
            touch(TouchPhase::moved, at.x, y);
        }
        advance(50);
        touch(TouchPhase::ended, at.x, at.y + 200);
        advance(1000);
    };
    pullAndDrop();
    EXPECT_EQ(target->getNumberOfCards(), 0u);
    EXPECT_EQ(slider->getNumberOfCards(), 5u) << "the card goes back to its own slider";
    // Switching the option on later must make the same slider a drop target; the same gesture now
    // moves a card from one slider to the other.
    target->update({.nodnd = false});
    pullAndDrop();
    EXPECT_EQ(target->getNumberOfCards(), 1u);
    EXPECT_EQ(slider->getNumberOfCards(), 4u);
}

// On the real clock frames come a little early or late. A slider at rest must then hold its
// cards exactly where they are, or every frame shows a change and is drawn anew.
TEST_F(CardsliderTest, ASliderAtRestHoldsItsCardsStillWhateverTheFrameTimes) {
    fill(8);
    slider->enter();
    auto& runtime = platform::runtime::Runtime::getInstance();
    // Frame times spread over 15 to 18.3 ms, none twice.
    int next = 0;
    const auto frames = [&](int count) {
        // The step is 15 ms plus a remainder times 0.0033: 15 ms first, then 15 + 919 * 0.0033,
        // about 18.03 ms. 7919 and 1000 share no factor, so the remainders repeat only after 1000
        // frames. `next` lives outside the lambda so that later calls carry on the sequence.
        for (int i = 0; i < count; ++i, ++next) runtime.pump(runtime.getTimer() + 15 + (next * 7919 % 1000) * 0.0033);
    };
    frames(600);
    ASSERT_DOUBLE_EQ(slider->getVelocity(), 0);
    const auto poses = [&] {
        std::vector<std::array<double, 4>> all;
        for (int i = 1; i <= 8; ++i) {
            const auto view = cardView(i);
            all.push_back({view->x, view->y, view->xScale, view->yScale});
        }
        return all;
    };
    const auto rested = poses();
    // A frame that calls a listener counts once; the cards' own timers count too, but fewer.
    const auto callbacks = platform::runtime::callbacksRun();
    constexpr int restFrames = 600;
    frames(restFrames);
    // Compared exactly, without a tolerance: even a tiny drift would count as a change.
    EXPECT_EQ(poses(), rested);
    // A slider still listening would add at least one callback a frame, so 600 frames would bring
    // the difference to 600 or more.
    EXPECT_LT(platform::runtime::callbacksRun() - callbacks, restFrames) << "a slider at rest listens to no frame";
    // Asked to, it moves again.
    slider->snapTo(5);
    frames(600);
    EXPECT_EQ(slider->getFrontIndex(), 5);
    EXPECT_NEAR(frontX(), 0, restSpread);
}

TEST_F(CardsliderTest, BlendingOutAnEmptySliderCallsBackAtOnce) {
    int calls = 0;
    slider->blendCardsOut([&calls] { ++calls; });
    // No clock step comes before this check, so with no cards to fade the callback has to run
    // inside the call itself.
    EXPECT_EQ(calls, 1);
    fill(3);
    slider->enter();
    slider->blendCardsOut([&calls] { ++calls; });
    advance(CompCardslider2::blendOutMs / 2);
    // Still the one call from the empty slider: the second callback must wait while the fades are
    // half done.
    EXPECT_EQ(calls, 1);
    advance(CompCardslider2::blendOutMs);
    EXPECT_EQ(calls, 2) << "once, after the last fade";
}

TEST_F(CardsliderTest, DestroyedCardsLeaveAtOnceAndTheirWidgetsGoWithinAFewFrames) {
    for (const int count : {3, 50}) {
        fill(count);
        // The views are held here so that their parents can still be read after the slider has let
        // the cards go.
        std::vector<platform::display::ObjectPtr> views;
        for (int i = 1; i <= count; ++i) views.push_back(cardView(i));
        slider->destroyAllCards();
        EXPECT_EQ(slider->getNumberOfCards(), 0u) << count << " cards";
        const auto removed = [&views] {
            return std::count_if(views.begin(), views.end(), [](const auto& view) { return view->parent() == nullptr; });
        };
        // A view that still waits for its removal must already be hidden, so nothing of the old
        // cards is seen in the meantime.
        for (const auto& view : views) EXPECT_TRUE(view->parent() == nullptr || !view->isVisible) << count << " cards";
        if (count <= 16) EXPECT_EQ(removed(), count) << "a few cards go at once";
        else EXPECT_LT(removed(), count) << "many cards are not all removed in one frame";
        // One frame for each card is the longest the removal may take.
        advance(count * platform::runtime::Runtime::frameMs);
        EXPECT_EQ(removed(), count) << count << " cards";
    }
}

// --- cards given as records ---

class CardsliderRecordsTest : public CardsliderTest {
protected:
    void fillRecords(int count) {
        // The maker is set before the first record is added. Each call to `build` raises `built`,
        // so the tests can tell new widgets from reused ones.
        slider->setCardMaker({.build = [this](const game::CardPtr& card) {
                                  ++built;
                                  const auto made = widget();
                                  made->update(card);
                                  return made;
                              },
                              .kind = nullptr});
        for (int i = 1; i <= count; ++i) slider->addCardRecord(record({{"id", support::numbered("c", i)}}));
    }
    // The cards that show, as (number, id of the record shown), left to right.
    std::vector<std::pair<int, std::string>> shown() const {
        std::vector<std::pair<int, std::string>> cards;
        for (int i = 1; i <= static_cast<int>(slider->getNumberOfCards()); ++i) {
            // A record away from the arc has no widget and gives null here, so it has to be passed
            // over before its view is read.
            const auto card = slider->getCard(i);
            if (card && card->getViewObject()->isVisible) cards.emplace_back(i, card->getCardData()->value("id", ""));
        }
        return cards;
    }
    static void expectInOrder(const std::vector<std::pair<int, std::string>>& cards) {
        ASSERT_FALSE(cards.empty());
        for (std::size_t k = 0; k < cards.size(); ++k) {
            // A reused widget that still showed its former record would fail here: the place 40
            // must show the id made from 40.
            EXPECT_EQ(cards[k].second, support::numbered("c", cards[k].first)) << "card " << cards[k].first;
            if (k > 0) {
                EXPECT_EQ(cards[k].first, cards[k - 1].first + 1) << "no gap on the arc";
            }
        }
    }
    int built = 0;
};

TEST_F(CardsliderRecordsTest, OnlyCardsNearTheArcGetWidgetsAndTheyAreReusedWhileScrolling) {
    fillRecords(500);
    slider->enter();
    advance(6000);
    const auto window = CompCardslider2::searchWindow(slider->getOffset());
    // Both ends of the window count, hence the + 1, and keptBeyondArc is added on either side. At
    // offset 0 the window alone gives 6 - (-6) + 1 = 13 places.
    const auto bound = static_cast<std::size_t>(window.last - window.first + 1 + 2 * CompCardslider2::keptBeyondArc);
    EXPECT_LE(slider->getNumberOfBuiltCards(), bound);
    EXPECT_EQ(slider->getFrontIndex(), 2);
    EXPECT_FALSE(slider->getCard(100)) << "a card far off the arc has no widget";
    expectInOrder(shown());

    // A run along the collection, a jump far into it and a run back hand the widgets on rather
    // than building new ones.
    const auto arrive = [&](int target) {
        for (int frame = 0; frame < 3000 && slider->getFrontIndex() != target; ++frame) {
            advance(platform::runtime::Runtime::frameMs);
            // Checked on every frame, not only on arrival, so that widgets piling up during a run
            // are noticed; one above the resting bound is allowed on the way.
            ASSERT_LE(slider->getNumberOfBuiltCards(), bound + 1) << "on the way to " << target;
        }
        advance(3000);
        EXPECT_EQ(slider->getFrontIndex(), target);
        const auto cards = shown();
        expectInOrder(cards);
        EXPECT_TRUE(std::any_of(cards.begin(), cards.end(), [target](const auto& card) { return card.first == target; }));
    };
    slider->snapTo(40);
    arrive(40);
    slider->selectCard(400);
    slider->snapTo(400);
    arrive(400);
    slider->snapTo(385);
    arrive(385);
    // `built` counts over the whole test, so the three runs together may not need more widgets
    // than one stretch of the arc, although there are 500 records.
    EXPECT_LE(static_cast<std::size_t>(built), bound + 1) << "widgets are reused, not built anew";
}

TEST_F(CardsliderRecordsTest, WidgetsAreBuiltAFewAFrameFromTheMiddleOut) {
    fillRecords(40);
    slider->setOffset(0);
    slider->enter();
    // Entering moves the offset to enteredOffset, so it is set back to 0, where card 1 stands in
    // the middle.
    slider->setOffset(0);
    advance(platform::runtime::Runtime::frameMs);
    // The first frame must use its allowance in full and not exceed it; the remaining widgets
    // follow in the later frames.
    EXPECT_EQ(built, CompCardslider2::cardsBuiltAFrame);
    EXPECT_TRUE(slider->getCard(1)) << "the card in the middle comes first";
    advance(20 * platform::runtime::Runtime::frameMs);
    EXPECT_GT(built, CompCardslider2::cardsBuiltAFrame);
}

TEST_F(CardsliderRecordsTest, DestroyingRemovesOnlyTheWidgetsBuilt) {
    fillRecords(2000);
    slider->enter();
    advance(3000);
    const auto held = slider->getNumberOfBuiltCards();
    ASSERT_GT(held, 0u);
    const auto layer = slider->getCardLayer();
    // The layer's children are compared with the widgets built, not with the 2000 records.
    EXPECT_EQ(layer->numChildren(), held) << "the layer holds no widget for cards far away";
    slider->destroyAllCards();
    EXPECT_EQ(slider->getNumberOfCards(), 0u);
    EXPECT_EQ(slider->getNumberOfBuiltCards(), 0u);
    // The count taken before the destruction sets the wait, since the slider itself reports 0 by
    // now while widgets may still be in the layer.
    advance(held * platform::runtime::Runtime::frameMs);
    EXPECT_EQ(layer->numChildren(), 0u);
}

}  // namespace

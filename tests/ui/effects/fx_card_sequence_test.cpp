/*
 * Drives the enhance and evolve card effects on a stepped clock and checks what their host sees:
 * events, taps, the cards' whereabouts and the HUD lock. The fixture writes game events, button
 * presses and the effects' done events into one list, so a test can check order as well as number.
 * Both effects play part one, wait for a tap and play part two, and the tests step by lengths read
 * from the animation documents. The closing tests feed input that cannot play and expect the
 * reason in the log.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/gameevents.h"
#include "game/hudmanager.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "qvlib/valuefields.h"
#include "support/audio.h"
#include "support/log_recorder.h"
#include "ui/common/screenhelper.h"
#include "ui/components/anim_document.h"
#include "ui/effects/card_effect_fixture.h"
#include "ui/effects/effect_support.h"
#include "ui/effects/fx_enhance2.h"
#include "ui/effects/fx_evolve2.h"
#include "util/util.h"

namespace ui::effects {
namespace {

using effect_tests::animationLength;
using components::CompCardV3;

// A deck screen with cards in a group of their own, and the game and UI events the effects fire.
class CardSequenceTest : public effect_tests::EffectTest {
public:
    void SetUp() override {
        EffectTest::SetUp();
        // The offset makes deck and stage coordinates differ: a card at (60, 80) in the deck
        // stands at (100, 180) on the stage. A card given back with stage coordinates would fail
        // the check of its home position.
        deck_ = platform::display::Group::create(stage().get());
        deck_->x = 40;
        deck_->y = 100;
        gameListener_ = game::GameEvents::makeListener([this](const std::string& name) { fired_.push_back(name); });
        game::GameEvents::getInstance().addListener(gameListener_);
        uiListener_ = pellux::widgets::UiEvents::makeListener([this](const pellux::widgets::UiEvent& event) {
            // Other UI event types are dropped. The prefix keeps a press apart from a game event
            // in the shared list.
            if (event.type == "pressed")
                fired_.push_back("pressed " + qvlib::stringField(event.sourceRecord, "eventid"));
        });
        pellux::widgets::UiEvents::getInstance().addListener(uiListener_);
        listener_.setHandler("enhanceAnimDoneHandler", [this](qvlib::EventDispatcher&, const Value& data) {
            fired_.push_back(qvlib::stringField(data, "name"));
        });
        listener_.setHandler("evolveAnimDoneHandler", [this](qvlib::EventDispatcher&, const Value& data) {
            fired_.push_back(qvlib::stringField(data, "name"));
        });
    }
    // The lambdas of the case table get the fixture by reference and reach the base fixture's
    // record and stage through these two.
    static game::CardPtr sample() { return record(); }
    static platform::display::GroupPtr root() { return stage(); }
    std::shared_ptr<CompCardV3> deckCard(double x, double y, int level = 1) {
        const auto card = CompCardV3::create({{"stats", true}}, deck_);
        card->update(record({{"level", level}}));
        card->getViewObject()->x = x;
        card->getViewObject()->y = y;
        return card;
    }
    // Runs the HUD's two bars so that its locks count.
    static void makeHud() {
        auto& hud = game::HudManager::getInstance();
        hud.addHudElement("statusBar", platform::display::Group::create());
        hud.addHudElement("menu", platform::display::Group::create());
    }
    // The listener is attached before start, so an event fired by start itself would land in the
    // list too; the test with unplayable input relies on this to show that the done event comes
    // later. Without a parent the effect goes on the stage.
    std::shared_ptr<FxEnhance2> startEnhance(FxEnhance2::StartOptions options,
                                             platform::display::GroupPtr parent = nullptr) {
        const auto effect = FxEnhance2::create({.parent = parent ? parent : stage()});
        effect->addEventListener(FxEnhance2::doneEvent, listener_);
        effect->enter();
        effect->start(std::move(options));
        return effect;
    }
    // Compares the count of taps that reached the layer below before and after one tap. The tap is
    // input to the effect as well: it can skip part one or start part two, so a call may move the
    // sequence on.
    bool tapPasses() {
        const int before = tapsBelow();
        tap();
        return tapsBelow() > before;
    }

    platform::display::GroupPtr deck_;
    std::vector<std::string> fired_;
    game::GameEventListener gameListener_;
    pellux::widgets::UiEventListener uiListener_;
    qvlib::EventListener listener_;
    // Taken from the documents, so the tests keep to the right moments when an animation's length
    // changes. They are read while the fixture is constructed, before SetUp runs.
    const double enhanceOne_ = animationLength("enhance_part1.json");
    const double enhanceTwo_ = animationLength("enhance_part2.json");
    const double evolveOne_ = animationLength("evolve_part1.json");
    const double evolveTwo_ = animationLength("evolve_part2.json");
};

// Both passes meet the same expectations after part one, however it ended. The game event fires as
// soon as part one is over, the next tap starts part two, and the done event comes at its end. The
// callback waits longer, until the host removes the view.
TEST_F(CardSequenceTest, EnhanceShowsTheNewValuesAfterPartOneOrASkipAndEndsWithTheCardAtHome) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "played out");
        fired_.clear();
        makeHud();
        const auto card = deckCard(60, 80);
        const auto view = card->getViewObject();
        // Read before start moves the card out of the deck; these are the values it has to come
        // back to.
        const double x = view->x, y = view->y, scale = view->xScale;
        const std::vector<std::shared_ptr<CompCardV3>> sacrifices = {deckCard(20, 200), deckCard(80, 200),
                                                                     deckCard(140, 200)};
        const auto newData = record({{"level", 4}, {"attack", 30}});
        int callbacks = 0;
        const auto effect = startEnhance({card, sacrifices, newData, 2, [&callbacks] { ++callbacks; }});
        EXPECT_TRUE(game::HudManager::getInstance().isLocked());
        EXPECT_NE(view->parent(), deck_.get());
        // Half way through, a tap ends part one at once. In the other pass the event must be
        // absent one millisecond before the full length and present at it.
        if (skip) {
            advance(enhanceOne_ / 2);
            EXPECT_FALSE(tapPasses());
        } else {
            advance(enhanceOne_ - 1);
            EXPECT_TRUE(fired_.empty());
            advance(1);
        }
        EXPECT_EQ(fired_, (std::vector<std::string>{"game.card_enhanced"}));  // before the player taps
        EXPECT_EQ(card->getCardData(), newData);
        EXPECT_TRUE(card->getDecoration("largeDecoration"));  // the "LEVEL UP" banner
        const auto played = support::playedEffects();
        EXPECT_EQ(std::count(played.begin(), played.end(), "card_enhancenew_skip2"), skip ? 1 : 0);
        EXPECT_FALSE(tapPasses());  // continue
        const std::string pressed = std::string("pressed ") + FxEnhance2::closedEventId;
        // A count tolerates other entries around the press, but not a second press.
        EXPECT_EQ(std::count(fired_.begin(), fired_.end(), pressed), 1);  // as if a button with that id was pressed
        for (const auto& sacrifice : sacrifices) EXPECT_TRUE(sacrifice->getViewObject()->_quorvel_object_removed());
        advance(enhanceTwo_ / 2);
        EXPECT_FALSE(tapPasses());  // swallowed while part two plays
        // The two halves add up to the length of part two, so the done event has to be the newest
        // entry now.
        advance(enhanceTwo_ / 2);
        EXPECT_EQ(fired_.back(), FxEnhance2::doneEvent);
        // Still one: part two must not announce the enhancement again.
        EXPECT_EQ(std::count(fired_.begin(), fired_.end(), "game.card_enhanced"), 1);
        EXPECT_EQ(view->parent(), deck_.get());
        EXPECT_NEAR(view->x, x, 1e-9);
        EXPECT_NEAR(view->y, y, 1e-9);
        EXPECT_NEAR(view->xScale, scale, 1e-9);
        // The effect's view is still on the stage here, yet taps reach the screen again.
        EXPECT_TRUE(tapPasses());  // the catcher is off
        advance(600);
        EXPECT_FALSE(card->getDecoration("largeDecoration"));  // the banner faded and went
        EXPECT_EQ(callbacks, 0);
        effect->getViewObject()->removeSelf();  // the host closes: exit
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(game::HudManager::getInstance().isLocked());
        // The played-out pass expects no skip sound after the skipped pass counted one, so it
        // needs a fresh record of sounds.
        support::startAudioEngine();
    }
}

// The tap comes at half of part one, so the game event cannot stem from the animation ending by
// itself. The unchanged count below and the single event together show that the tap was both
// swallowed and acted on.
TEST_F(CardSequenceTest, TheEnhanceTakesATapAnywhereOnTheScreen) {
    // On the stage or in an overlay's view placed like every screen's; the catcher covers the screen.
    const std::pair<double, double> points[] = {{4, 4}, {316, 4}, {4, 476}, {316, 476}, {160, 240}};
    // Two parents times five points give ten runs. The points lie 4 units inside each corner of a
    // 320 by 480 area and at its centre.
    for (const bool inOverlay : {false, true}) {
        for (const auto& [x, y] : points) {
            SCOPED_TRACE(std::string(inOverlay ? "in an overlay " : "on the stage ") + std::to_string(x) + ", " +
                         std::to_string(y));
            fired_.clear();
            makeHud();
            const auto overlayView = platform::display::Group::create(stage().get());
            ui::common::screenhelper::placeAt(*overlayView, "default.center");
            const auto effect = startEnhance({deckCard(60, 80), {deckCard(20, 200)}, record({{"level", 2}}), 1, [] {}},
                                             inOverlay ? overlayView : nullptr);
            advance(enhanceOne_ / 2);
            const int before = tapsBelow();
            tap(x, y);
            EXPECT_EQ(tapsBelow(), before);
            EXPECT_EQ(fired_, (std::vector<std::string>{"game.card_enhanced"}));  // the tap skipped part one
            // After the skip the effect waits for another tap with its catcher on, so it has to go
            // before the next run taps.
            effect->getViewObject()->removeSelf();
            overlayView->removeSelf();
            support::startAudioEngine();
        }
    }
}

// An early exit still owes the host its callback, the unlocked HUD and the card, but neither the
// game event nor the done event.
TEST_F(CardSequenceTest, ExitingTheEnhanceBeforeTheEndUnlocksTheHudAndCallsBackWithoutTheDoneEvent) {
    makeHud();
    const auto card = deckCard(60, 80);
    int callbacks = 0;
    const auto effect =
        startEnhance({card, {deckCard(20, 200)}, record({{"level", 2}}), 0, [&callbacks] { ++callbacks; }});
    advance(enhanceOne_ / 2);
    effect->exit();
    // The second call must change nothing: the callback count stays at one.
    effect->exit();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(game::HudManager::getInstance().isLocked());
    EXPECT_EQ(card->getViewObject()->parent(), deck_.get());  // given back
    EXPECT_FALSE(card->getDecoration("largeDecoration"));  // no levels, no banner
    advance(10000);
    EXPECT_TRUE(fired_.empty());
    EXPECT_TRUE(tapPasses());
}

// Part one ends in a wait: the fused cards exist until the tap, which removes both and starts part
// two. The result card, hidden by the host, is shown by start and removed by the end; unlike an
// enhanced card it is not given back.
TEST_F(CardSequenceTest, EvolveRemovesTheFusedCardsAtTheTapAndTheResultCardAtTheEnd) {
    const auto first = deckCard(60, 80, 5), second = deckCard(160, 80, 5);
    const auto result = CompCardV3::create({{"stats", true}, {"largeDecoration", true}, {"txt", "FUSED"}}, deck_);
    result->update(record({{"level", 1}, {"attack", 40}, {"evolutionLevel", "ES2"}}));
    result->getViewObject()->isVisible = false;
    const auto effect = FxEvolve2::create({.parent = stage()});
    effect->addEventListener(FxEvolve2::doneEvent, listener_);
    effect->start({first, second, result});
    EXPECT_TRUE(result->getViewObject()->isVisible);
    advance(evolveOne_);
    EXPECT_FALSE(first->getViewObject()->_quorvel_object_removed());
    EXPECT_FALSE(tapPasses());
    EXPECT_TRUE(first->getViewObject()->_quorvel_object_removed());
    EXPECT_TRUE(second->getViewObject()->_quorvel_object_removed());
    // Measured from the tap: nothing one millisecond before the end of part two, the done event on
    // the last.
    advance(evolveTwo_ - 1);
    EXPECT_TRUE(fired_.empty());
    advance(1);
    EXPECT_EQ(fired_, (std::vector<std::string>{FxEvolve2::doneEvent}));  // no game event, no press
    EXPECT_TRUE(result->getViewObject()->_quorvel_object_removed());
}

// The done event waits for the next advance, even one of 0 ms, so the host hears it after start
// has returned.
TEST_F(CardSequenceTest, InputThatCannotPlayIsLoggedAndTheSequenceSkipsToItsDoneEvent) {
    struct Case {
        const char* name;
        std::function<void(CardSequenceTest&)> run;
        const char* done;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"enhance without a card",
         [](CardSequenceTest& t) { t.startEnhance({nullptr, {}, t.sample(), 0, nullptr}); }, FxEnhance2::doneEvent,
         "no card to enhance"},
        {"enhance without the new record",
         [](CardSequenceTest& t) { t.startEnhance({t.deckCard(60, 80), {}, nullptr, 0, nullptr}); },
         FxEnhance2::doneEvent, "no new record"},
        {"evolve without a result card",
         [](CardSequenceTest& t) {
             // The local pointer ends with the lambda, yet the done event is expected afterwards,
             // so the effect must live on without its caller holding it.
             const auto effect = FxEvolve2::create({.parent = t.root()});
             effect->addEventListener(FxEvolve2::doneEvent, t.listener_);
             effect->start({t.deckCard(60, 80), t.deckCard(160, 80), nullptr});
         },
         FxEvolve2::doneEvent, "a card of the fusion is missing"},
        {"evolve with a card without a record",
         [](CardSequenceTest& t) {
             const auto effect = FxEvolve2::create({.parent = t.root()});
             effect->addEventListener(FxEvolve2::doneEvent, t.listener_);
             // The first card gets no update call and so has no record, unlike the two from
             // deckCard.
             effect->start({CompCardV3::create({}, t.deck_), t.deckCard(160, 80), t.deckCard(100, 80)});
         },
         FxEvolve2::doneEvent, "has no record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fired_.clear();
        support::LogRecorder log;
        c.run(*this);
        EXPECT_TRUE(fired_.empty());
        advance(0);
        EXPECT_EQ(fired_, (std::vector<std::string>{c.done}));
        EXPECT_TRUE(log.has(c.logged));
        // No catcher may stay behind when nothing was played.
        EXPECT_TRUE(tapPasses());
    }
}

// The same document is refused for result2 and accepted for result, so the missing slot and not
// the file causes the refusal. A refused document comes back as null.
TEST_F(CardSequenceTest, ADocumentLackingASlotIsRefusedWithTheSlotNamed) {
    support::LogRecorder log;
    EXPECT_TRUE(effect_support::documentWith("fx_test", "assets/animations/cardshop2b.json", {"result2"}).is_null());
    EXPECT_TRUE(log.has("lacks the template result2"));
    EXPECT_TRUE(effect_support::documentWith("fx_test", "assets/animations/none.json", {}).is_null());
    EXPECT_TRUE(log.has("no playable animation document"));
    EXPECT_FALSE(effect_support::documentWith("fx_test", "assets/animations/cardshop2b.json", {"result"}).is_null());
}

}  // namespace
}  // namespace ui::effects

/*
 * Checks the CompCardV3 widget: the picture file it picks, its ids, taps, named decorations and
 * glows, setters that pass values to the stats strip, its drag side, the in-deck mark and fades.
 * Cards come from the fixture's widget() with options and are usually filled by update() with a
 * record, since the picture is built only once a record brings an image. Animated results are read
 * after advance(), and Heard collects the events a card sends.
 */
#include "ui/components/comp_card_v3.h"

#include <gtest/gtest.h>

#include "support/audio.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/components/comp_card_pieces_overlay.h"
#include "ui/components/comp_card_stats.h"
#include "ui/components/comp_card_symbol.h"
#include "ui/effects/fx_cardglow.h"

namespace card_widget_tests {
namespace {

using platform::display::TouchPhase;
using ui::components::CardDecoration;
using ui::components::CardParams;
using ui::components::CompCardStats;
using ui::components::CompCardV3;
using ui::effects::FxCardGlow;

// Counts the widget's display events by name.
class Heard : public qvlib::EventListener {
public:
    // Each event gets a handler named after it plus "Handler", so cardClicked runs
    // cardClickedHandler. The lambdas capture this, so a Heard must stay where it was built; the
    // captured name points to a string literal and stays valid.
    explicit Heard(CompCardV3& card) {
        for (const char* name : {"cardClicked", "cardDraged"}) {
            setHandler(std::string(name) + "Handler", [this, name](qvlib::EventDispatcher& sender, const Value& data) {
                events.push_back(name);
                senders.push_back(&sender);
                last = data;
            });
            subscribeTo(card, name);
        }
    }
    std::vector<std::string> events;
    // Kept only to compare identities: an event has to come from the card itself.
    std::vector<qvlib::EventDispatcher*> senders;
    // Holds the payload of the latest event and is overwritten by the next one.
    Value last;
};

TEST_F(CardWidgetTest, ThePictureFollowsTheTwoFlagsAndFillsTheCardImageExactly) {
    struct Case {
        bool highRes, known;
        const char* image;
        const char* shown;
    };
    // Without highRes the name gains _thumb, and for an unknown card it gains sw after that:
    // orc.png becomes orc_thumbsw.png. Both go in before the extension, so a query such as ?w=9
    // stays behind it, and the thumb adds &s=0,2 to that query.
    const Case cases[] = {
        {true, true, "cards/orc.png", "cards/orc.png"},
        {true, false, "cards/orc.png", "cards/orcsw.png"},
        {false, true, "cards/orc.png", "cards/orc_thumb.png"},
        {false, false, "cards/orc.png", "cards/orc_thumbsw.png"},
        {false, true, "cards/orc.png?w=9", "cards/orc_thumb.png?w=9&s=0,2"},
        {false, false, "cards/orc.png?w=9", "cards/orc_thumbsw.png?w=9&s=0,2"},
    };
    for (const Case& c : cases) {
        const auto card = widget({{"highRes", c.highRes}, {"cardKnown", c.known}});
        EXPECT_TRUE(card->hasPlaceholder());
        card->update(record({{"image", c.image}}));
        EXPECT_EQ(card->shownPicture(), c.shown) << c.image << " " << c.highRes << c.known;
        EXPECT_FALSE(card->hasPlaceholder());
        ASSERT_TRUE(card->getCard());
        // The card has the same 90 by 128 size whichever of the pictures it shows; the tolerance
        // only absorbs rounding.
        EXPECT_NEAR(card->getWidth(), 90, 1e-9);
        EXPECT_NEAR(card->getHeight(), 128, 1e-9);
        card->getViewObject()->removeSelf();
    }
}

TEST_F(CardWidgetTest, ARecordWithoutImageKeepsThePlaceholderAndHighResAppliesToTheNextPicture) {
    const auto card = widget();
    // The explicit null replaces the image that record() otherwise supplies, so neither a picture
    // nor a content area is built.
    card->update(record({{"image", nullptr}}));
    EXPECT_TRUE(card->hasPlaceholder());
    EXPECT_FALSE(card->getCard());
    EXPECT_FALSE(card->getContentArea());

    card->update(record());
    EXPECT_EQ(card->shownPicture(), "cards/orc_thumb.png");
    CardParams params;
    params.highRes = true;
    // New params only set the flag. The update with a record below, though its data is the same as
    // before, picks the file again and turns orc_thumb.png into orc.png.
    card->update(params);
    EXPECT_EQ(card->shownPicture(), "cards/orc_thumb.png") << "the shown picture stays";
    card->update(record());
    EXPECT_EQ(card->shownPicture(), "cards/orc.png");
}

TEST_F(CardWidgetTest, IdsFollowTheCardCode) {
    const auto card = widget({{"tutorialIdPrefix", "slider_"}});
    EXPECT_EQ(card->getViewObject()->eventid, "comp_card_container");
    // A null cid counts as no code, so the generic id stays.
    card->update(record({{"cid", nullptr}}));
    EXPECT_EQ(card->getViewObject()->eventid, "comp_card_container");
    card->update(record());
    EXPECT_EQ(card->getViewObject()->eventid, "comp_card_orc_1");
    // The prefix goes into the tutorial id alone: slider_ plus card_orc_1, where the event id has
    // comp_ in front of the same part.
    EXPECT_EQ(card->getViewObject()->getWidgetId("tutorialId"), "slider_card_orc_1");
}

TEST_F(CardWidgetTest, ATapIsShortStillAndWanted) {
    struct Case {
        double durationMs;
        double lastMove;  // distance of the last move from the start
        bool clickFlag;
        bool clicked;
        // Where the finger lifts: at the last move, or away from it when the moves went to the
        // slider that took the touch over (a quick flick).
        double liftAt;
    };
    // The limits are exclusive, as 149 ms and 7.9 points click while 150 ms or 8 points don't. The
    // last case never moves away but lifts at 120, so the position of the lift has to be checked
    // as well as the moves.
    const Case cases[] = {
        {149, 0, true, true, 0},  {149, 7.9, true, true, 7.9}, {150, 0, true, false, 0},
        {100, 8, true, false, 8}, {100, 0, false, false, 0},   {100, 0, true, false, 120},
    };
    for (const Case& c : cases) {
        // Started anew for each case, so that playedEffects() lists only the sound of this one.
        support::startAudioEngine();
        const auto card = widget();
        card->update(record());
        card->setEmitClickEvent(c.clickFlag);
        Heard heard(*card);
        // The position stays at its default for the first event; lastMove and liftAt are measured
        // from there.
        platform::display::TouchEvent touch;
        touch.phase = TouchPhase::began;
        EXPECT_FALSE(card->onTouch(touch));
        touch.phase = TouchPhase::moved;
        touch.x = 20;  // far off, then back: every move decides anew
        card->onTouch(touch);
        touch.x = c.lastMove;
        card->onTouch(touch);
        advance(c.durationMs);
        touch.phase = TouchPhase::ended;
        touch.x = c.liftAt;
        // The return value tells whether the touch became a tap, so it goes together with the
        // event and the sound: all three or none.
        EXPECT_EQ(card->onTouch(touch), c.clicked) << c.durationMs << " " << c.lastMove << " " << c.clickFlag;
        EXPECT_EQ(heard.events.size(), c.clicked ? 1u : 0u);
        if (c.clicked) {
            EXPECT_EQ(heard.senders.front(), card.get());
        }
        EXPECT_EQ(support::playedEffects(), c.clicked ? std::vector<std::string>{"ui_button_card"} : std::vector<std::string>{});
        card->getViewObject()->removeSelf();
    }
}

TEST_F(CardWidgetTest, DecorationsAreKeptByNameAndRestackedByLayer) {
    // The pieceOverlay, stats, showArrows, cardBorder and largeDecoration options each keep a
    // decoration under their own name, while the one for deckIcon is called deckSymbol.
    const auto card = widget({{"cardPiece", true}, {"pieceOverlay", true}, {"stats", true}, {"showArrows", true},
                              {"cardBorder", true}, {"largeDecoration", true}, {"txt", "NEW"}, {"deckIcon", true}});
    for (const char* name : {"pieceOverlay", "stats", "showArrows", "cardBorder", "largeDecoration", "deckSymbol"})
        EXPECT_TRUE(card->getDecoration(name)) << name;
    // The picture arrives after the decorations exist, so the children have to be put in order
    // again for it to lie beneath them.
    card->update(record());
    const auto& children = card->getViewObject()->children();
    EXPECT_EQ(children.back(), card->getDecoration("largeDecoration")->getViewObject()) << "layer 20 on top";
    EXPECT_EQ(children[children.size() - 2], card->getDecoration("pieceOverlay")->getViewObject());
    // Later children are drawn over earlier ones, so a smaller index means further back.
    EXPECT_LT(std::find(children.begin(), children.end(), card->getCard()) - children.begin(),
              std::find(children.begin(), children.end(), card->getDecoration("stats")->getViewObject()) -
                  children.begin())
        << "every decoration lies above the picture";

    // A taken name: the old strip's removal hook runs before the new one is kept.
    const auto old = card->getDecoration("stats")->getViewObject();
    bool removed = false;
    old->addRemovalHook([&] { removed = true; });
    card->addDecoration({{"stats", true}});
    EXPECT_TRUE(removed);
    // The variable still owns the replaced view, so its address can't have been reused and a
    // difference proves that a new strip was made.
    EXPECT_NE(card->getDecoration("stats")->getViewObject(), old);
    // The new strip isn't filled from the record given earlier, so its attack text has length 0.
    EXPECT_FALSE(card->getDecorationAs<CompCardStats>("stats")->textOf(CompCardStats::Item::attack)->size())
        << "a new, empty strip";

    card->removeDecoration("cardBorder");
    EXPECT_FALSE(card->getDecoration("cardBorder"));
    card->removeDecoration("cardBorder");  // absent: nothing
}

TEST_F(CardWidgetTest, GlowsAreOnePerNameBehindThePictureAndStopTogether) {
    const auto card = widget();
    card->update(record());
    card->stopGlow();  // none yet
    // Starting a colour twice keeps one decoration, and a call without a colour means blue, so
    // four calls leave three: red, blue and gold.
    card->startGlow("red");
    card->startGlow("red");
    card->startGlow();
    card->startGlow("gold");
    EXPECT_EQ(card->getAllDecorations().size(), 3u);
    const auto red = card->getDecorationAs<FxCardGlow>("glowRed");
    ASSERT_TRUE(red);
    EXPECT_TRUE(card->getDecorationAs<FxCardGlow>("glowBlue"));
    EXPECT_TRUE(card->getDecorationAs<FxCardGlow>("glowGold"));
    const auto frame = std::dynamic_pointer_cast<pellux::components::SlicedBox>(red->getViewObject());
    ASSERT_TRUE(frame);
    // The glow's frame is 18 points larger than the card in each direction, so 108 by 146, and
    // shows around its edge.
    EXPECT_DOUBLE_EQ(frame->boxWidth, 90 + 18);
    EXPECT_DOUBLE_EQ(frame->boxHeight, 128 + 18);
    // Gold was started last and is the first child: a new glow goes behind everything, including
    // the earlier glows.
    EXPECT_EQ(card->getViewObject()->children().front(), card->getDecoration("glowGold")->getViewObject());
    // One step brings the glow to full alpha and the next one down to dimAlpha, so the values are
    // exact when read at the step boundaries.
    advance(FxCardGlow::stepMs);
    EXPECT_DOUBLE_EQ(red->getViewObject()->alpha, 1);
    advance(FxCardGlow::stepMs);
    EXPECT_DOUBLE_EQ(red->getViewObject()->alpha, FxCardGlow::dimAlpha);
    card->stopGlow();
    // Three more steps would let a pulse that still runs change the alpha again. The stopped glows
    // stay in the lookup, hidden, so having the decoration doesn't mean that it glows.
    advance(3 * FxCardGlow::stepMs);
    for (const char* name : {"glowRed", "glowBlue", "glowGold"}) {
        EXPECT_FALSE(card->getDecoration(name)->getViewObject()->isVisible) << name;
        EXPECT_DOUBLE_EQ(card->getDecoration(name)->getViewObject()->alpha, 0) << name;
    }
}

TEST_F(CardWidgetTest, SettersReachTheStripAndTheLookupKnowsOnlyTheirNames) {
    const auto plain = widget();
    plain->setAttack(5);  // no strip: nothing
    const auto card = widget({{"stats", true}, {"showEvolve", true}});
    card->update(record());
    const auto strip = card->getDecorationAs<CompCardStats>("stats");
    card->setAttack(7);
    // A setter takes a string as well as a number, and the strip shows either as text.
    card->setHp("9");
    EXPECT_EQ(strip->textOf(CompCardStats::Item::attack), "7");
    EXPECT_EQ(strip->textOf(CompCardStats::Item::health), "9");
    for (const char* name : {"setAttack", "setHp", "setMana", "setSkill", "setEvolve"})
        EXPECT_TRUE(card->findSetter(name)) << name;
    // The lookup wants the exact name: a misspelt setter, an ordinary method such as update and
    // the empty name all give nothing.
    for (const char* name : {"setAtack", "setLevel", "update", ""}) EXPECT_FALSE(card->findSetter(name)) << name;
    (*card->findSetter("setEvolve"))(4, false);
    EXPECT_EQ(strip->textOf(CompCardStats::Item::evolve), "4");
    (*card->findSetter("setHp"))(12, true);
    // With true as second argument the text is read after ten ticks of the strip; with false, as
    // for setEvolve above, it is there at once.
    advance(10 * CompCardStats::tickMs);
    EXPECT_EQ(strip->textOf(CompCardStats::Item::health), "12");
}

TEST_F(CardWidgetTest, DragItemSide) {
    const auto card = widget();
    EXPECT_EQ(card->getDragNDropType(), "card") << "also before a card is set";
    // The isCardPiece flag of the record turns the drag type from card into cardpiece.
    card->update(record({{"isCardPiece", true}}));
    EXPECT_EQ(card->asDragItem()->getDragNDropType(), "cardpiece");
    Heard heard(*card);
    // The end of a drag is reported as an event of the card, not of the drag item, and the result
    // travels in its success field.
    card->asDragItem()->dragEnded(true);
    EXPECT_EQ(heard.events, std::vector<std::string>{"cardDraged"});
    EXPECT_EQ(heard.last.value("success", Value()), true);
    EXPECT_EQ(heard.senders.front(), card.get());
}

TEST_F(CardWidgetTest, TheInDeckMarkFollowsDeckOneAtUpdatesThatCarryTheId) {
    ownCards({card("c1", "orc")});
    // Deck one starts without cards, so the mark is off after the first update.
    decks({{{"id", "d1"}, {"order_id", 1}, {"cards", Value::object()}}});
    const auto widgetCard = widget({{"deckIcon", true}});
    widgetCard->update(cards().getCard("c1"));
    const auto symbol = widgetCard->getDecorationAs<ui::components::CompCardSymbol>("deckSymbol");
    EXPECT_FALSE(symbol->isMarkShown());
    // This is a local copy, yet the mark follows what is added to and removed from it, so the copy
    // shares its contents with what the widget looks at.
    auto deck = *cards().getDeck(1);
    deck.addCard(*cards().getCard("c1"), 2);
    // The end of a drag refreshes the mark just as update() does further down, without a new
    // record.
    widgetCard->objectDragged(true);
    EXPECT_TRUE(symbol->isMarkShown());
    deck.removeCard(*cards().getCard("c1"));
    widgetCard->update();
    EXPECT_FALSE(symbol->isMarkShown());
}

TEST_F(CardWidgetTest, FadesOfAbsentDecorationsAndCancelledFadesCallNothing) {
    int called = 0;
    const auto count = [&called] { ++called; };
    const auto card = widget({{"cardPiece", true}, {"pieceOverlay", true}, {"largeDecoration", true}});
    card->update(record());
    // Neither decoration exists on this card, and the widget made two lines below has no overlay.
    // There is nothing to fade, so the callback must stay silent even after a second.
    card->fadeOutDecoration("showArrows", std::nullopt, count);
    card->fadeInDecoration("glowRed", 10, count);
    widget()->fadeOutCardpieceOverlay({}, count);
    advance(1000);
    EXPECT_EQ(called, 0);

    // Without a duration the fade takes decorationFadeMs. Afterwards the decoration is transparent
    // but still kept under its name.
    card->fadeOutDecoration("largeDecoration", std::nullopt, count);
    advance(CompCardV3::decorationFadeMs);
    EXPECT_EQ(called, 1);
    EXPECT_DOUBLE_EQ(card->getDecoration("largeDecoration")->getViewObject()->alpha, 0) << "it stays";

    card->fadeOutCardpieceOverlay({}, count);
    // Leaving cancels the running fade: its callback never comes, so the count stays at 1, and the
    // removal at the fade's end doesn't happen either.
    card->exit();
    advance(1000);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(card->getDecoration("pieceOverlay")) << "a cancelled fade leaves the overlay";

    card->enter();
    card->fadeOutCardpieceOverlay({}, count);
    // A fade that runs to its end removes the overlay, unlike the large decoration above, which
    // only turned transparent.
    advance(CompCardV3::pieceOverlayFadeMs);
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(card->getDecoration("pieceOverlay"));

    card->fadeOutCard({100});
    advance(100);
    EXPECT_FALSE(card->getViewObject()->isVisible);
    // The fade-out left the card invisible, so fading in must switch visibility back on as well as
    // raise the alpha.
    card->fadeInCard({100});
    advance(100);
    EXPECT_TRUE(card->getViewObject()->isVisible);
    EXPECT_DOUBLE_EQ(card->getViewObject()->alpha, 1);
}

}  // namespace
}  // namespace card_widget_tests

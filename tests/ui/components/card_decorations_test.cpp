/*
 * Builds card widgets with different option sets, feeds them card records, and reads back what
 * their decorations show: arrows, piece pictures, sparkles, stat labels, level texts, XP bars,
 * border pictures and buttons. A decoration is created with its widget from an option such as
 * "stats" and fetched under that same name, and card data reaches it through the widget's update.
 * Time moves only when a test advances the shared runtime, so animated values can be read tick by
 * tick. Where several cases run in one test, each takes its view object off the stage before the
 * next begins.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/styles.h"
#include "platform/display/text.h"
#include "qvlib/utils/valuetext.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/components/comp_card_arrows.h"
#include "ui/components/comp_card_decoration.h"
#include "ui/components/comp_card_info.h"
#include "ui/components/comp_card_pieces_overlay.h"
#include "ui/components/comp_card_stats.h"
#include "ui/components/comp_card_stats_big.h"

namespace card_widget_tests {
namespace {

using ui::components::CardParams;
using ui::components::CompCardArrows;
using ui::components::CompCardDecoration;
using ui::components::CompCardInfo;
using ui::components::CompCardPiecesOverlay;
using ui::components::CompCardStats;
using ui::components::CompCardStatsBig;
using Item = CompCardStats::Item;

Value ability(const char* type, std::vector<std::string> directions) { return {{"type", type}, {"directions", directions}}; }

// The arrows come out grouped by kind, not in the order of the record: in the second case
// "invulnerable" is listed first, yet the red attack arrow leads. The three attack entries for
// "front" there collapse into one arrow, while the same direction still gets a second arrow for
// the blue kind. The direction "self" and the ability "die" yield no arrow, and the
// high-resolution flag changes only the layout name, not the picture.
TEST(CardArrowsTest, ArrowsFollowTheAbilitiesKindByKind) {
    using Arrow = CompCardArrows::Arrow;
    const std::string red = "assets/gfx/hud/icons/card_arrowred01.png";
    const std::string heal = "assets/gfx/hud/icons/card_arrow01.png";
    const std::string blue = "assets/gfx/hud/icons/card_arrowblue01.png";
    struct Case {
        Value abilities;
        bool highRes;
        std::vector<Arrow> arrows;
    };
    const Case cases[] = {
        {{ability("attack", {"front"}), ability("raise_hp", {"left", "right", "self"})},
         false,
         {{red, "cardArrows.front"}, {blue, "cardArrows.left"}, {blue, "cardArrows.right"}}},
        {{ability("invulnerable", {"front"}), ability("attack", {"front", "front"}), ability("attack", {"front"})},
         true,
         {{red, "cardArrows.frontHighres"}, {blue, "cardArrows.frontHighres"}}},
        {{ability("heal", {"frontLeft"}), ability("increment_attack", {"frontRight"}), ability("raise_attack", {"left"}),
          ability("die", {"front"})},
         false,
         {{heal, "cardArrows.frontLeft"}, {blue, "cardArrows.frontRight"}, {blue, "cardArrows.left"}}},
        {nullptr, false, {}},
    };
    for (const Case& c : cases) {
        Value card = Value::object();
        // A null case leaves the "ability" key out altogether, so it stands for a card without the
        // field and not for one holding a null value.
        if (!c.abilities.is_null()) card["ability"] = c.abilities;
        EXPECT_EQ(CompCardArrows::arrowsOf(card, c.highRes), c.arrows) << card.dump();
    }
}

TEST_F(CardWidgetTest, ANewCardReplacesAllArrowsAndEnemyCardsTurnThem) {
    const auto card = widget({{"showArrows", true}, {"enemyMode", true}});
    const auto arrows = card->getDecorationAs<CompCardArrows>("showArrows");
    // The turn is checked before a card is set, so it belongs to the decoration's group and not to
    // single arrows. That is why the layout name further down still reads "cardArrows.right" for
    // an enemy card.
    EXPECT_DOUBLE_EQ(arrows->getViewObject()->rotation, 180);
    card->update(record({{"ability", {ability("attack", {"front", "left"})}}}));
    EXPECT_EQ(arrows->getViewObject()->numChildren(), 2u);
    card->update(record({{"ability", {ability("heal", {"right"})}}}));
    // One child, not three: the new record's arrow takes the place of the earlier two instead of
    // joining them. The check is fatal because the next line reads the first arrow, which an empty
    // list would not have.
    ASSERT_EQ(arrows->getViewObject()->numChildren(), 1u);
    EXPECT_EQ(arrows->shownArrows().front().layout, "cardArrows.right");
}

TEST_F(CardWidgetTest, PieceOverlayLightsTheHeldPiecesSlotOneFrontmost) {
    // The file name is built from the set size and the slot number, and a "b" before the extension
    // marks a piece that is not owned, as in piece10_7b.png.
    const auto picture = [](int set, int id, bool owned) { return CompCardPiecesOverlay::piecePicture(set, id, owned); };
    EXPECT_EQ(picture(4, 3, true), "assets/gfx/hud/cardpieces/piece4/default/piece4_3.png");
    EXPECT_EQ(picture(10, 7, false), "assets/gfx/hud/cardpieces/piece10/default/piece10_7b.png");
    struct Case {
        int set;
        double held;
        std::vector<std::string> shown;  // front to back
    };
    // Slots light up from number 1 upwards until the held count is used up. One piece held of two
    // gives a lit slot 1 and a dark slot 2; seven held of four lights just the four slots there
    // are. Sets of 3 and 5 show no pictures, however many pieces are held.
    const Case cases[] = {
        {2, 1, {picture(2, 1, true), picture(2, 2, false)}},
        {4, 7, {picture(4, 1, true), picture(4, 2, true), picture(4, 3, true), picture(4, 4, true)}},
        {4, 0, {picture(4, 1, false), picture(4, 2, false), picture(4, 3, false), picture(4, 4, false)}},
        {6, 6, {picture(6, 1, true), picture(6, 2, true), picture(6, 3, true), picture(6, 4, true), picture(6, 5, true),
                picture(6, 6, true)}},
        {10, 9, {}},  // filled below
        {3, 2, {}},
        {5, 5, {}},
    };
    // The case is copied because the list for the ten-piece set is filled in here, and the table
    // itself is const. With nine held, slots 1 to 9 are lit and slot 10 is dark.
    for (Case c : cases) {
        if (c.set == 10)
            for (int id = 1; id <= 10; ++id) c.shown.push_back(picture(10, id, id <= 9));
        // The count has to be stored before the update below, which is when the pictures are
        // chosen. The emptiness check in between shows that a stored count alone draws nothing.
        user().setCardPieceCount("orc", c.held);
        const auto card = widget({{"cardPiece", true}, {"pieceOverlay", true}});
        const auto overlay = card->getDecorationAs<CompCardPiecesOverlay>("pieceOverlay");
        EXPECT_TRUE(overlay->shownPictures().empty()) << "nothing before the card";
        EXPECT_DOUBLE_EQ(overlay->getViewObject()->xScale, 0.4);
        card->update(record({{"pieces", c.set}}));
        EXPECT_EQ(overlay->shownPictures(), c.shown) << c.set << " pieces, " << c.held << " held";
        card->getViewObject()->removeSelf();
    }
}

TEST_F(CardWidgetTest, ThePieceOverlayTakesACountAlone) {
    // With four pieces held of four, the first update lights every slot. A dark slot afterwards
    // can therefore come only from the count passed in the second update.
    user().setCardPieceCount("orc", 4);
    const auto card = widget({{"cardPiece", true}, {"pieceOverlay", true}});
    card->update(record({{"pieces", 4}}));
    CardParams params;
    params.count = 3;
    // These parameters carry no card, so the set size of four must survive from the previous
    // update. The count of 3 wins over the stored 4, which leaves slot 4, the last in
    // front-to-back order, dark.
    card->update(params);
    const auto shown = card->getDecorationAs<CompCardPiecesOverlay>("pieceOverlay")->shownPictures();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.back(), CompCardPiecesOverlay::piecePicture(4, 4, false));
    // The "cardPiece" option alone brings the frame but no overlay; the overlay needs its own
    // option.
    const auto frame = widget({{"cardPiece", true}});
    EXPECT_TRUE(frame->getDecoration("cardPiece"));
    EXPECT_FALSE(frame->getDecoration("pieceOverlay"));
}

TEST_F(CardWidgetTest, TheLargeDecorationRunsOneSparklePlayer) {
    const auto card = widget({{"largeDecoration", true}, {"txt", false}});
    card->update(record());
    const auto decoration = card->getDecorationAs<CompCardDecoration>("largeDecoration");
    EXPECT_DOUBLE_EQ(decoration->getViewObject()->xScale, 0.37);
    EXPECT_DOUBLE_EQ(decoration->getViewObject()->y, -64) << "its centre on the card's top edge";
    decoration->startSparkles();
    const auto player = decoration->sparklePlayer();
    ASSERT_TRUE(player);
    decoration->startSparkles();
    // A repeated start must keep the running player. Comparing the pointers catches a replacement
    // that would otherwise look the same.
    EXPECT_EQ(decoration->sparklePlayer(), player);
    EXPECT_DOUBLE_EQ(player->getViewObject()->y, CompCardDecoration::sparklesY);
    // Leaving must also end the sparkles: after the exit the decoration no longer hands out a
    // player.
    card->exit();
    EXPECT_FALSE(decoration->sparklePlayer());
}

// The labels' texts tick by tick while a count runs.
std::vector<std::string> ticks(CompCardStats& strip, Item item, int count, double tickMs) {
    std::vector<std::string> shown;
    for (int tick = 0; tick < count; ++tick) {
        // The clock moves before the label is read, so the first entry is the text after one tick
        // and the starting value never appears. Reading first would shift every expected list by
        // one.
        platform::runtime::Runtime::getInstance().advance(tickMs);
        // A label that has no text shows up as "?" in the comparison, so the mismatch is reported
        // instead of ending the test with an exception.
        shown.push_back(strip.textOf(item).value_or("?"));
    }
    return shown;
}

std::vector<std::string> texts(std::initializer_list<double> values) {
    std::vector<std::string> out;
    // The expected texts go through the library's own number formatter, so the tables hold plain
    // numbers and do not fix a format.
    for (double value : values) out.push_back(qvlib::utils::numberText(value));
    return out;
}

// A count divides its distance into 17 steps, or 31 when slow, and moves by a whole number of at
// least 1. From 0 to 100 that is 6 a tick: 16 ticks reach 96, and the 17th sets 100 instead of
// 102. Slowly from 100 to 0 it is 3 a tick: 30 ticks reach 10, and the 31st covers the rest. From
// 12 to 20 the step is 1, so eight ticks are enough.
TEST_F(CardWidgetTest, CountsRunInSeventeenStepsOrThirtyOneSlowOnes) {
    struct Case {
        double from, to;
        bool slow;
        std::vector<std::string> shown;
    };
    std::vector<std::string> up;
    for (int tick = 1; tick <= 16; ++tick) up.push_back(qvlib::utils::numberText(6 * tick));
    up.push_back("100");
    std::vector<std::string> down;
    for (int tick = 1; tick <= 30; ++tick) down.push_back(qvlib::utils::numberText(100 - 3 * tick));
    down.push_back("0");
    const Case cases[] = {
        {12, 20, false, texts({13, 14, 15, 16, 17, 18, 19, 20})},
        {0, 100, false, up},
        {100, 0, true, down},
        {5, 2, true, texts({4, 3, 2})},
        {7, 7, false, {}},
    };
    for (const Case& c : cases) {
        const auto card = widget({{"stats", true}});
        card->update(record());
        const auto strip = card->getDecorationAs<CompCardStats>("stats");
        // The direct set replaces the 20 hit points of the record and gives the count its starting
        // number; the animated set then runs from there.
        strip->setHp(c.from);
        strip->setHp(c.to, true, c.slow);
        const double tickMs = c.slow ? CompCardStats::slowTickMs : CompCardStats::tickMs;
        EXPECT_EQ(ticks(*strip, Item::health, static_cast<int>(c.shown.size()), tickMs), c.shown) << c.from << "→" << c.to;
        // Ten further ticks show that the count has ended and does not run past its target. For 7
        // to 7, whose expected list is empty, this is the only part that checks anything.
        advance(10 * tickMs);
        EXPECT_EQ(strip->textOf(Item::health), qvlib::utils::numberText(c.to)) << "exact end value";
        card->getViewObject()->removeSelf();
    }
}

TEST_F(CardWidgetTest, AFirstAnimatedValueShowsAtOnceAndZeroTurnsOrange) {
    const auto card = widget({{"stats", true}});
    const auto strip = card->getDecorationAs<CompCardStats>("stats");
    strip->setAtack(5, true);
    EXPECT_EQ(strip->textOf(Item::attack), "5") << "the empty text is no number";
    strip->setHp(2);
    // The distance from 2 to -1 is 3, so the step is 1 and three ticks finish it. A negative end
    // value turns the label orange as well, not just an exact zero.
    strip->setHp(-1, true);
    advance(3 * CompCardStats::tickMs);
    EXPECT_EQ(strip->textOf(Item::health), "-1");
    const Value orange = {{"r", 255}, {"g", 120}, {"b", 0}, {"a", 255}};
    EXPECT_EQ(strip->colorOf(Item::health), orange);
    strip->setHp(8);
    EXPECT_EQ(strip->colorOf(Item::health), orange) << "a direct set keeps the colour";
    // The colour is chosen by the animated path: the direct set to 8 left it orange, and the first
    // tick of a count towards 20 already changes it.
    strip->setHp(20, true);
    advance(CompCardStats::tickMs);
    EXPECT_NE(strip->colorOf(Item::health), orange);

    // The count from 8 to 20 needs twelve ticks and has had one, so it is still under way here.
    // The new values must displace it: two ticks of 6 from 0 give exactly 12, with nothing added
    // by the old count.
    strip->setHp(0);
    strip->setHp(100, true);
    advance(2 * CompCardStats::tickMs);
    card->exit();
    advance(1000);
    EXPECT_EQ(strip->textOf(Item::health), "12") << "an exit stops the count where it is";
}

TEST_F(CardWidgetTest, AStripWithoutXpBarSitsEightPointsLowerExceptTheEvolutionItem) {
    const auto with = widget({{"stats", true}, {"showEvolve", true}});
    const auto without = widget({{"stats", true}, {"showEvolve", true}, {"xpBar", false}});
    const auto enemy = widget({{"stats", true}, {"xpBar", false}, {"enemyMode", true}});
    const auto a = with->getDecorationAs<CompCardStats>("stats");
    const auto b = without->getDecorationAs<CompCardStats>("stats");
    for (const Item item : {Item::attack, Item::health}) {
        EXPECT_DOUBLE_EQ(b->labelOf(item)->y - a->labelOf(item)->y, 8);
        EXPECT_DOUBLE_EQ(b->iconOf(item)->y - a->iconOf(item)->y, 8);
    }
    // The evolution item does not take part in the shift, so its label has the same height with
    // and without the XP bar.
    EXPECT_DOUBLE_EQ(b->labelOf(Item::evolve)->y, a->labelOf(Item::evolve)->y);
    EXPECT_FALSE(a->labelOf(Item::mana)) << "the evolution item takes the mana item's place";
    EXPECT_TRUE(a->xpBar());
    EXPECT_FALSE(b->xpBar());
    const auto e = enemy->getDecorationAs<CompCardStats>("stats");
    ui::components::CompCardStats::Options plainEnemy{stage(), true, true};
    const auto reference = CompCardStats::create(plainEnemy);
    // For an enemy the shift is turned round: without the bar the attack label stands 8 points
    // above that of the reference strip, which is built directly from options and not through a
    // widget.
    EXPECT_DOUBLE_EQ(e->labelOf(Item::attack)->y - reference->labelOf(Item::attack)->y, -8);
}

TEST_F(CardWidgetTest, SkillStrengthComesFromTheRecordTheManagerOrThePreviousCard) {
    const auto card = widget({{"stats", true}});
    const auto strip = card->getDecorationAs<CompCardStats>("stats");
    strip->setSkill(4);
    // Setting a skill does not create the item by itself. Label and icon appear once a record has
    // supplied a strength.
    EXPECT_FALSE(strip->labelOf(Item::skill)) << "no strength known yet";
    card->update(record({{"ability", {{{"type", "heal"}, {"strength", 6}, {"directions", {"left"}}}}}}));
    EXPECT_EQ(strip->textOf(Item::skill), "6");
    EXPECT_TRUE(strip->iconOf(Item::skill));
    // The record builder drops null fields, so this card arrives without any "ability" key. The
    // strip then goes on showing the 6 it already had and does not clear the item.
    card->update(record({{"ability", nullptr}}));
    EXPECT_EQ(strip->textOf(Item::skill), "6") << "the previous card's strength stays";
    // A strength given as a share is shown as a percentage: 0.25 becomes "25%".
    card->update(record({{"ability", {{{"type", "raise_hp"}, {"strengthBonusPercent", 0.25}}}}}));
    EXPECT_EQ(strip->textOf(Item::skill), "25%");
}

TEST_F(CardWidgetTest, LevelTextAndXpBarRangeForOwnedEnemyAndMaximumLevelCards) {
    // "c1": level 2 at 100 XP, level 3 at 250; rare ES1 ends at level 10, common ES1 at 2.
    ownCards({{{"id", "o1"}, {"card_template_id", "orc"}, {"level", 2}, {"xp", 130}},
              {{"id", "e1"}, {"card_template_id", "elf"}, {"level", 2}, {"xp", 100}}});
    struct Case {
        const char* name;
        game::CardPtr card;
        std::string text;
        std::optional<ui::components::card_parts::XpRange> range;
    };
    // The range holds the XP at which the level starts, the XP of the next level and the current
    // XP: at level 2 with 130 XP that is 100, 250 and 130. At the maximum level it becomes 0, 1,
    // 0, which is an empty bar whatever the XP. Owned cards name their maximum level in the text,
    // and enemy cards show the level alone. Without a level the text falls back to "Level 1" and
    // there is no range.
    const Case cases[] = {
        {"owned", cards().getCard("o1"), "Level 2 / 10", ui::components::card_parts::XpRange{100, 250, 130}},
        {"owned at its maximum level", cards().getCard("e1"), "Level 2 / 2", ui::components::card_parts::XpRange{0, 1, 0}},
        {"enemy", record({{"level", 3}, {"xp", 0}, {"levelCurve", "c1"}}), "Level 3",
         ui::components::card_parts::XpRange{250, 0, 0}},
        {"enemy without level or xp", record({{"level", nullptr}}), "Level 1", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto card = widget({{"stats", true}, {"cardBorder", true}});
        card->update(c.card);
        const auto strip = card->getDecorationAs<CompCardStats>("stats");
        const auto border = card->getDecorationAs<CompCardInfo>("cardBorder");
        EXPECT_EQ(strip->levelTextShown(), c.text) << c.name;
        EXPECT_EQ(border->levelTextShown(), c.text) << c.name;
        // The range is also computed directly from the card, so a wrong calculation can be told
        // apart from a bar that was given the wrong values.
        EXPECT_EQ(ui::components::card_parts::xpRange(*c.card, cards().getCardMaxLevel(c.card->value("id", Value()))),
                  c.range)
            << c.name;
        // A card without a range has nothing to compare, so the bars are read only when one is
        // expected.
        if (c.range) {
            EXPECT_EQ(strip->xpBar()->getRange(), std::make_pair(c.range->min, c.range->max)) << c.name;
            EXPECT_EQ(border->xpBar()->getRange(), std::make_pair(c.range->min, c.range->max)) << c.name;
        }
        card->getViewObject()->removeSelf();
    }
}

// The name and the rarity are drawn in the rarity's colour of the palette; recolouring a label
// must not drop the text it shows.
TEST_F(CardWidgetTest, TheBorderDrawsNameAndRarityInTheRarityColour) {
    auto& colors = pellux::common::Styles::getInstance().colors();
    // A copy, not a second reference: the palette belongs to a shared instance, and the colour
    // written below would otherwise carry over into later tests. It is put back before the
    // expectations are checked.
    const Value before = colors;
    colors["legendary"] = {{"r", 210}, {"g", 150}, {"b", 60}, {"a", 255}};
    const auto card = widget({{"cardBorder", true}});
    card->update(record({{"rarity", "legendary"}, {"longName", "Ember Drake"}}));
    const auto border = card->getDecorationAs<CompCardInfo>("cardBorder");
    std::vector<std::string> drawn;
    // Declared as a std::function because the lambda calls itself for each child of a group, which
    // it could not do through an auto variable. Labels with an empty text are passed over, so one
    // that lost its text lowers the counts below.
    const std::function<void(const platform::display::DisplayObject&)> collect = [&](const auto& object) {
        if (const auto* text = dynamic_cast<const platform::display::Text*>(&object); text && !text->text().empty())
            drawn.push_back(text->text());
        if (const auto* group = dynamic_cast<const platform::display::Group*>(&object))
            for (const auto& child : group->children()) collect(*child);
    };
    collect(*border->getViewObject());
    colors = before;
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Ember Drake"), 2) << "the name and its shadow";
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Legendary"), 2) << "the rarity and its shadow";
    card->getViewObject()->removeSelf();
}

TEST_F(CardWidgetTest, TheBorderShowsRarityRaceAndEvolutionStage) {
    struct Case {
        Value fields;
        std::string rarityText;
        std::string top;
        std::string race;
        int lit;
    };
    // An unfamiliar value does not empty the whole border: "mythic" has no rarity text but still
    // gets a top picture under its own name, and "Untote" gets no race icon. The lit points follow
    // the digit of the evolution level, so "ES3" lights three, and a card without that field
    // lights one.
    const Case cases[] = {
        {{{"rarity", "legendary"}, {"race", "Elfen"}, {"evolutionLevel", "ES3"}}, "Legendary",
         "assets/gfx/hud/cardframe/legendary/carddetail_top_legendary.png",
         "assets/gfx/hud/cardframe/raceicons/hud_elficon01.png", 3},
        {{{"rarity", "mythic"}, {"race", "Untote"}}, "", "assets/gfx/hud/cardframe/mythic/carddetail_top_mythic.png", "", 1},
        {{{"rarity", "common"}, {"race", "Zwerge"}, {"evolutionLevel", "ES5"}}, "Common",
         "assets/gfx/hud/cardframe/common/carddetail_top_common.png",
         "assets/gfx/hud/cardframe/raceicons/hud_dwarficon01.png", 5},
    };
    for (const Case& c : cases) {
        const auto card = widget({{"cardBorder", true}});
        card->update(record(c.fields));
        const auto border = card->getDecorationAs<CompCardInfo>("cardBorder");
        EXPECT_EQ(border->rarityText(), c.rarityText) << c.fields.dump();
        EXPECT_EQ(border->topPicture(), c.top);
        EXPECT_EQ(border->racePicture(), c.race);
        EXPECT_EQ(border->litPoints(), c.lit);
        card->getViewObject()->removeSelf();
    }
    // With both options off the XP bar does not exist and no point is lit, although the plain
    // record would otherwise light one.
    const auto bare = widget({{"cardBorder", true}, {"showXpBarInBorder", false}, {"showEvolutionLevelInBorder", false}});
    bare->update(record());
    const auto border = bare->getDecorationAs<CompCardInfo>("cardBorder");
    EXPECT_FALSE(border->xpBar());
    EXPECT_EQ(border->litPoints(), 0);
}

TEST_F(CardWidgetTest, TheStatsBoxOffersItsButtonsOnlyWhileCardPiecesAreUnlocked) {
    struct Case {
        bool unlocked, cardPiece, onlyZoom;
        bool complete, sell;
    };
    // The complete button needs the unlocked feature and a card piece, the sell button the
    // unlocked feature and a whole card. The last case has the same unlocked piece as the first
    // but asks for zoom only, and that hides the complete button too.
    const Case cases[] = {
        {true, true, false, true, false},   {true, false, false, false, true},  {false, true, false, false, false},
        {false, false, false, false, false}, {true, true, true, false, false},
    };
    for (const Case& c : cases) {
        // Both the user's unlocked features and the game's feature switch are sent for every case,
        // so no state of the previous case remains. They always agree here, so a mixed state is
        // not covered.
        receive({{{"_type", "user"}, {"id", "42"},
                  {"unlockedFeatures", c.unlocked ? Value{{"cardpieces", true}} : Value::object()}}});
        receive({{{"_type", "gamefeatures"}, {"features", {{"cardpieces", c.unlocked}}}}});
        const auto box = CompCardStatsBig::create({"default.center", stage(), c.cardPiece, c.onlyZoom});
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->zoomButton());
        // The buttons exist in every case and are merely hidden, which is why their visibility is
        // checked and not their presence.
        EXPECT_EQ(box->completeButton()->getViewObject()->isVisible, c.complete);
        EXPECT_EQ(box->sellButton()->isVisible, c.sell);
        box->getViewObject()->removeSelf();
    }
}

}  // namespace
}  // namespace card_widget_tests

/*
 * Checks the card manager from the records it receives to the commands it sends. A case loads a
 * game-data model and hands in cards or decks as backend answers; the manager joins a record with
 * its template and its level points into a shared card object. The cases then read the collection,
 * prices, recorded events and sent commands. Once a model is loaded, cards with an unknown
 * template are left out, so templates go in before the cards that use them. Helpers for order,
 * image names and texts get loose records that never enter the collection.
 */
#include "game/cardmanager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "game/cardmanager_fixture.h"
#include "game/usermanager.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/utils/workerthread.h"
#include "server/metadatamanager.h"
#include "support/log_recorder.h"
#include "support/numbered.h"

namespace {

using card_tests::CardTest;
using game::CardManager;
using game::CardPtr;

// --- card stats ---

TEST_F(CardTest, StatsComeFromLevelPointsAndTheirShares) {
    // A row names its own template: the name serves as template id, so rows cannot disturb each
    // other within the one model that holds them all.
    struct Case {
        const char* name;
        Value templateFields;
        Value card;  // level, attribBonus
        double attack, hp;
        Value strengths;  // per ability, null where it has none
    };
    // The points are those of the level plus attribBonus, shares are rounded down and the hit
    // points get the rest. First row: 10 + 2 = 12 points, half to the ability, so strength 3 + 6 =
    // 9 and hp 20 + 6 = 26. Second row: 10 points in thirds give 3 to the attack and 3 to the
    // ability, leaving 4 for hp. Third row: without abilityLevelUp the ability share drops out, so
    // 2:1 splits 10 into 6 and 4.
    const std::vector<Case> cases = {
        {"supportAbilityTakesHalf",
         {{"ability", {{{"type", "raise_attack"}, {"strength", 3}}}}, {"abilityLevelUp", true}},
         {{"level", 2}, {"attribBonus", 2}}, 10, 26, {9}},
        {"attackAndAbilityTakeAThirdEach",
         {{"ability", {{{"type", "attack"}}, {{"type", "raise_hp"}, {"strength", 1}}}}, {"abilityLevelUp", true}},
         {{"level", 2}}, 13, 24, {nullptr, 4}},
        {"distributionWithoutAbilityLevelUp",
         {{"ability", {{{"type", "raise_hp"}, {"strength", 1}}}},
          {"abilitiyDistribution", {{"attack", 2}, {"hp", 1}, {"ability", 1}}}},
         {{"level", 2}}, 16, 24, {1}},
        {"negativeStrengthMovesAwayFromZero",
         {{"ability", {{{"type", "heal"}, {"strength", -2}}, {{"type", "raise_hp"}, {"strength", 0}}}},
          {"abilityLevelUp", true}},
         {{"level", 1}, {"attribBonus", 6}}, 10, 23, {-5, 0}},
        {"levelWithoutEntryGetsOnlyTheBonus",
         {{"ability", {{{"type", "raise_attack"}, {"strength", 3}}}}, {"abilityLevelUp", true}},
         {{"level", 7}, {"attribBonus", 2}}, 10, 21, {4}},
        {"strengthAsTextIsANumber",
         {{"ability", {{{"type", "raise_attack"}, {"strength", "3"}}}}, {"abilityLevelUp", true}},
         {{"level", 2}}, 10, 25, {8}},
    };
    std::vector<Value> templates;
    for (const Case& c : cases) templates.push_back(cardTemplate(c.name, c.templateFields));
    // SetUp has already loaded version 1 of the model, so this one comes as version 2.
    loadModel(cardModel(templates, 2));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value data = c.card;
        data["card_template_id"] = c.name;
        const CardPtr built = cards().createEnemyCard(data);
        ASSERT_TRUE(built);
        EXPECT_EQ((*built)["attack"], c.attack);
        EXPECT_EQ((*built)["hp"], c.hp);
        EXPECT_EQ((*built)["originalAttack"], 10);
        EXPECT_EQ((*built)["originalHP"], 20);
        for (std::size_t i = 0; i < c.strengths.size(); ++i) {
            // An ability without a strength reads as null here, which matches the nullptr in the
            // table. This way a strength that was wrongly added to a plain attack would be
            // noticed.
            EXPECT_EQ((*built)["ability"][i].value("strength", Value()), c.strengths[i]) << "ability " << i;
        }
    }
}

TEST_F(CardTest, PercentBonusGrowsWithTheLevel) {
    loadModel(cardModel(
        {cardTemplate("pct", {{"ability", {{{"type", "raise_attack"}, {"strengthBonusPercent", 0.25}, {"levelUpPercental", 0.05}}}}})},
        2));
    const CardPtr built = cards().createEnemyCard({{"card_template_id", "pct"}, {"level", 3}});
    // Level 3 is two steps above level 1: 0.25 + 2 * 0.05 = 0.35. The comparison allows a tiny
    // error because these fractions have no exact binary form.
    EXPECT_NEAR((*built)["ability"][0]["strengthBonusPercent"].get<double>(), 0.35, 1e-12);
    EXPECT_EQ((*built)["ability"][0]["originalStrengthBonusPercent"], 0.25);
    EXPECT_EQ((*built)["hp"], 40);  // no shares: all 20 points go to the hit points
}

TEST_F(CardTest, ACardNeverChangesItsTemplate) {
    loadModel(cardModel({cardTemplate("dist", {{"ability", {{{"type", "raise_hp"}, {"strength", 1}}}},
                                               {"abilitiyDistribution", {{"attack", 2}, {"hp", 1}, {"ability", 1}}}})},
                        2));
    ownCards({card("a", "dist", 2)});
    // The card is changed by hand below, the way a careless caller might do it. Nested values such
    // as the ability list must therefore be the card's own copy and not shared with the template.
    CardPtr owned = cards().getCard("a");
    (*owned)["ability"][0]["strength"] = 77;
    // Without abilityLevelUp the card's ability share is set to 0. The template has to keep its 1,
    // or later cards would be built from the changed shares.
    EXPECT_EQ((*owned)["abilitiyDistribution"]["ability"], 0);
    const auto cardTemplate = server::MetadataManager::getInstance().getCardTemplate("dist");
    EXPECT_EQ((*cardTemplate)["abilitiyDistribution"]["ability"], 1);
    EXPECT_EQ((*cardTemplate)["ability"][0]["strength"], 1);
    // A card built afterwards starts from strength 1 again, not from 77, and gets no points
    // because its ability does not level up.
    EXPECT_EQ((*cards().createEnemyCard({{"card_template_id", "dist"}, {"level", 2}}))["ability"][0]["strength"], 1);
}

// --- the collection ---

TEST_F(CardTest, ACardListBuildsTheCollectionAndLeavesOutUnknownTemplates) {
    ownCards({card("a", "orc"), card("b", "nosuch"), card("c", "elf", 2)});
    // The record "b" is skipped and the rest of the list still goes in; the whole list is
    // announced by a single event.
    EXPECT_EQ(cards().getAllUserCardsCount(), 2u);
    EXPECT_FALSE(cards().existsCard("b"));
    EXPECT_EQ(heardCount("cardsUpdated"), 1u);
    const CardPtr elf = cards().getCard("c");
    EXPECT_EQ((*elf)["longName"], "elf");
    EXPECT_EQ((*elf)["hp"], 30);  // 10 points at level 2, all to the hit points
    EXPECT_TRUE(cards().hasCardOperations(elf));
}

TEST_F(CardTest, ACardListBecomesCompletedRecords) {
    struct Case {
        const char* name;
        std::vector<Value> records;
        std::vector<std::string> ids;  // in card order
        int fuseCount;
        bool warnsOfMissingTemplate;
    };
    // This record has a name of its own, which must win over the template's, and a null race,
    // which must count as absent and be filled from the template.
    Value ownFields = card("mine", "orc");
    ownFields["longName"] = "Mine";
    ownFields["race"] = nullptr;
    // The fuse count is in pairs: four orcs make 2. Elves have no fuse recipe and add nothing.
    const std::vector<Case> cases = {
        {"empty", {}, {}, 0, false},
        {"oneCard", {card("a", "orc", 2)}, {"a"}, 0, false},
        {"manyOfOneTemplate", {card("o1", "orc"), card("o2", "orc"), card("o3", "orc"), card("o4", "orc")},
         {"o1", "o2", "o3", "o4"}, 2, false},
        {"missingTemplate", {card("x", "nosuch"), card("e", "elf")}, {"e"}, 0, true},
        {"ownFieldsWinNullsAreFilled", {ownFields}, {"mine"}, 0, false},
    };
    support::LogRecorder recorded;
    // The logger is a singleton, so the setting outlives this test and is switched back at the
    // end.
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);  // the missing template's line is a debug line
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines left from the row before are dropped. Otherwise the row after "missingTemplate"
        // would still find that row's message.
        recorded.take();
        ownCards(c.records);
        EXPECT_EQ(idsOf(cards().getAllUserCards()), c.ids);
        EXPECT_EQ(cards().getFuseCount(), c.fuseCount);
        EXPECT_EQ(recorded.has("No cardtemplate for card!"), c.warnsOfMissingTemplate);
        for (const CardPtr& built : cards().getAllUserCards()) {
            const Value& own = *server::MetadataManager::getInstance().getCardTemplate((*built)["card_template_id"]);
            // Fields are compared with the template's own. The id belongs to the card, and
            // ability, attack and hp depend on the level, so these are left out; the null race of
            // "mine" passes through the general check and must equal the template's.
            for (const auto& [key, value] : own.items()) {
                if (key == "longName" && (*built)["id"] == "mine") {
                    EXPECT_EQ((*built)[key], "Mine");
                } else if (key != "id" && key != "ability" && key != "attack" && key != "hp") {
                    EXPECT_EQ((*built)[key], value) << key;
                }
            }
            EXPECT_EQ((*built)["originalAttack"], 10);
            EXPECT_EQ((*built)["originalHP"], 20);
            // The one card at level 2 in the table is an orc, so two pairs of values cover the
            // rows.
            const bool levelTwo = (*built)["level"] == 2;
            EXPECT_EQ((*built)["attack"], levelTwo ? 15 : 10);  // orc: half the level points to the attack
            EXPECT_EQ((*built)["hp"], levelTwo ? 25 : 20);
        }
    }
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(false);
}

TEST_F(CardTest, ALargeListBuiltBesideTheWorkerThreadEqualsOneBuiltOnTheMainThreadAlone) {
    std::vector<Value> records;
    for (int i = 0; i < 500; ++i) {
        // The indexes 7, 57 and so on up to 457 get an unknown template. That is 10 of 500
        // records, which leaves the 490 cards expected below.
        const char* kind = i % 50 == 7 ? "nosuch" : (i % 2 ? "orc" : "elf");
        records.push_back(card(support::numbered("c", i), kind, 1 + i % 3));
    }
    const auto built = [&](bool threaded) {
        qvlib::utils::WorkerThread::getInstance().setThreaded(threaded);
        // Each run has its own recorder, so the two sets of lines can be compared as they are.
        support::LogRecorder recorded;
        ownCards(records);
        Value all = Value::array();
        // The cards are copied by value, since the second run replaces the collection that the
        // first one has built.
        for (const CardPtr& card : cards().getAllUserCards()) all.push_back(*card);
        return std::make_pair(all, recorded.take());
    };
    const auto alone = built(false);
    const auto shared = built(true);
    EXPECT_EQ(alone.first.size(), 490u);
    EXPECT_EQ(shared.first, alone.first);
    EXPECT_EQ(shared.second, alone.second) << "the same lines, in the same order";
    // The worker is shared by the whole process, so the threaded mode must not leak into later
    // tests.
    qvlib::utils::WorkerThread::getInstance().setThreaded(false);
}

TEST_F(CardTest, CardsOfOneTemplateKeepTheirOwnLevelCurves) {
    Value model = cardModel({}, 2);
    model["cardLevelData"]["c2"] = {{{"level", 1}, {"xp", 0}, {"attributePoints", 0}},
                                    {{"level", 2}, {"xp", 100}, {"attributePoints", 40}}};
    loadModel(model);
    Value ownCurve = card("b", "orc", 2);
    ownCurve["levelCurve"] = "c2";
    // The card with its own curve stands between two that use the template's. If its curve were
    // carried over to the next card of the same template, "c" would show 30 instead of 15.
    ownCards({card("a", "orc", 2), ownCurve, card("c", "orc", 2)});
    // Half the level's points go to the attack: 10 on the template's curve, 40 on the card's own.
    for (const auto& [id, attack] : std::vector<std::pair<std::string, int>>{{"a", 15}, {"b", 30}, {"c", 15}}) {
        EXPECT_EQ((*cards().getCard(id))["attack"], attack) << id;
    }
}

TEST_F(CardTest, ARebuildKeepsWhatTheRecordsAlreadyHave) {
    ownCards({card("a", "orc", 2)});
    const CardPtr before = cards().getCard("a");
    loadModel(cardModel({cardTemplate("orc", {{"attack", 99}, {"ability", {{{"type", "attack"}}}}})}, 2));
    const CardPtr after = cards().getCard("a");
    // This compares the pointers: the rebuild works on the existing object, so a card that a
    // caller already holds stays valid and current.
    EXPECT_EQ(before, after);
    EXPECT_EQ((*after)["originalAttack"], 10);
    // The points are added to the original 10 again. Adding them to the attack reached so far
    // would give 20.
    EXPECT_EQ((*after)["attack"], 15);  // 10 points, half to the attack
    EXPECT_EQ(heardCount("cardsUpdated"), 2u);
}

class CardsBeforeModelTest : public CardTest {
protected:
    // SetUp calls this after construction, so the override takes effect; a call from the base
    // constructor would not reach it.
    bool modelAtStart() const override { return false; }
};

TEST_F(CardsBeforeModelTest, ACardListWithoutModelIsBuiltWhenTheModelArrives) {
    ownCards({card("a", "orc")});
    // The list is kept but not built and not announced. The single event comes with the model,
    // when the cards can be read.
    EXPECT_EQ(cards().getAllUserCardsCount(), 0u);
    EXPECT_EQ(heardCount("cardsUpdated"), 0u);
    loadModel(cardModel());
    EXPECT_TRUE(cards().existsCard("a"));
    EXPECT_EQ(heardCount("cardsUpdated"), 1u);
}

TEST_F(CardTest, NewCardsAreAnnouncedAndBecomeKnown) {
    cards().addNewCards({card("n1", "elf"), card("n2", "nosuch")});
    // The size is asserted first because the next lines index into the event list. The new cards
    // are announced before the general update, and the one with the unknown template is missing
    // from the payload.
    ASSERT_EQ(heardCount("newCards"), 1u);
    const auto& newCards = heard[0].second;
    ASSERT_EQ(newCards.size(), 1u);
    EXPECT_EQ(newCards[0]["id"], "n1");
    EXPECT_EQ(heard[1].first, "cardsUpdated");
    EXPECT_TRUE(user().knowsCard("elf"));
    // This differs from cards that come with the backend's list, for which the same question is
    // answered with true.
    EXPECT_FALSE(cards().hasCardOperations(cards().getCard("n1")));
}

TEST_F(CardTest, TemporaryIdsAreReplacedByTheBackendsIds) {
    EXPECT_EQ(cards().createNewCard("orc"), "temp1");
    EXPECT_EQ(cards().createNewCard("elf"), "temp2");
    EXPECT_EQ((*cards().getCard("temp1"))["user_id"], "42");
    EXPECT_TRUE(user().knowsCard("orc"));
    // The deck refers to the card by its temporary id, in slot 4, so that the replacement below
    // has a reference to follow.
    decks({{{"id", 7}, {"order_id", 1}, {"cards", {{"4", "temp1"}}}}});

    // The replacement has to reach three places: the key in the collection, the id inside the
    // record and the slot in the deck. If one were missed, the card would be lost to lookups or
    // drop out of its deck.
    receive(Value::array({{{"_type", "idreplacement"}, {"objecttype", "card"}, {"tmpId", "temp1"}, {"cardid", "c9"}}}));
    EXPECT_FALSE(cards().existsCard("temp1"));
    EXPECT_EQ((*cards().getCard("c9"))["id"], "c9");
    EXPECT_EQ(cards().isCardInDeck("c9", 1), 4);

    // A full list replaces the collection. "temp2" is not in it and goes, while "c9" is found
    // under its new id.
    ownCards({card("c9", "orc")});
    EXPECT_TRUE(cards().existsCard("c9"));
    EXPECT_FALSE(cards().existsCard("temp2"));
}

TEST_F(CardTest, ABackendRecordKeepsItsIdButAdvancesTheCounter) {
    EXPECT_EQ(cards().createNewCard({{"cardid", "b1"}, {"card_template_id", "orc"}, {"level", 3}, {"xp", 260}}), "b1");
    EXPECT_EQ((*cards().getCard("b1"))["level"], 3);
    // "b1" used up number 1 without carrying it, so the next temporary id is "temp2".
    EXPECT_EQ(cards().createNewCard("orc"), "temp2");
    // An id is handed out even for an unknown template, but no card stands behind it. A returned
    // id alone does not prove that the card exists.
    EXPECT_EQ(cards().createNewCard("nosuch"), "temp3");
    EXPECT_FALSE(cards().existsCard("temp3"));
}

TEST_F(CardTest, CardOrderGoesByManaRaceEvolutionLevelAndName) {
    struct Case {
        const char* name;
        Value first, second;  // first comes first
    };
    // The two cards of a row differ in one key, so a row shows the direction of that key alone.
    // They all run downwards; text goes by bytes, where "Orc" is greater than "Neutral".
    const std::vector<Case> cases = {
        {"higherManaFirst", {{"manaCost", 4}}, {{"manaCost", 3}}},
        {"raceByBytesDescending", {{"race", "Orc"}}, {{"race", "Neutral"}}},
        {"laterEvolutionFirst", {{"evolutionLevel", "ES2"}}, {{"evolutionLevel", "ES1"}}},
        {"higherLevelFirst", {{"level", 2}}, {{"level", 1}}},
        {"absentLevelCountsOne", {{"level", 2}}, Value::object()},
        {"greaterNameFirst", {{"longName", "b"}}, {{"longName", "a"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value base = {{"manaCost", 3}, {"race", "Neutral"}, {"evolutionLevel", "ES1"}, {"longName", "a"}};
        Value first = base, second = base;
        first.update(c.first);
        second.update(c.second);
        first["id"] = "first";
        second["id"] = "second";
        // The list starts in the wrong order, so a sort that leaves the cards as they are would
        // fail.
        std::vector<CardPtr> list = {std::make_shared<Value>(second), std::make_shared<Value>(first)};
        EXPECT_EQ(idsOf(CardManager::sortCardList(list)), (std::vector<std::string>{"first", "second"}));
    }
}


TEST_F(CardTest, CardOrderSortedInStepsEqualsOneSort) {
    // Few distinct keys among many cards, so that equal cards must keep the order they came in;
    // the counts cut runs and merges off in the middle.
    std::vector<CardPtr> input;
    // Five mana costs, two races and four names make 40 different keys for 203 cards, about five
    // cards to a key.
    for (int i = 0; i < 203; ++i)
        input.push_back(std::make_shared<Value>(Value{{"id", "c" + std::to_string(i)},
                                                      {"manaCost", (i * 7) % 5},
                                                      {"race", (i % 3) ? "Orc" : "Elf"},
                                                      {"longName", std::string(1, static_cast<char>('a' + (i * 11) % 4))}}));
    // The card order on these fields, by a plain stable sort.
    std::vector<CardPtr> once = input;
    // The strict comparison gives descending order and treats equal keys as ties, which a stable
    // sort leaves in input order. Level and evolution level are absent from these cards and cannot
    // decide anything.
    std::stable_sort(once.begin(), once.end(), [](const CardPtr& a, const CardPtr& b) {
        const auto key = [](const CardPtr& card) {
            return std::tuple((*card)["manaCost"].get<int>(), (*card)["race"].get<std::string>(),
                              (*card)["longName"].get<std::string>());
        };
        return key(a) > key(b);
    });
    const std::vector<std::string> expected = idsOf(once);
    for (const std::size_t step : {std::size_t{1}, std::size_t{31}, std::size_t{50}, std::size_t{100000}}) {
        SCOPED_TRACE(step);
        game::CardOrder order;
        for (const CardPtr& card : input) order.add(card);
        // The count starts at 1 because the call that reports the end does not pass through the
        // increment. A step of 100000 exceeds the 203 cards and must be done in that one call.
        int calls = 1;
        while (!order.sortSome(step)) ++calls;
        EXPECT_EQ(calls > 1, step < input.size()) << "a small share leaves work for later calls";
        std::vector<CardPtr> sorted = order.take();
        EXPECT_EQ(idsOf(sorted), expected);
    }
    // A card added halfway through the merging is sorted in with the rest.
    game::CardOrder order;
    for (std::size_t i = 0; i + 1 < input.size(); ++i) order.add(input[i]);
    order.sortSome(120);
    // This card is also the last of the input, so among equal cards it belongs at the end and the
    // same expected order holds.
    order.add(input.back());
    // The sorting has not been run to its end here; take() must complete the remaining work
    // itself.
    std::vector<CardPtr> sorted = order.take();
    EXPECT_EQ(idsOf(sorted), expected);
}
TEST_F(CardTest, ExperienceRaisesTheLevelUpToTheMaximum) {
    ownCards({card("e", "elf")});  // common ES1: maximum level 2
    // 300 XP would be enough for level 3, which starts at 250, but the maximum of 2 holds. The XP
    // are kept in full and not cut back to a level's limit.
    cards().addXpToCard("e", 300);
    const CardPtr elf = cards().getCard("e");
    EXPECT_EQ((*elf)["level"], 2);
    EXPECT_EQ((*elf)["xp"], 300);
    EXPECT_EQ((*elf)["hp"], 30);
    EXPECT_EQ(heardCount("cardLevelUp"), 1u);
    // At the maximum level further XP are dropped: the value stays at 300 and no second level-up
    // is announced.
    cards().addXpToCard("e", 50);
    EXPECT_EQ((*elf)["xp"], 300);
    EXPECT_EQ(heardCount("cardLevelUp"), 1u);
    EXPECT_EQ(cards().getCardMaxLevel("e"), 2);
    EXPECT_EQ(cards().getCardMaxLevel("missing"), std::nullopt);
}

TEST_F(CardTest, BestCardsGoByStrength) {
    loadModel(cardModel({cardTemplate("weak", {{"strength", 1}}), cardTemplate("strong", {{"strength", 8}})}, 2));
    ownCards({card("w", "weak"), card("s", "strong"), card("o", "orc")});
    EXPECT_EQ((*cards().getBestCard())["id"], "s");
    // The orc template has strength 1, so the sum is 1 + 8 + 1 = 10.
    EXPECT_EQ(cards().getCardStrengthOfAllCards(), 10);
    std::vector<CardPtr> none;
    // An empty list gives a null pointer, which callers have to expect.
    EXPECT_EQ(CardManager::getBestCard(none), nullptr);
}

// --- cards that are not owned ---

TEST_F(CardTest, EnemyPieceAndImageCards) {
    // Without a level the card counts as level 1, which brings no points. The bonus of 4 is split
    // in half, so the attack is 10 + 2 = 12.
    const CardPtr enemy = cards().createEnemyCard({{"card_template_id", "orc"}, {"attribBonus", 4}});
    EXPECT_EQ((*enemy)["id"], "enemycard");
    EXPECT_EQ((*enemy)["level"], 1);
    EXPECT_EQ((*enemy)["attack"], 12);
    EXPECT_FALSE(cards().existsCard("enemycard"));

    // With the flag set the given values stand: the attack stays 55 and becomes the original value
    // too. The id is overwritten all the same.
    const CardPtr full = cards().createEnemyCard({{"id", "x"}, {"card_template_id", "orc"}, {"attack", 55}}, true);
    EXPECT_EQ((*full)["id"], "enemycard");
    EXPECT_EQ((*full)["attack"], 55);
    EXPECT_EQ((*full)["originalAttack"], 55);

    // An unknown template still gives a card, but without the computed fields, whereas a null
    // record gives no card at all.
    const CardPtr bare = cards().createEnemyCard({{"card_template_id", "nosuch"}});
    EXPECT_FALSE(bare->contains("originalAttack"));
    EXPECT_EQ(cards().createEnemyCard(Value()), nullptr);

    EXPECT_EQ((*cards().createPieceCard("elf"))["isCardPiece"], true);
    const CardPtr image = cards().createImageCard("coins.png");
    EXPECT_EQ((*image)["card_template_id"], "imageCard");
    EXPECT_FALSE(image->contains("hp"));
}

// --- image names, abilities and texts ---

TEST_F(CardTest, ImageNamesTakeTheirSuffixBeforeTheExtension) {
    struct Case {
        std::string image, thumb, detail, sw, thumbSw;
    };
    // A query string stays behind the extension. The thumb adds its own parameter only where a
    // query exists, while the detail image sets width and height in both cases. A name without an
    // extension is returned unchanged because there is no place for the suffix.
    const std::vector<Case> cases = {
        {"cards/orc.png?w=100&h=140", "cards/orc_thumb.png?w=100&h=140&s=0,2", "cards/orc_detail.png?w=240&h=140",
         "cards/orcsw.png?w=100&h=140", "cards/orc_thumbsw.png?w=100&h=140&s=0,2"},
        {"cards/orc.png", "cards/orc_thumb.png", "cards/orc_detail.png?w=240&h=140", "cards/orcsw.png",
         "cards/orc_thumbsw.png"},
        {"noextension", "noextension", "noextension", "noextension", "noextension"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        const Value card = {{"image", c.image}};
        EXPECT_EQ(CardManager::getThumbImageOfCard(card), c.thumb);
        EXPECT_EQ(CardManager::getDetailImageOfCard(card), c.detail);
        EXPECT_EQ(CardManager::getSwImageOfCard(card), c.sw);
        EXPECT_EQ(CardManager::getThumbSwImageOfCard(card), c.thumbSw);
    }
    EXPECT_EQ(cards().getCardImageList("orc", true),
              (std::vector<std::string>{"cards/orc_thumb.png", "cards/orc.png", "cards/orc_detail.png?w=240&h=140",
                                        "cards/orc_thumbsw.png", "cards/orcsw.png"}));
    EXPECT_TRUE(cards().getCardImageList("nosuch").empty());
}

TEST_F(CardTest, AbilityValuesAndTexts) {
    struct Case {
        const char* name;
        Value abilities;
        std::string description;
        Value strength;  // getAbilityStrength
        std::string text;
        int special;
    };
    // A placeholder is replaced wherever it occurs and stays as text if the card has no value for
    // it, like #die#. In the third row the strength of -2 is skipped and the emptyReduction of -3
    // answers as 3. An attack counts as special there because of that field; a plain attack and
    // "die" do not.
    const std::vector<Case> cases = {
        {"strength", {{{"type", "heal"}, {"strength", 4}}}, "Heals #heal# and #heal#", 4, "Heals 4 and 4", 1},
        {"percent", {{{"type", "heal"}, {"strengthBonusPercent", 0.3}}}, "Heals #heal#", "30%", "Heals 30%", 1},
        {"negativeIsPassedOver",
         {{{"type", "raise_attack"}, {"strength", -2}}, {{"type", "attack"}, {"emptyReduction", -3}}},
         "#raise_attack#, #empty_reduction#, #empty_boost#, #die#", 3, "-2, -3, 3, #die#", 2},
        {"plainAttackIsNoAbility", {{{"type", "attack"}}, {{"type", "die"}}}, "", nullptr, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Value card = {{"ability", c.abilities}, {"abilityDescription", c.description}};
        EXPECT_EQ(CardManager::getAbilityStrength(card), c.strength);
        EXPECT_EQ(CardManager::getTextForAttribute(card), c.text);
        EXPECT_EQ(CardManager::getSpecialAbilityCount(card), c.special);
        EXPECT_EQ(CardManager::hasAbility(card), c.special > 0);
    }
    const Value card = {{"ability", {{{"type", "heal"}, {"directions", {"left", "self"}}},
                                     {{"type", "attack"}, {"directions", {"front", "left"}}}}}};
    // The directions of both abilities are joined in order of first appearance, so "left" is
    // listed once.
    EXPECT_EQ(CardManager::getAbilityDirections(card, {"heal", "attack"}),
              (std::vector<std::string>{"left", "self", "front"}));
    EXPECT_EQ(CardManager::getCidWithoutEvolutionLevel("orc_es2"), "orc");
    EXPECT_EQ(CardManager::getCidWithoutEvolutionLevel("orc"), "orc");
    EXPECT_EQ(CardManager::getCidWithoutEvolutionLevel(std::nullopt), std::nullopt);
}

// --- prices ---

TEST_F(CardTest, SellAndTrainingPrices) {
    struct Case {
        const char* name;
        Value card;
        long long sell, enhance;
    };
    // At 3 mana a rare card sells for 330 at level 1, 360 at level 2 and 420 at level 4, so a
    // level adds 30. The epic card has no rarity entry and sells for half the rare price. Its
    // training price is the same 90, since rarity enters there through the card's own
    // raritySellFactor, which makes the level 2 card dearer than one at level 4.
    const std::vector<Case> cases = {
        {"rareLevel4", {{"manaCost", 3}, {"rarity", "rare"}, {"evolutionLevel", "ES1"}, {"level", 4}}, 420, 90},
        {"rarityWithoutEntry", {{"manaCost", 3}, {"rarity", "epic"}, {"evolutionLevel", "ES1"}, {"level", 4}}, 210, 90},
        {"trainingExample",
         {{"manaCost", 3}, {"rarity", "rare"}, {"evolutionLevel", "ES1"}, {"level", 2}, {"raritySellFactor", 2}}, 360, 105},
        {"absentLevelCountsOne", {{"manaCost", 3}, {"rarity", "rare"}, {"evolutionLevel", "ES1"}}, 330, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cards().getSellPrice(c.card), c.sell);
        EXPECT_EQ(cards().getEnhancePrice(c.card), c.enhance);
    }
    EXPECT_EQ(cards().getRaritySellFactor("epic"), 1);
    EXPECT_EQ(cards().getRarityEnhanceFactor("rare"), 2);
    EXPECT_EQ(cards().getRarityEvolveFactor("rare"), 1.5);
}

TEST_F(CardTest, FusionPriceRoundsHalvesUp) {
    ownCards({card("a", "orc"), card("b", "orc"), card("e", "elf")});
    // The recipe costs 125 and the rare evolve factor is 1.5, which makes 187.5 and is rounded to
    // 188.
    EXPECT_EQ(cards().getFusionPrice("a", "b"), 188);
    EXPECT_EQ(cards().getFusionCardTemplate("a", "b"), "orc2");
    // The recipe asks for a second orc. The pair fails in both orders, because the elf is not the
    // partner and has no recipe of its own.
    EXPECT_EQ(cards().getFusionPrice("a", "e"), std::nullopt);
    EXPECT_EQ(cards().getFusionPrice("e", "a"), std::nullopt);
    EXPECT_TRUE(cards().getFusionCardTemplate("a", "e").is_null());
}

TEST_F(CardTest, FusableCardsNeedAPartner) {
    struct Case {
        int orcs;
        std::size_t fusable;
        int fuseCount;
    };
    // The first number counts cards that have a partner, the second whole pairs: three orcs are
    // all fusable but make one fusion.
    for (const Case& c : std::vector<Case>{{1, 0, 0}, {2, 2, 1}, {3, 3, 1}}) {
        SCOPED_TRACE(c.orcs);
        std::vector<Value> records = {card("e", "elf")};
        for (const char* id : {"o0", "o1", "o2"}) {
            // The elf is already in the list, so the size is one more than the orcs added so far.
            // For one orc the test passes at size 1 and stops at size 2.
            if (records.size() <= static_cast<std::size_t>(c.orcs)) records.push_back(card(id, "orc"));
        }
        ownCards(records);
        EXPECT_EQ(cards().getFusableCards().size(), c.fusable);
        EXPECT_EQ(cards().getFuseCount(), c.fuseCount);
    }
    // The collection of the last row, with three orcs, is still in place. The chosen orc is not
    // offered as its own partner, and the elf contributes none.
    const auto partners = cards().getFusableCardsFor({cards().getCard("o0"), cards().getCard("e")});
    EXPECT_EQ(idsOf(partners), (std::vector<std::string>{"o1", "o2"}));
    EXPECT_EQ(idsOf(cards().getRemainingPoolCardsStack({cards().getCard("o0")})),
              (std::vector<std::string>{"o1", "o2", "e"}));
}

TEST_F(CardTest, AssemblyPriceDependsOnTheHeldPieces) {
    struct Case {
        double held, discount;
        std::optional<double> price;
        std::string currency;
    };
    // An orc takes 5 pieces. With 3 held, 2 are missing, and the cost entry for a count of 2 asks
    // 30 gems, or 15 at the discount of 0.5. With 1 held, 4 are missing; there is no entry for
    // that and so no price.
    for (const Case& c : std::vector<Case>{{5, 1, 100, "coins"}, {7, 1, 100, "coins"}, {3, 0.5, 15, "gems"},
                                           {3, 1, 30, "gems"}, {1, 1, std::nullopt, ""}}) {
        SCOPED_TRACE(c.held);
        user().setCardPieceCount("orc", c.held);
        // The function keeps its own copy of the discount, because the manager is a singleton and
        // may still hold the function when the row is gone.
        cards().setCardPieceDiscountSource([discount = c.discount] { return discount; });
        const auto price = cards().getCardPieceAssemblyPrice("orc");
        ASSERT_EQ(price.has_value(), c.price.has_value());
        if (!price) continue;
        EXPECT_EQ(price->price, *c.price);
        EXPECT_EQ(price->currency, c.currency);
    }
}

TEST_F(CardTest, AssemblingTakesThePriceAndThePieces) {
    struct Case {
        const char* name;
        double held;
        bool done;
        Value free;
        double piecesLeft, coinsSpent, gemsSpent;
    };
    // Extra pieces stay: 7 held less 5 used leaves 2. With too few pieces all those held are used
    // up and gems pay for the rest. The "done" row still takes the pieces, but creates no card,
    // costs nothing and sends nothing.
    const std::vector<Case> cases = {
        {"allPiecesForCoins", 5, false, Value(), 0, 100, 0},
        {"extraPiecesStay", 7, false, Value(), 2, 100, 0},
        {"missingPiecesForGems", 3, false, Value(), 0, 0, 30},
        {"free", 5, false, "without_money", 0, 0, 0},
        {"doneCreatesNothing", 5, true, Value(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user().setCardPieceCount("orc", c.held);
        // The coins may not be a number before they are first set, so they count as 0 then. The
        // balances are compared by difference, since they carry over from row to row.
        const double coins = user().getCoins().is_number() ? user().getCoins().get<double>() : 0;
        const double gems = user().getGems();
        const std::size_t owned = cards().getAllUserCardsCount();
        const auto tmpId = cards().assembleCardPieces("orc", c.done, "cardpiece_screen", c.free);
        const auto commands = sent();
        // The window for sent() moves behind the requests recorded so far, so the next row sees
        // its own commands alone.
        firstCommand_ = transport_->requests().size();
        EXPECT_EQ(user().getCardPieceCount("orc"), c.piecesLeft);
        EXPECT_EQ(user().getCoins().get<double>(), coins - c.coinsSpent);
        EXPECT_EQ(user().getGems(), gems - c.gemsSpent);
        if (c.done) {
            EXPECT_FALSE(tmpId);
            EXPECT_TRUE(commands.empty());
            EXPECT_EQ(cards().getAllUserCardsCount(), owned);
            continue;
        }
        ASSERT_TRUE(tmpId);
        EXPECT_TRUE(cards().existsCard(*tmpId));
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].path, "cards2/orc/assemble");
        EXPECT_EQ(commands[0].body["tmpId"], *tmpId);
        // The field "gems" carries the price in either currency. One of the two amounts is 0 in
        // each row, so the sum is the price that was paid.
        EXPECT_EQ(commands[0].body["gems"], c.coinsSpent + c.gemsSpent);
        EXPECT_EQ(commands[0].body["context"], "cardpiece_screen");
    }
}

TEST_F(CardTest, AssemblyWithoutAPriceChangesNothing) {
    user().setCardPieceCount("orc", 1);
    // With 4 pieces missing there is no price. The call must then stop before it takes pieces,
    // creates a card or sends a command.
    EXPECT_EQ(cards().assembleCardPieces("orc", false, "deck_management"), std::nullopt);
    EXPECT_EQ(user().getCardPieceCount("orc"), 1);
    EXPECT_EQ(cards().getAllUserCardsCount(), 0u);
    EXPECT_TRUE(sent().empty());
}

TEST_F(CardTest, SellingSendsThePriceAndDestroyingLeavesCollectionAndDecks) {
    ownCards({card("a", "orc", 4), card("b", "elf")});
    decks({{{"id", 3}, {"order_id", 1}, {"cards", {{"1", "b"}, {"2", "a"}}}}});
    const CardPtr sold = cards().getCard("a");
    // Selling and removing are separate steps: this call reports the sale with its price, 420 for
    // a rare card of 3 mana at level 4, and destroyCards() takes the card out of the collection
    // and the decks.
    cards().cardSelled(*sold);
    cards().destroyCards({sold});
    EXPECT_FALSE(cards().existsCard("a"));
    EXPECT_EQ(cards().isCardInDeck("a", 1), std::nullopt);
    EXPECT_EQ(cards().getDeck(1)->getCardCount(), 1);
    cards().persistDeck(*cards().getDeck(1));
    const auto commands = sent();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].path, "cards3/a/sell");
    EXPECT_EQ(commands[0].body["coins"], 420);
    EXPECT_EQ(commands[1].body["c1"], "b");
    // An emptied slot is left out of the saved deck, not sent as an empty value.
    EXPECT_FALSE(commands[1].body.contains("c2"));

    ownCards({card("b", "elf")});
    EXPECT_FALSE(cards().existsCard("a"));
}

TEST_F(CardTest, TrainingAnswerReplacesTheCardsValues) {
    ownCards({card("e", "elf")});
    cards().applyCardData({{"id", "e"}, {"level", 2}, {"xp", 120}});
    // The new level is worked into the stats at once: 20 + 10 points = 30.
    EXPECT_EQ((*cards().getCard("e"))["hp"], 30);
    // An answer for a card that is not owned is ignored and must not create one.
    cards().applyCardData({{"id", "missing"}, {"level", 2}});
    EXPECT_FALSE(cards().existsCard("missing"));
}

TEST_F(CardTest, DestroyingAllPiecesSendsTheCommand) {
    user().setCardPieceCount("orc", 3);
    cards().destroyAllCardPieces("orc");
    EXPECT_EQ(user().getCardPieceCount("orc"), 0);
    const auto commands = sent();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].path, "cards/orc/destroy");
}

// --- the automatic deck ---

class AutoDeckTest : public CardTest {
protected:
    // One owned card per entry: {id, manaCost, more template fields}.
    void own(const std::vector<std::pair<std::string, Value>>& entries) {
        std::vector<Value> templates, records;
        for (const auto& [id, fields] : entries) {
            // Every card gets a template of its own, so that cost and abilities can differ from
            // card to card.
            templates.push_back(cardTemplate("t_" + id, fields));
            records.push_back(card(id, "t_" + id));
        }
        // The model goes in before the cards, which would otherwise be left out for want of a
        // template. The version rises with each call, starting at 2, as a case may call this
        // several times.
        loadModel(cardModel(templates, ++version_));
        ownCards(records);
    }
    int version_ = 1;
};

TEST_F(AutoDeckTest, PicksWithinTheBudgetPassByPass) {
    own({{"five", {{"manaCost", 5}}}, {"three", {{"manaCost", 3}}}, {"twoA", {{"manaCost", 2}}},
         {"twoB", {{"manaCost", 2}}}, {"one", {{"manaCost", 1}}}});
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937_64 engine(seed);
        // Both bounds are included in the range. The engine is captured by reference so that it
        // moves on from call to call; a copy inside the function would not share its state with
        // the test.
        const auto deck = cards().getAutoDeck(10, [&engine](std::int64_t low, std::int64_t high) {
            return std::uniform_int_distribution<std::int64_t>(low, high)(engine);
        });
        std::set<std::string> picked;
        double mana = 0;
        for (const auto& [slot, entry] : deck) {
            EXPECT_EQ(entry["deckPos"], slot);
            picked.insert(entry["id"].get<std::string>());
            mana += entry["manaCost"].get<double>();
        }
        // 5 + 3 + 2 would also use up the 10, but the expected deck is 5 + 2 + 2 + 1. The seed may
        // change the slots, not the choice of cards.
        EXPECT_EQ(picked, (std::set<std::string>{"five", "twoA", "twoB", "one"}));
        EXPECT_EQ(mana, 10);
    }
    EXPECT_TRUE(cards().getAutoDeck(0).empty());
}

TEST_F(AutoDeckTest, AnAttackerWinsOverAStrongerCardOfEqualCost) {
    // The budget of 2 pays for one of the two cards. The type of the ability decides: an attack of
    // 1 with the "attack" ability is preferred to 50 on a healer.
    own({{"hitter", {{"manaCost", 2}, {"attack", 1}, {"ability", {{{"type", "attack"}}}}}},
         {"big", {{"manaCost", 2}, {"attack", 50}, {"ability", {{{"type", "heal"}}}}}}});
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        std::mt19937_64 engine(seed);
        const auto deck = cards().getAutoDeck(2, [&engine](std::int64_t low, std::int64_t high) {
            return std::uniform_int_distribution<std::int64_t>(low, high)(engine);
        });
        ASSERT_EQ(deck.size(), 1u);
        EXPECT_EQ(deck.begin()->second["id"], "hitter");
    }
}

TEST_F(AutoDeckTest, SupportCardsStayOffTheEndsTheirDirectionsNeed) {
    struct Case {
        const char* name;
        Value directions;
        bool lowest;  // the random source answers the lowest (else the highest) index
        int slot;
    };
    // The slots run from 1 to 5. A card that works to its left needs a neighbour there and may
    // take 2 to 5, one that works to its right 1 to 4, and one with both 2 to 4. The lowest and
    // highest answers probe the ends of these ranges.
    const std::vector<Case> cases = {
        {"leftNotFirst", {"left"}, true, 2},      {"leftMayBeLast", {"left"}, false, 5},
        {"rightNotLast", {"right"}, false, 4},    {"rightMayBeFirst", {"right"}, true, 1},
        {"twoDirectionsInside", {"left", "right"}, true, 2},
        {"twoDirectionsInsideHigh", {"left", "right"}, false, 4},
        {"noDirectionAnywhere", Value::array(), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own({{"healer", {{"manaCost", 1}, {"ability", {{{"type", "heal"}, {"directions", c.directions}}}}}}});
        const bool lowest = c.lowest;
        const auto deck = cards().getAutoDeck(1, [lowest](std::int64_t low, std::int64_t high) { return lowest ? low : high; });
        ASSERT_EQ(deck.size(), 1u);
        EXPECT_EQ(deck.begin()->first, c.slot);
    }
}

}  // namespace

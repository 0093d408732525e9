// The local backend's deck rules: a new player's default deck and pieces, and the deck updates
// it refuses.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devbackend/card_routes.h"
#include "devbackend/command_support.h"
#include "devbackend/player_routes.h"
#include "devbackend/route_accounts.h"
#include "support/numbered.h"

namespace {

using Json = nlohmann::json;
using devbackend_tests::starterAccount;

// The count alone would let a deck with a hole pass, such as cards in slots 1, 2 and 4. Together
// with the two absent keys it pins the filled slots below the locked ones.
TEST(CardRoutesTest, ANewPlayerFillsOnlyTheUnlockedSlotsAndHoldsSomePieces) {
    const Json account = starterAccount();
    const Json& slots = account["decks"][0]["cards"];
    EXPECT_EQ(slots.size(), 3u) << slots;
    for (const char* locked : {"4", "5"}) EXPECT_FALSE(slots.contains(locked)) << slots;
    EXPECT_EQ(account["unlockedFeatures"].value("cardpieces", false), true);
    EXPECT_FALSE(account["cardPieces"].empty());
}

TEST(CardRoutesTest, ANewPlayersCardsBesideTheDeckDifferInManaAndRaceAndHoldAFusablePair) {
    const Json account = starterAccount();
    // The stated reference return type matters. With plain deduction the lambda would return a
    // copy of the template, and the loop over its "fuse" list further down could walk a temporary
    // that is already destroyed. The lookup is dereferenced unchecked, so it relies on each card
    // of the account having its template in the model.
    const auto templateOf = [](const Json& card) -> const Json& {
        return *devbackend::findById(devbackend::model().at("card_templates"), card.at("card_template_id").get<std::string>());
    };
    std::set<std::string> inDeck;
    for (const auto& [slot, id] : account["decks"][0]["cards"].items()) inDeck.insert(id.get<std::string>());
    std::set<double> manaCosts;
    std::set<std::string> races;
    std::map<std::string, int> perTemplate;
    for (const Json& card : account["cards"]) {
        // Copies are counted before deck cards are skipped, so the pair is found whether or not
        // one of its cards is in the deck. Mana costs and races come from the cards outside it.
        ++perTemplate[card.at("card_template_id").get<std::string>()];
        if (inDeck.count(card.at("id").get<std::string>())) continue;
        const Json& tmpl = templateOf(card);
        manaCosts.insert(tmpl.at("manaCost").get<double>());
        races.insert(tmpl.at("race").get<std::string>());
    }
    EXPECT_GE(manaCosts.size(), 2u);
    EXPECT_GE(races.size(), 2u);
    const std::string first = account["cards"][0].at("card_template_id");
    EXPECT_EQ(perTemplate[first], 2) << "two equal cards";
    bool fusesWithItself = false;
    // One entry naming the card's own template is enough. An entry without "with" reads as null,
    // which equals no id.
    for (const Json& entry : templateOf(account["cards"][0]).at("fuse"))
        fusesWithItself = fusesWithItself || entry.value("with", Json()) == first;
    EXPECT_TRUE(fusesWithItself);
}

// The command gives an answer in both outcomes, so it is the deck afterwards that tells acceptance
// from refusal. Each case starts from a fresh account and fills slots 1, 2 and the case's last
// slot, so a deck accepted in one case cannot reach the next.
TEST(CardRoutesTest, ADeckOverManaGroupLimitOrLocksIsRefused) {
    struct Case {
        const char* name;
        double maxMana;
        bool sameGroup;  // three cards of one evolution group (its limit is 2)
        int lastSlot;    // the slot of the third card
        bool accepted;
    };
    const Case cases[] = {
        {"three open slots within mana", 100, false, 3, true},
        {"a card in a locked slot", 100, false, 4, false},
        {"over the maximum mana", 1, false, 3, false},
        {"three equal cards", 100, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json account = starterAccount();
        account["maxMana"] = c.maxMana;
        std::string ids[3];
        for (int i = 0; i < 3; ++i) {
            // For the group case a new card of the first card's template is added for each slot,
            // rather than one id sent three times. Otherwise the account's first three cards are
            // used, which the accepted case shows to be a valid deck when mana allows it.
            const std::string templateId = c.sameGroup ? account["cards"][0]["card_template_id"].get<std::string>()
                                                       : account["cards"][i]["card_template_id"].get<std::string>();
            ids[i] = c.sameGroup ? devbackend::addNewCard(account, templateId)["id"].get<std::string>()
                                 : account["cards"][i]["id"].get<std::string>();
        }
        const Json body = {{"c1", ids[0]}, {"c2", ids[1]}, {support::numbered("c", c.lastSlot), ids[2]}};
        // This has to be a copy taken before the command, which changes the account in place; a
        // reference would compare the new deck with itself.
        const Json before = account["decks"][0]["cards"];
        ASSERT_TRUE(devbackend::cardCommand("user/me/deck/1/update/", body, account));
        const Json& after = account["decks"][0]["cards"];
        if (c.accepted) {
            // Whole objects are compared, so a slot left over from the old deck would fail as well
            // as a wrong id.
            EXPECT_EQ(after, (Json{{"1", ids[0]}, {"2", ids[1]}, {std::to_string(c.lastSlot), ids[2]}}));
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

}  // namespace

namespace {

// A training of the first starter card with the second sacrificed, and a fusion of the starter
// pair, each paid as given.
Json train(Json& account, long long money, long long gems) {
    // The card given up is the one at index 2, the same one the price in the test below is asked
    // for; the two indexes must change together. The data travels as JSON text inside the JSON
    // body, hence the dump.
    const Json data = {{"enhanceCard", account["cards"][0]["id"]}, {"sacrificedCards", {account["cards"][2]["id"]}},
                       {"money", money}, {"gems", gems}};
    return *devbackend::cardCommand("cards3/enhance", {{"enhancedata", data.dump()}}, account);
}

// The price is asked of the backend and the table is written as offsets from it, so new prices
// need no new numbers here. It must be above zero, or price - 1 would be a negative payment. In
// the accepted case price + 5 coins are held and 5 remain.
TEST(CardRoutesTest, ATrainingIsTakenOnlyAtTheBackendsOwnPrice) {
    const long long price = devbackend::trainingPrice(starterAccount()["cards"][2]);
    ASSERT_GT(price, 0);
    struct Case {
        const char* name;
        long long coins, money, gems;
        bool accepted;
    };
    const Case cases[] = {
        {"the price in coins", price + 5, price, 0, true},
        {"less than the price", price + 5, price - 1, 0, false},
        {"gems beside enough coins", price + 5, price, 1, false},
        {"short coins without the gems for the rest", price - 1, price - 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json account = starterAccount();
        account["coins"] = c.coins;
        // Taken after the coins are set, so a refusal is checked against the exact account the
        // command received, balance included.
        const Json before = account;
        const Json answer = train(account, c.money, c.gems);
        ASSERT_TRUE(answer.is_array() && !answer.empty());
        EXPECT_EQ(answer[0].value("_type", "") != "error", c.accepted) << answer;
        if (!c.accepted) {
            EXPECT_EQ(account, before) << "a refused payment changes nothing";
            continue;
        }
        EXPECT_EQ(account["coins"], c.coins - price);
        const Json& trained = answer[0]["card"];
        EXPECT_EQ(trained["id"], account["cards"][0]["id"]);
        EXPECT_TRUE(trained.contains("level"));
        // The id comes from the earlier copy, because after the training index 2 of the live list
        // need not be that card any more.
        EXPECT_EQ(answer[0]["sacrificed"], Json::array({before["cards"][2]["id"]}));
    }
}

}  // namespace

namespace {

// A fusion of the starter pair (the first card and its second copy, last in the collection), paid
// as given.
Json fuse(Json& account, long long money, long long gems) {
    // Both payment figures go in unchecked, so a case can offer a sum that the backend must
    // refuse.
    const Json data = {{"cards", {account["cards"][0]["id"], account["cards"].back()["id"]}}, {"money", money}, {"gems", gems}};
    return *devbackend::cardCommand("cards2/fuse", {{"fusedata", data.dump()}}, account);
}

// The pair is priced on an account of its own, and the optional is read after the assertion that
// it holds a price. Each case then sets both balances, because a fusion may draw on gems as well
// as coins.
TEST(CardRoutesTest, AFusionIsTakenOnlyAtTheBackendsOwnPriceInCoinsOrAllCoinsAndTheGemsForTheRest) {
    const Json pair = starterAccount()["cards"];
    const auto found = devbackend::fusionPrice(pair[0], pair.back());
    ASSERT_TRUE(found);
    const long long price = *found;
    // Some cases hold 50 coins less than the price; this keeps that balance above zero, so they do
    // test a payment made partly in coins.
    ASSERT_GT(price, 50);
    // Without experience, 50 coins are worth one gem (rounded up).
    struct Case {
        const char* name;
        long long coins, gemsHeld, money, gems;
        bool accepted;
    };
    // Gems may cover a shortfall but not replace coins that are there. Holding price - 50, the
    // player must offer all of it plus one gem; offering price - 60 with the same gem is refused,
    // and so is a gem when the coins suffice. The last case offers the right sum with no gem in
    // the account.
    const Case cases[] = {
        {"the price in coins", price + 5, 20, price, 0, true},
        {"coins equal to the price", price, 20, price, 0, true},
        {"less than the price", price + 5, 20, price - 1, 0, false},
        {"gems beside enough coins", price + 5, 20, price, 1, false},
        {"all coins and the gem for the rest", price - 50, 20, price - 50, 1, true},
        {"short coins without the gems", price - 50, 20, price - 50, 0, false},
        {"short coins, some kept back", price - 50, 20, price - 60, 1, false},
        {"the gem named but not held", price - 50, 0, price - 50, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json account = starterAccount();
        account["coins"] = c.coins;
        account["gems"] = c.gemsHeld;
        const Json before = account;
        const Json answer = fuse(account, c.money, c.gems);
        ASSERT_TRUE(answer.is_array() && !answer.empty());
        EXPECT_EQ(answer[0].value("_type", "") != "error", c.accepted) << answer;
        if (!c.accepted) {
            EXPECT_EQ(account, before) << "a refused payment changes nothing";
            continue;
        }
        // What was offered is what is taken: the mixed payment leaves 0 coins and 19 of the 20
        // gems, while the first case leaves 5 coins and all 20 gems.
        EXPECT_EQ(account["coins"], c.coins - c.money);
        EXPECT_EQ(account["gems"], c.gemsHeld - c.gems);
        const Json& fused = answer[0]["card"];
        EXPECT_EQ(account["cards"].size(), before["cards"].size() - 1) << "two cards became one";
        // The fused card is expected at the end of the collection. Its id is called "cardid" in
        // this answer but "id" in the account, whereas a training's answer uses "id".
        EXPECT_EQ(account["cards"].back()["id"], fused["cardid"]);
        const Json* tmpl = devbackend::findById(devbackend::model().at("card_templates"), pair[0]["card_template_id"].get<std::string>());
        EXPECT_EQ(fused["card_template_id"], tmpl->at("evolvesTo")) << "the pair's next stage";
        for (const char* field : {"level", "xp", "attribBonus"}) EXPECT_TRUE(fused.contains(field)) << field;
    }
}

}  // namespace

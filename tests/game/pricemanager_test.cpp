/*
 * Checks the price functions against models and promotion messages pushed in through the card
 * fixture. The functions take little or no input of their own, so a test first loads a model, then
 * sends user or promotion messages, and only then asks for a price. Expected values are worked out
 * by hand and mostly sit on a fraction, so that a change in rounding shows up.
 */
#include "game/pricemanager.h"

#include <gtest/gtest.h>

#include "game/cardmanager_fixture.h"
#include "game/promotionmanager.h"
#include "game/usermanager.h"

namespace {

namespace pricemanager = game::pricemanager;
using card_tests::CardTest;

class PriceManagerTest : public CardTest {
protected:
    // Starts from a fresh cardModel() on each call, so fields of an earlier case do not leak into
    // the next. The merge is by top-level key: a given premiumConversion replaces the whole entry.
    void withModel(const Value& fields) {
        Value model = cardModel();
        model.update(fields);
        // Counted up before use, so the first load carries 2 and no two loads in a test share a
        // version.
        model["version"] = ++version_;
        loadModel(model);
    }
    void withXp(double xp) { receive({{{"_type", "user"}, {"id", "42"}, {"xp", xp}}}); }

    int version_ = 1;
};

// The price is factor * coins / sqrt(xpOffset + xpFactor * xp), rounded up. For "rounded up" that
// is 2 * 12 / sqrt(21 + 4) = 4.8, so 5. A base of zero or less has no usable root and divides by 1
// instead: 0.5 * 9 = 4.5, so 5.
TEST_F(PriceManagerTest, CoinsConvertToGemsOverTheRootOfTheExperience) {
    struct Case {
        const char* name;
        Value conversion;  // null: the model has none
        double xp, coins;
        long long gems;
    };
    const Case cases[] = {
        {"defaults", Value(), 100, 95, 10},
        {"rounded up", {{"factor", 2}, {"xpOffset", 21}, {"xpFactor", 1}}, 4, 12, 5},
        {"xp factor", {{"factor", 1}, {"xpOffset", 0}, {"xpFactor", 4}}, 25, 50, 5},
        {"no coins", {{"factor", 3}}, 9, 0, 0},
        {"no experience: the root counts as 1", {{"factor", 0.5}, {"xpOffset", 0}, {"xpFactor", 1}}, 0, 9, 5},
        {"negative base: the root counts as 1", {{"factor", 1}, {"xpOffset", -20}, {"xpFactor", 1}}, 4, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        withModel(c.conversion.is_null() ? Value::object() : Value{{"premiumConversion", c.conversion}});
        withXp(c.xp);
        EXPECT_EQ(pricemanager::convertInGameToPremium(c.coins), c.gems);
    }
}

TEST_F(PriceManagerTest, EnhancePriceSumsTheSacrificedCards) {
    const auto card = [](int level) {
        return std::make_shared<Value>(Value{{"manaCost", 3}, {"rarity", "rare"}, {"evolutionLevel", "ES1"}, {"level", level}});
    };
    EXPECT_EQ(pricemanager::getEnhancePrice({}), 0);
    EXPECT_EQ(pricemanager::getEnhancePrice({card(4), card(1)}),
              cards().getEnhancePrice(*card(4)) + cards().getEnhancePrice(*card(1)));
}

TEST_F(PriceManagerTest, RandomPiecePriceTakesTheDiscountRoundedUp) {
    EXPECT_EQ(pricemanager::getRandomCardPiecePrice(), 0);
    withModel({{"cardPieceConfig", {{"randomCardPieceCosts", 25}}}});
    EXPECT_EQ(pricemanager::getRandomCardPiecePrice(), 25);
    // Called for its effect alone: the promotion manager has to exist before the event is emitted,
    // or the discount would reach nobody.
    game::PromotionManager::getInstance();
    backend().emit("promotionsReceived", {{"_type", "promotions"}, {"modifiers", {{"cardpiece_discount", {{"value", 0.7}}}}}});
    EXPECT_EQ(pricemanager::getRandomCardPiecePrice(), 18);  // 17.5 up
}

// The dearer mana potion comes first in the list, so taking the first match would give 12 instead
// of 5. An item whose cost is not an object yields no price, just like an unknown type. The factor
// may also raise the price: 7 * 2 = 14.
TEST_F(PriceManagerTest, PotionPriceIsTheCheapestItemWithTheDiscountRoundedUp) {
    const Value items = Value::array({
        {{"id", "m12"}, {"itemType", "mana_potion"}, {"cost", {{"amount", 12}, {"currency", "gems"}}}},
        {{"id", "m5"}, {"itemType", "mana_potion"}, {"cost", {{"amount", 5}, {"currency", "gems"}}}},
        {{"id", "s7"}, {"itemType", "stamina_potion"}, {"cost", {{"amount", 7}, {"currency", "gems"}}}},
        {{"id", "broken"}, {"itemType", "elixir"}, {"cost", "free"}},
    });
    struct Case {
        const char* item;
        Value discount;  // null: no modifier
        std::optional<long long> gems;
    };
    const Case cases[] = {
        {"mana_potion", Value(), 5},
        {"mana_potion", 0.7, 4},  // 3.5 up
        {"stamina_potion", 0.5, 4},  // 3.5 up
        {"stamina_potion", 2, 14},
        {"elixir", Value(), std::nullopt},
        {"unknown_potion", Value(), std::nullopt},
    };
    withModel({{"shopItems", items}});
    game::PromotionManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " at " + c.discount.dump());
        const Value modifiers = c.discount.is_null() ? Value::object() : Value{{"potion_discount", {{"value", c.discount}}}};
        backend().emit("promotionsReceived", {{"_type", "promotions"}, {"modifiers", modifiers}});
        EXPECT_EQ(pricemanager::getPotionPrice(c.item), c.gems);
    }
}

}  // namespace

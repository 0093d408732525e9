/*
 * Checks three functions that write test layouts into server records in place. Each picks its
 * record by an id, and records with another id must come out as they went in.
 */
#include "ui/screens/test/loadatagenerator.h"

#include <gtest/gtest.h>

namespace ui::screens::test::loadatagenerator {
namespace {

TEST(LoaDataGeneratorTest, OnlyTheNamedPromotionPopupAndBoosterGetTheTestLayouts) {
    // One record to change, one to leave alone, and a plain string, which shows that list entries
    // that are not objects have to be tolerated.
    Value promotions = {{{"id", "gold_promo_1"}, {"loa", "old"}}, {{"id", "gold_promo_2"}}, "not a record"};
    // Compares addresses: the function returns its argument itself, not a copy.
    EXPECT_EQ(&preparePromoBanner(promotions), &promotions);
    EXPECT_EQ(promotions[0]["loa"], testBanner());
    EXPECT_EQ(promotions[0]["loa"]["id"], "testloa");
    EXPECT_FALSE(promotions[1].contains("loa"));

    Value popup = {{"id", "beginner_package_popup_v2"}};
    Value other = {{"id", "another_popup"}};
    preparePromotionPopup(popup);
    preparePromotionPopup(other);
    EXPECT_EQ(popup["loalayout"], testPopup());
    EXPECT_EQ(other, (Value{{"id", "another_popup"}}));

    Value booster = {{"cid", "booster3_rare_draw"}, {"img", "x.png"}, {"preBoosterPack", true}, {"price", 50}};
    const Value untouched = {{"cid", "booster1_common"}, {"img", "y.png"}};
    Value otherBooster = untouched;
    prepareBoosterData(booster);
    prepareBoosterData(otherBooster);
    EXPECT_EQ(otherBooster, untouched);
    // The chosen booster loses its picture, its true flag turns false and three time fields get
    // one common value, while the price of 50 stays.
    EXPECT_FALSE(booster.contains("img"));
    EXPECT_EQ(booster["preBoosterPack"], false);
    for (const char* field : {"boosterTimeout", "preBoosterTimeout", "promoEndTime"}) EXPECT_EQ(booster[field], 1426481200) << field;
    EXPECT_EQ(booster["price"], 50);
    const Value& children = booster["loalayout"]["boosterImg"]["children"];
    for (const char* name : {"discountTimerLbl", "preTimerLbl", "boosterEndsTimerLbl", "tokenImg", "portalAnim"})
        EXPECT_TRUE(children.contains(name)) << name;
    EXPECT_EQ(children["discountTimerLbl"]["layout"]["rotation"], 13);
}

}  // namespace
}  // namespace ui::screens::test::loadatagenerator

// The local backend's booster packs as the item shop previews them: by the first cards of a
// pack's list.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/command_support.h"

namespace {

using Json = nlohmann::json;

// The place of the template's rarity in the model's rarity list, the rarest last.
long rarityRank(const std::string& templateId) {
    const Json* card = devbackend::findById(devbackend::model().at("card_templates"), templateId);
    if (!card) return -1;
    const Json& rarities = devbackend::model().at("rarities");
    for (std::size_t r = 0; r < rarities.size(); ++r)
        if (rarities[r].at("id") == card->at("rarity")) return static_cast<long>(r);
    return -1;
}

TEST(CampaignBoostersTest, EachPackListsItsOwnCardsRarestFirst) {
    const Json& packs = devbackend::model().at("boosterPacks");
    ASSERT_FALSE(packs.empty());
    for (const Json& pack : packs) {
        SCOPED_TRACE(pack.at("id").dump());
        std::vector<long> ranks;
        for (const Json& card : pack.at("cards")) ranks.push_back(rarityRank(card.get<std::string>()));
        ASSERT_GT(ranks.size(), 1u);
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            EXPECT_GE(ranks[i], 0) << "a template of the model";
            if (i > 0) {
                EXPECT_LE(ranks[i], ranks[i - 1]) << "place " << i;
            }
        }
        EXPECT_GT(ranks.front(), ranks.back()) << "the pack holds more than one rarity";
    }
}

}  // namespace

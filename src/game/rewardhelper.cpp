/*
 * Works on loosely typed reward records, where `type` decides which other fields matter. A draw
 * drops the entries whose count under `getRewardId` has used up their `maxDraw`, weighs the rest
 * by `chance` and returns an adjusted copy. The picture functions share one constant table and
 * otherwise use the record's own `card` or `img`.
 */
#include "game/rewardhelper.h"

#include <cmath>
#include <map>

#include "game/cardmanager.h"
#include "game/promotionmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace game::rewardhelper {

namespace {

using qvlib::member;

std::string typeOf(const Value& reward) {
    const Value& type = member(reward, "type");
    return type.is_string() ? type.get<std::string>() : std::string();
}

using qvlib::numberOr;

struct RewardImages {
    const char* card;
    const char* thumb;
};

const std::map<std::string, RewardImages>& rewardImages() {
    static const std::map<std::string, RewardImages> images = {
        {"Money", {"assets/gfx/hud/rewardcards/card_money01.png", "assets/gfx/hud/rewardcards/card_money01_thumb.png"}},
        {"Gems", {"assets/gfx/hud/rewardcards/card_gem01.png", "assets/gfx/hud/rewardcards/card_gem01_thumb.png"}},
        {"ManaPotion",
         {"assets/gfx/hud/rewardcards/card_potionblue01.png", "assets/gfx/hud/rewardcards/card_potionblue01_thumb.png"}},
        {"StaminaPotion",
         {"assets/gfx/hud/rewardcards/card_potionred01.png", "assets/gfx/hud/rewardcards/card_potionred01_thumb.png"}},
    };
    return images;
}

}  // namespace

// Money prefers `baseAmount` because a drawn reward's `amount` is already scaled: 100 drawn at
// modifier 1.5 carries 150 but still counts as "Money.100", the id of its list entry.
std::string getRewardId(const Value& reward) {
    const std::string type = typeOf(reward);
    const auto idWith = [&](const char* key) { return type + "." + qvlib::logging::textForm(member(reward, key)); };
    if (type == "Money") return idWith(member(reward, "baseAmount").is_null() ? "amount" : "baseAmount");
    if (type == "Gems" || type == "StaminaPotion" || type == "ManaPotion") return idWith("amount");
    if (type == "Card" || type == "Cardpiece") return idWith("card");
    return "";
}

bool isCardType(const Value& reward) { return typeOf(reward).find("Card") != std::string::npos; }

Value chooseReward(const Value& rewards, const Value& counts, double dice, double goldModifier) {
    if (!rewards.is_array()) return Value();
    // The listed amount is the base amount; the draw counts under the id of the list entry.
    std::vector<Value> eligible;
    double weights = 0;
    for (const Value& entry : rewards) {
        if (!entry.is_object()) continue;
        Value candidate = entry;
        // Must be set before the id is taken below, so that the list entry and the later drawn
        // copy share one id.
        if (!member(entry, "amount").is_null()) candidate["baseAmount"] = entry["amount"];
        const Value& drawn = member(counts, getRewardId(candidate).c_str());
        // An entry without a numeric `maxDraw` has a limit of 0 and is therefore skipped even
        // before its first draw.
        if (numberOr(member(entry, "maxDraw"), 0) <= numberOr(drawn, 0)) continue;
        weights += numberOr(member(entry, "chance"), 0);
        eligible.push_back(std::move(candidate));
    }
    // Covers an empty or used-up list and keeps the division below from dividing by zero.
    if (weights <= 0) return Value();
    double share = 0;
    for (Value& candidate : eligible) {
        // Chances 1 and 3 give running shares of 0.25 and 1.0: a dice of 0.25 still takes the
        // first entry, 0.3 takes the second.
        share += numberOr(member(candidate, "chance"), 0) / weights;
        if (dice > share) continue;
        if (typeOf(candidate) == "Money" && candidate["amount"].is_number()) {
            // 25 at modifier 1.5 is 37.5 and becomes 38, while `baseAmount` stays 25.
            candidate["amount"] = std::ceil(candidate["amount"].get<double>() * goldModifier);
        }
        return candidate;
    }
    return Value();
}

Value chooseReward(const Value& rewards, const Value& counts, double dice) {
    return chooseReward(rewards, counts, dice, PromotionManager::getInstance().getGoldModifier());
}

std::optional<std::string> getRewardCardImage(const Value& reward) {
    if (auto it = rewardImages().find(typeOf(reward)); it != rewardImages().end()) return it->second.card;
    return std::nullopt;
}

CardPtr getCardDataFromReward(const Value& reward) {
    const std::string type = typeOf(reward);
    auto& cards = CardManager::getInstance();
    // Card types are shown as a level 1 card made from the template id in `card`, whatever else
    // the record holds.
    if (isCardType(reward)) return cards.createEnemyCard({{"card_template_id", member(reward, "card")}, {"level", 1}});
    if (const auto image = getRewardCardImage(reward)) return cards.createImageCard(*image);
    if (type == "BoosterToken") return cards.createImageCard(member(reward, "img"));
    return nullptr;
}

std::string getImageFromReward(const Value& reward) {
    // Same table as the card picture, but the small variant. Card types are not in it and end up
    // with "".
    if (auto it = rewardImages().find(typeOf(reward)); it != rewardImages().end()) return it->second.thumb;
    const Value& image = member(reward, "img");
    return typeOf(reward) == "BoosterToken" && image.is_string() ? image.get<std::string>() : std::string();
}

}  // namespace game::rewardhelper

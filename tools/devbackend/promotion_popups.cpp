/*
 * Shows and sells one promotion offer, with the account's `promotionOffersBought` list linking the
 * two: buying appends the offer id there, and both the popup and a second purchase test for it
 * through bought(). The same reward list is shown in the offer, granted to the inventory and
 * returned in the purchase answer, so the three agree.
 */
#include "promotion_popups.h"

#include "tutorial_model.h"

#include <algorithm>

#include "command_support.h"

namespace devbackend {

namespace {

// A new player's 20 gems cover this and leave 5.
constexpr double offerCost = 15;

const Json& offerRewards() {
    static const Json rewards = Json::array({{{"type", "StaminaPotion"}, {"amount", 3}}, {{"type", "ManaPotion"}, {"amount", 2}}});
    return rewards;
}

// The inventory item a reward type fills.
const char* inventoryItem(const Json& reward) {
    // A reward type added to offerRewards needs a case here too; without one, grant skips it
    // although the answer still lists it.
    const Json& type = member(reward, "type");
    if (type == "StaminaPotion") return "stamina_potion";
    if (type == "ManaPotion") return "mana_potion";
    return nullptr;
}

// Adds to what the player has: one stamina potion and a reward of 3 make 4. A missing inventory or
// item entry is created first.
void grant(const Json& reward, Json& account) {
    const char* item = inventoryItem(reward);
    if (!item) return;
    Json& inventory = account["inventory"];
    if (!inventory.is_object()) inventory = Json::object();
    Json& entry = inventory[item];
    if (!entry.is_object()) entry = Json::object();
    entry["count"] = number(entry, "count") + number(reward, "amount", 1);
}

// An account whose list is absent or not an array has bought nothing.
bool bought(const Json& account) {
    const Json& offers = member(account, "promotionOffersBought");
    return offers.is_array() && std::find(offers.begin(), offers.end(), Json(promotionOfferId)) != offers.end();
}

}  // namespace

Json promotionOffer(const std::string& host) {
    // The picture's path lies under "/assets/", so the model's image route serves it, and the size
    // in its query is what the picture list reads.
    return {{"id", promotionOfferId},
            {"popupImage", "remoteAsset://" + host + "/assets/promotions/starter_pack.png?w=280&h=300"},
            {"cost", {{"amount", offerCost}, {"currency", "gems"}}},
            {"rewards", offerRewards()},
            {"promoPackage", "starter"}};
}

void addPromotionOffer(const std::string& path, const Json& account, const Json& config, const std::string& host,
                       Json& answer) {
    // A config without `promotionPopup` counts as true.
    if (path != "promotions" || !config.value("promotionPopup", true) || bought(account)) return;
    // A new player first follows the tutorial from the quest map into the first quest; an offer
    // over the map would take its steps down there.
    if (!tutorialLeftTheMap(account)) return;
    answer.push_back(message("promo_popup_v2", {{"popups", Json::array({promotionOffer(host)})}}));
}

std::optional<Json> promotionOfferCommand(const std::string& path, Json& account) {
    // For a path of another shape the id is empty, which also differs from the offer's, so other
    // paths and other shop items both leave here.
    if (pathId(path, "shop2/", "/buy") != promotionOfferId) return std::nullopt;
    if (bought(account)) return refused("the promotion offer was bought before");
    // Every refusal comes before the first change to the account, so a refused purchase takes no
    // gems and grants nothing. Exactly 15 gems are enough.
    if (number(account, "gems") < offerCost) return refused("too few gems for the promotion offer");
    account["gems"] = number(account, "gems") - offerCost;
    for (const Json& reward : offerRewards()) grant(reward, account);
    Json& offers = account["promotionOffersBought"];
    if (!offers.is_array()) offers = Json::array();
    offers.push_back(promotionOfferId);
    return Json::array({message("buyed_items", {{"items", offerRewards()}})});
}

}  // namespace devbackend

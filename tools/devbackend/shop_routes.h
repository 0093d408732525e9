// The shop of the local backend: the in-game shop items (potions for gems), the gem packs of the
// platform store and the commands that spend, use and credit them:
//   "shop/<id>/buy"                the shop item for its gem price (discounted by the config's
//                                  `potionDiscount`, rounded up); its item goes to the inventory
//   "shop2/<id>/buy"               the same, answered with `buyed_items`
//   "user/me/inventory/<item>/use" drinks a held potion: stamina or mana refilled to the maximum
//   "user/me/getshopinfo/"         the gem packs, for a client-info record with the right key and hash
//   "user/me/verifypurchase/"      a store receipt in a client-info record ({purchase}): the gems of
//                                  the pack are credited once the receipt checks out
// Prices and amounts come from the model and the account, never from the client.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// The model's `shopItems`: potions, each with an `id` and a `cost` in gems.
const nlohmann::json& shopItems();
// The model's gem packs (`premiumShopInfo.items`), each {id, title, amount, price}, a promotion's
// also with `oldPrice` and the `bonus` gems inside its amount.
const nlohmann::json& gemPacks();

// Whether the path buys a shop item or drinks a potion: changes the client counts itself as it
// sends them, so their answers carry no user record (one arriving in the middle of a quest counted
// again the coins of kills still flying to the status bar, and undid a potion drunk meanwhile).
bool clientCountsItself(const std::string& path);

// The answer messages for a shop command of the user's account; nothing for any other path.
std::optional<nlohmann::json> shopCommand(const std::string& path, const nlohmann::json& body, nlohmann::json& account,
                                          const std::string& userId, const nlohmann::json& config);

}  // namespace devbackend

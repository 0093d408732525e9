/*
 * Matches a command path to a shop operation and changes the account in place. Gems buy potions,
 * which are counted in the inventory until they are used, and a confirmed store receipt adds gems.
 * Each operation finishes its checks before it takes or credits anything, so a refusal leaves gems
 * and potion counts as they were. The items and gem packs are fixed tables built on first use.
 */
#include "shop_routes.h"

#include <cmath>

#include "build_flags.h"
#include "command_support.h"

namespace devbackend {

namespace {

// The text of a value as the client concatenates it for the hash.
std::string hashText(const Json& value) {
    if (value.is_null()) return "null";
    // Taken bare, because dump would put quotes around it and change the hash. The text "7" and
    // the number 7 thus give the same result.
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// Whether the client-info record carries the build's request key and an intact hash. The hash
// only shows that the record arrived as the client built it; it proves no purchase.
bool intactRecord(const Json& record) {
    if (!record.is_object() || member(record, "key") != build_flags::shopRequestKey) return false;
    std::string text;
    // The order is part of the hash: the fields are joined without separators, and a missing one
    // adds the word null instead of being skipped.
    for (const char* field : {"pid", "receipt", "sandbox", "version", "key", "uid", "sessionid", "usergroup"}) {
        text += hashText(member(record, field));
    }
    // The language comes last and is the one field whose absence reads as "en" rather than "null".
    text += member(record, "lang").is_null() ? "en" : hashText(record["lang"]);
    return member(record, "hash") == hmacSha512Hex(build_flags::shopHashKey, text);
}

// The sandbox store's receipts read "sandbox:<product id>:<token>"; this stands in for asking
// the platform store whether it sold the product.
bool storeSoldIt(const Json& record) {
    const Json& receipt = member(record, "receipt");
    // For the pack gems_50 the prefix is "sandbox:gems_50:", 16 characters long. A receipt must
    // start with it and be longer, so one with an empty token fails. The closing colon keeps an id
    // from matching a longer one that begins the same way.
    const std::string prefix = "sandbox:" + idText(member(record, "pid")) + ":";
    return receipt.is_string() &&
           receipt.get<std::string>().size() > prefix.size() && receipt.get<std::string>().rfind(prefix, 0) == 0;
}

// Creates whatever is missing on the way, down to a count of 0, and returns a reference into the
// account, so assigning to it changes the inventory.
Json& inventoryCount(Json& account, const std::string& item) {
    Json& inventory = account["inventory"];
    if (!inventory.is_object()) inventory = Json::object();
    Json& entry = inventory[item];
    if (!entry.is_object()) entry = Json::object();
    if (!entry["count"].is_number()) entry["count"] = 0;
    return entry["count"];
}

// Buys the shop item; the bought item's type, or a refusal.
std::optional<std::string> buy(const std::string& id, Json& account, const Json& config, std::string& why) {
    const Json* item = findById(shopItems(), id);
    if (!item) {
        why = "no shop item " + id;
        return std::nullopt;
    }
    // Rounds up to whole gems: 12 at a discount factor of 0.9 is 10.8 and costs 11. The tiny
    // subtraction keeps a product that floating point puts just above a whole number from costing
    // one gem more.
    const double price = std::ceil(number(member(*item, "cost"), "amount") * number(config, "potionDiscount", 1) - 1e-9);
    if (number(account, "gems") < price) {
        why = "too few gems for " + id;
        return std::nullopt;
    }
    account["gems"] = number(account, "gems") - price;
    const std::string type = member(*item, "itemType").get<std::string>();
    // Counted under the item type and not the shop id, because `use` looks potions up by type:
    // buying stamina_potion_1 raises stamina_potion.
    Json& count = inventoryCount(account, type);
    count = count.get<double>() + 1;
    return type;
}

Json use(const std::string& item, Json& account) {
    struct Pool {
        const char* value;
        const char* maximum;
    };
    const std::optional<Pool> pool = item == "stamina_potion" ? std::optional<Pool>({"stamina", "maxStamina"})
                                     : item == "mana_potion"  ? std::optional<Pool>({"mana", "maxMana"})
                                                              : std::nullopt;
    // Must come before `inventoryCount`, which would otherwise create an inventory entry for any
    // name sent.
    if (!pool) return refused("no potion " + item);
    Json& count = inventoryCount(account, item);
    if (count.get<double>() < 1) return refused("no " + item + " left");
    count = count.get<double>() - 1;
    account[pool->value] = number(account, pool->maximum);
    return success();
}

Json verify(const Json& body, Json& account, const std::string& userId) {
    const Json record = objectField(body, "purchase");
    if (!intactRecord(record)) return refused("purchase record with a wrong key or hash");
    // The record names its player inside the hashed text, and that player has to be the one whose
    // account is credited.
    if (idText(member(record, "uid")) != userId) return refused("purchase record of another player");
    const Json* pack = findById(gemPacks(), idText(member(record, "pid")));
    if (!pack || !storeSoldIt(record)) return refused("receipt not confirmed by the store");
    Json& receipts = account["receipts"];
    if (!receipts.is_array()) receipts = Json::array();
    // Credited receipts stay in the account, so one sent again is found here and its gems are
    // added only once.
    for (const Json& used : receipts) {
        if (used == record["receipt"]) return refused("receipt already credited");
    }
    receipts.push_back(record["receipt"]);
    account["gems"] = number(account, "gems") + number(*pack, "amount");
    return success();
}

}  // namespace

const Json& shopItems() {
    static const Json items = Json::array({
        {{"id", "stamina_potion_1"}, {"itemType", "stamina_potion"}, {"cost", {{"amount", 5}, {"currency", "gems"}}}, {"price", 5}},
        {{"id", "mana_potion_1"}, {"itemType", "mana_potion"}, {"cost", {{"amount", 5}, {"currency", "gems"}}}, {"price", 5}},
        {{"id", "mana_potion_3"}, {"itemType", "mana_potion"}, {"cost", {{"amount", 12}, {"currency", "gems"}}}, {"price", 12}},
    });
    return items;
}

const Json& gemPacks() {
    static const Json packs = Json::array({
        {{"id", "gems_50"}, {"title", "Pouch of Gems"}, {"amount", 50}, {"price", "0.99"}},
        {{"id", "gems_120"}, {"title", "Sack of Gems"}, {"amount", 120}, {"price", "1.99"}},
        // On promotion: the old price struck through and the bonus part of the amount.
        {{"id", "gems_300"}, {"title", "Chest of Gems"}, {"amount", 300}, {"price", "4.99"}, {"oldPrice", "5.99"}, {"bonus", 60}},
    });
    return packs;
}

// These are the buying and drinking paths of `shopCommand`; a path changed there has to change
// here too.
bool clientCountsItself(const std::string& path) {
    return pathId(path, "shop/", "/buy") || pathId(path, "shop2/", "/buy") || pathId(path, "user/me/inventory/", "/use");
}

std::optional<Json> shopCommand(const std::string& path, const Json& body, Json& account, const std::string& userId,
                                const Json& config) {
    std::string why;
    // The condition is evaluated first, so `buy` has filled `why` by the time the refusal reads
    // it.
    if (const auto id = pathId(path, "shop/", "/buy")) return buy(*id, account, config, why) ? success() : refused(why);
    if (const auto id = pathId(path, "shop2/", "/buy")) {
        const auto type = buy(*id, account, config, why);
        if (!type) return refused(why);
        return Json::array({message("buyed_items", {{"items", Json::array({{{"type", *type}, {"amount", 1}}})}})});
    }
    if (const auto item = pathId(path, "user/me/inventory/", "/use")) return use(*item, account);
    if (path == "user/me/getshopinfo/") {
        if (!intactRecord(objectField(body, "shopinfo"))) return refused("shop info record with a wrong key or hash");
        return Json::array({message("getshopinfo", {{"items", gemPacks()}})});
    }
    if (path == "user/me/verifypurchase/") return verify(body, account, userId);
    return std::nullopt;
}

}  // namespace devbackend

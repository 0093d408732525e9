/*
 * Turns XP into levels, and levels into attribute points and rewards. Both commands first call
 * raiseLevel, so the level is current before anything is decided. Two separate debts then wait in
 * the account: unspent `attributePoints`, and the levels between `levelRewardedTo` and `level`.
 * The check only lists the rewards owed, while the distribution spends points, pays those rewards
 * and moves `levelRewardedTo` up. Since levelRewards depends on nothing but the level and the
 * model, the rewards listed are the ones paid later.
 */
#include "levelup_routes.h"

#include <cmath>
#include <vector>

#include "card_routes.h"
#include "command_support.h"
#include "feature_unlocks.h"

namespace devbackend {

namespace {

constexpr long long coinsPerLevel = 100;

const Json& playerDefaults() { return member(model(), "playerDefaults"); }

long long rewardedTo(const Json& account) { return account.value("levelRewardedTo", 1LL); }

// Starts one above the last paid level and includes the current one: with 1 paid and level 3
// reached, it joins the rewards of levels 2 and 3. With nothing owed the array is empty.
Json pendingRewards(const Json& account) {
    Json rewards = Json::array();
    for (long long level = rewardedTo(account) + 1; level <= account.value("level", 1LL); ++level) {
        for (const Json& reward : levelRewards(static_cast<int>(level))) rewards.push_back(reward);
    }
    return rewards;
}

// Adds the announcement of the features that the level has newly opened.
void announceUnlocks(Json& account, Json& answer) {
    Json unlocked = announceUnlockedFeatures(account);
    if (!unlocked.is_null()) answer.push_back(std::move(unlocked));
}

// Despite being a query it can change the account, because the level is raised here and newly
// opened features are announced.
Json check(Json& account) {
    raiseLevel(account);
    const bool pending = number(account, "attributePoints") > 0 || account.value("level", 1LL) > rewardedTo(account);
    Json answer = Json::array({message("check_levelup", {{"levelup", pending},
                                                         {"level", account.value("level", 1LL)},
                                                         {"reward", pendingRewards(account)}})});
    announceUnlocks(account, answer);
    return answer;
}

// A whole, non-negative number of points, or nothing.
std::optional<long long> points(const Json& body, const char* key) {
    const Json& value = member(body, key);
    if (!value.is_number()) return std::nullopt;
    const double n = value.get<double>();
    // Fractions and negative numbers are refused. The upper bound keeps the cast below in range
    // and lets the three values be added without overflow.
    if (n < 0 || n != std::floor(n) || n > 1e9) return std::nullopt;
    return static_cast<long long>(n);
}

// Pays one reward; the record the answer carries (a card with the id it was given).
Json pay(Json& account, Json reward) {
    const std::string type = reward.value("type", "");
    // A reward that names no amount counts as one.
    const auto amount = static_cast<long long>(number(reward, "amount", 1));
    if (type == "Money") {
        addTo(account, "coins", amount);
    } else if (type == "ManaPotion") {
        Json& entry = account["inventory"]["mana_potion"];
        entry["count"] = static_cast<long long>(number(entry, "count")) + amount;
    } else if (type == "Card") {
        ensureStarterCollection(account);
        // The reward was passed by value, so the new card's id goes into this copy, which becomes
        // the record in the answer.
        reward["cardid"] = addNewCard(account, idText(member(reward, "card")))["id"];
    }
    return reward;
}

Json distribute(const Json& body, Json& account) {
    raiseLevel(account);
    const auto mana = points(body, "mana");
    const auto stamina = points(body, "stamina");
    const auto hp = points(body, "hp");
    // All three numbers are checked before the first is spent, so a refused request uses up no
    // points. Zero is accepted, which lets a player collect rewards without spending.
    if (!mana || !stamina || !hp) return refused("level-up points that are no whole numbers");
    const auto held = static_cast<long long>(number(account, "attributePoints"));
    if (*mana + *stamina + *hp > held) return refused("level-up points beyond the account's");
    const Json& gains = member(playerDefaults(), "attributeData");
    const auto gain = [&gains](const char* attribute, long long spent) {
        // The product is cut to a whole number once, after multiplying: a gain of 2.5 for 3 points
        // gives 7, not 6.
        return static_cast<long long>(number(gains, attribute) * static_cast<double>(spent));
    };
    // Mana and stamina rise in both the maximum and the current value, so the gain can be used at
    // once; hp is a single value.
    addTo(account, "maxMana", gain("mana", *mana));
    addTo(account, "mana", gain("mana", *mana));
    addTo(account, "maxStamina", gain("stamina", *stamina));
    addTo(account, "stamina", gain("stamina", *stamina));
    addTo(account, "hp", gain("hp", *hp));
    account["attributePoints"] = held - *mana - *stamina - *hp;
    Json paid = Json::array();
    // The list is complete before the first payment, so changes that pay makes to the account do
    // not affect the loop. `levelRewardedTo` may move only afterwards; moved earlier, it would
    // leave the list empty.
    for (const Json& reward : pendingRewards(account)) paid.push_back(pay(account, reward));
    account["levelRewardedTo"] = account.value("level", 1LL);
    Json answer = Json::array({message("levelup", {{"reward", paid}})});
    announceUnlocks(account, answer);
    return answer;
}

}  // namespace

// Rows are matched by position: row 0 leads to level 2, row 1 to level 3. The loop stops at the
// first row above the account's XP, so the table must be sorted by rising XP.
bool raiseLevel(Json& account) {
    const Json& table = member(playerDefaults(), "level");
    if (!table.is_array()) return false;
    long long highest = 1;
    for (const Json& entry : table) highest = std::max(highest, static_cast<long long>(number(entry, "level")));
    const double xp = number(account, "xp");
    const long long before = account.value("level", 1LL);
    long long level = before;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (number(table[i], "xp") > xp) break;
        const auto reached = static_cast<long long>(i) + 2;
        // Levels the account already has are skipped, so repeated calls do not add their points
        // again. At level 2 with XP for three rows, row 0 is skipped and rows 1 and 2 add their
        // points for levels 3 and 4, provided the table names a level of at least 4.
        if (reached <= level || reached > highest) continue;
        level = reached;
        account["attributePoints"] =
            static_cast<long long>(number(account, "attributePoints") + number(table[i], "attributePoints"));
    }
    account["level"] = level;
    return level > before;
}

Json levelRewards(int level) {
    // The coins grow with the level: level 4 brings 400.
    Json rewards = Json::array({{{"type", "Money"}, {"amount", coinsPerLevel * level}}});
    std::vector<std::string> templates;
    for (const Json& entry : member(model(), "card_templates")) {
        if (member(entry, "id").is_string()) templates.push_back(entry["id"].get<std::string>());
    }
    // The level picks the card by remainder, so with three templates level 4 gives the one at
    // index 1. Without templates an even level falls through to the potion, which also avoids a
    // division by zero.
    if (level % 2 == 0 && !templates.empty()) {
        rewards.push_back({{"type", "Card"}, {"card", templates[static_cast<std::size_t>(level) % templates.size()]}});
    } else {
        rewards.push_back({{"type", "ManaPotion"}, {"amount", 1}});
    }
    return rewards;
}

std::optional<Json> levelupCommand(const std::string& path, const Json& body, Json& account) {
    if (path == "user/me/checklevelup/") return check(account);
    if (path == "user/me/levelup2/") return distribute(body, account);
    return std::nullopt;
}

}  // namespace devbackend

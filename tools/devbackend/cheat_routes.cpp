/*
 * Gives a debug client shortcuts on the local backend: more experience, coins or gems, and a fight
 * between two sides that the request describes. The path selects the command. The experience path
 * and code 3000 share one function, which raises `xp` and leaves `level` alone. The simulation
 * works without the account, so it changes nothing there.
 */
#include "cheat_routes.h"

#include <cmath>

#include "campaign_fight.h"
#include "command_support.h"

namespace devbackend {

namespace {

constexpr long long cheatCoins = 1000;
constexpr long long cheatGems = 50;
constexpr double maxHealth = 1000000;

void addTo(Json& account, const char* field, long long amount) {
    account[field] = static_cast<long long>(number(account, field)) + amount;
}

// Raises the account's experience to what its next level needs; the experience it has already
// when the account stands on the table's last level.
long long grantNextLevelXp(Json& account) {
    const Json& table = member(member(model(), "playerDefaults"), "level");
    const auto level = account.value("level", 1LL);
    const auto held = static_cast<long long>(number(account, "xp"));
    // Level n reads entry n - 1, so level 1 uses the first one. A level outside the table, or a
    // missing table, leaves the experience as it is.
    if (!table.is_array() || level < 1 || static_cast<std::size_t>(level) > table.size()) return held;
    const auto needed = static_cast<long long>(number(table[static_cast<std::size_t>(level - 1)], "xp"));
    // Experience is never lowered: with 300 needed, 120 held becomes 300, while 350 held stays
    // 350.
    if (needed > held) account["xp"] = needed;
    return std::max(needed, held);
}

Json cheatCode(const std::string& code, Json& account) {
    std::string output;
    // Codes are compared as text, so "01000" is not "1000" and counts as unknown.
    if (code == "1000") {
        addTo(account, "coins", cheatCoins);
        output = "Added " + std::to_string(cheatCoins) + " coins";
    } else if (code == "2000") {
        addTo(account, "gems", cheatGems);
        output = "Added " + std::to_string(cheatGems) + " gems";
    } else if (code == "3000") {
        output = "XP raised to " + std::to_string(grantNextLevelXp(account));
    } else {
        output = "Unknown cheat code " + code;
    }
    return Json::array({message("cheat_code", {{"outputMsg", output}})});
}

// One side of a simulation request, or nothing when it is malformed.
std::optional<campaign::FightSide> sideOf(const Json& player) {
    const Json& deck = member(player, "deck");
    const Json& hp = member(player, "hp");
    if (!deck.is_array() || deck.size() > campaign::fightSlots || !hp.is_number()) return std::nullopt;
    const double health = hp.get<double>();
    // The range is checked on the double, before the conversion to a whole number; the comparison
    // with `floor` refuses fractions such as 10.5.
    if (health < 1 || health > maxHealth || health != std::floor(health)) return std::nullopt;
    campaign::FightSide side;
    side.hp = static_cast<long long>(health);
    for (std::size_t slot = 0; slot < deck.size(); ++slot) {
        const Json& card = deck[slot];
        // An empty entry keeps its position: in a deck of null and one card, the card fights from
        // the second slot.
        if (card.is_null()) continue;
        const Json* tmpl = findById(model().at("card_templates"), idText(member(card, "card_template_id")));
        if (!tmpl) return std::nullopt;
        // Odd levels are adjusted and not refused: 2.7 becomes 2, while 0 or a missing level
        // becomes 1. An unknown template, in contrast, rejects the whole side.
        const double level = std::max(1.0, std::floor(number(card, "level", 1)));
        side.slots[slot] = campaign::cardStats(*tmpl, level, 0, model().at("cardLevelData"));
    }
    return side;
}

Json simulate(const Json& body) {
    // Text that is no JSON object gives null here, which `sideOf` then turns down for want of a
    // deck.
    const Json data = objectField(body, "fightData");
    const auto player1 = sideOf(member(data, "p1"));
    const auto player2 = sideOf(member(data, "p2"));
    if (!player1 || !player2) return refused("a fight simulation without two valid sides");
    const campaign::FightOutcome outcome = campaign::fightOut(*player1, *player2);
    return Json::array({message("fight_simulation", {{"result", outcome.result},
                                                     {"visualized", outcome.visualization},
                                                     {"finalState", outcome.finalState}})});
}

}  // namespace

std::optional<Json> cheatCommand(const std::string& path, const Json& body, Json& account) {
    if (path == "user/me/cheatXp/") {
        grantNextLevelXp(account);
        return success();
    }
    if (path == "fight/simulate") return simulate(body);
    // The code must be non-empty and free of slashes, or `pathId` finds no match and the path is
    // left to others.
    if (const auto code = pathId(path, "cheat/", "")) return cheatCode(*code, account);
    return std::nullopt;
}

}  // namespace devbackend

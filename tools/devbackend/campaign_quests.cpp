#include "campaign_quests.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

#include "campaign_fight.h"
#include "campaign_sets.h"
#include "command_support.h"
#include "card_routes.h"

namespace devbackend::campaign {

namespace {

constexpr int bossDeckSlots = 5;

// A won boss fight pays this much experience for each step of the boss's rank.
constexpr long long bossXpPerRank = 50;

const Json* questDefinition(const std::string& id) { return findById(model().at("quests"), id); }

bool hasBoss(const Json& quest) {
    const Json& boss = member(quest, "boss");
    return boss.is_string() && !boss.get<std::string>().empty();
}

// The enemies of the tap phase; the positions at which a wave repetition ends, in order.
std::vector<long long> waveEnds(const Json& quest) {
    std::vector<long long> ends;
    long long sum = 0;
    for (const Json& wave : member(quest, "waves")) {
        for (int i = 0; i < static_cast<int>(number(wave, "waveCount")); ++i) {
            sum += static_cast<long long>(number(wave, "enemiesPerWave"));
            ends.push_back(sum);
        }
    }
    return ends;
}

long long totalEnemies(const Json& quest) {
    const auto ends = waveEnds(quest);
    return ends.empty() ? 0 : ends.back();
}

Json& questStatus(Json& account, const std::string& id) {
    Json& status = account["quests"][id];
    for (const auto& [field, value] : {std::pair<const char*, Json>{"clicks", 0},
                                       {"state", "click"},
                                       {"currentRewards", Json::object()},
                                       {"overallRewards", Json::object()},
                                       {"completedOnce", false}}) {
        if (!status.contains(field)) status[field] = value;
    }
    return status;
}

bool completedOnce(const Json& account, const std::string& id) {
    return member(member(member(account, "quests"), id.c_str()), "completedOnce") == true;
}

// A region's first quest is open; any other once the quest before it has been completed.
bool isPlayable(const Json& account, const std::string& id) {
    for (const Json& region : model().at("questRegion2")) {
        std::string previous;
        for (const Json& entry : member(region, "quests")) {
            const std::string quest = idText(member(entry, "quest"));
            if (quest == id) return previous.empty() || completedOnce(account, previous);
            previous = quest;
        }
    }
    return false;
}

// Ends a run: a win completes the quest; the next visit starts with a new tap phase.
void endRun(Json& account, Json& status, bool won) {
    if (won) {
        status["completedOnce"] = true;
        status["lostLastBossFight"] = false;
    } else {
        status["lostLastBossFight"] = true;
    }
    status["clicks"] = 0;
    status["state"] = "click";
    status["currentRewards"] = Json::object();
    long long completed = 0;
    for (const auto& [id, record] : account["quests"].items()) completed += member(record, "completedOnce") == true;
    account["questsCompleted"] = completed;
}

std::string amountText(const Json& amount) {
    if (!amount.is_number()) return amount.dump();
    const double value = amount.get<double>();
    if (value == std::floor(value) && std::abs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    return amount.dump();
}

// The text under which draws of a reward are counted, as the client counts them.
std::string rewardId(const Json& reward) {
    const std::string type = member(reward, "type").is_string() ? member(reward, "type").get<std::string>() : "";
    if (type == "Money") {
        const Json& base = member(reward, "baseAmount");
        return type + "." + amountText(base.is_null() ? member(reward, "amount") : base);
    }
    if (type == "Gems" || type == "StaminaPotion" || type == "ManaPotion") return type + "." + amountText(member(reward, "amount"));
    if (type == "Card" || type == "Cardpiece") return type + "." + idText(member(reward, "card"));
    return {};
}

void addToInventory(Json& account, const char* item, long long count) {
    Json& entry = account["inventory"][item];
    entry["count"] = static_cast<long long>(number(entry, "count")) + count;
}

void addTo(Json& account, const char* field, long long amount) { account[field] = account.value(field, 0LL) + amount; }

// Grants a reward of the quest's list (never the client's record); the answer messages it adds.
Json grantReward(Json& account, const Json& reward, const Json& claimed) {
    const std::string type = member(reward, "type").get<std::string>();
    const auto amount = static_cast<long long>(number(reward, "amount", 1));
    Json answer = Json::array();
    if (type == "Money") {
        addTo(account, "coins", amount);
    } else if (type == "Gems") {
        addTo(account, "gems", amount);
    } else if (type == "StaminaPotion" || type == "ManaPotion") {
        addToInventory(account, type == "StaminaPotion" ? "stamina_potion" : "mana_potion", amount);
    } else if (type == "Cardpiece") {
        Json& pieces = account["cardPieces"];
        const std::string card = idText(member(reward, "card"));
        pieces[card] = static_cast<long long>(number(pieces, card.c_str())) + 1;
    } else if (type == "Card") {
        Json granted = Json::array();
        answer = grantCards(account, {idText(member(reward, "card"))}, &granted);
        // The client created the card under a temporary id; it learns the backend's id.
        if (!member(claimed, "tmpId").is_null()) {
            answer.insert(answer.begin(), message("idreplacement", {{"objecttype", "card"},
                                                                    {"tmpId", member(claimed, "tmpId")},
                                                                    {"cardid", granted[0]["id"]}}));
        }
    }
    return answer;
}

// The quest's reward that the client drew, when the tap ended a wave repetition and the reward
// may still be drawn in this run.
const Json* drawnReward(const Json& quest, const Json& status, long long progress, const Json& claimed) {
    const auto ends = waveEnds(quest);
    if (!claimed.is_object() || std::find(ends.begin(), ends.end(), progress) == ends.end()) return nullptr;
    const std::string id = rewardId(claimed);
    for (const Json& reward : member(quest, "rewards")) {
        if (id.empty() || rewardId(reward) != id) continue;
        const double drawn = number(member(status, "currentRewards"), id.c_str());
        return number(reward, "maxDraw") > drawn ? &reward : nullptr;
    }
    return nullptr;
}

void countReward(Json& status, const std::string& id) {
    for (const char* field : {"currentRewards", "overallRewards"}) status[field][id] = status[field].value(id, 0LL) + 1;
}

// "quest2/<id>/click" with `questdata` {clicks, stamina, xp, clickmoney, reward}: the backend
// takes only the number of defeated enemies, the tap's coin value within the quest's money range
// (it cannot see the tap rating) and the drawn reward when it was due.
Json questClick(const std::string& questId, const Json& body, Json& account) {
    const Json* quest = questDefinition(questId);
    const Json data = objectField(body, "questdata");
    const Json& clicks = member(data, "clicks");
    if (!quest || member(*quest, "isClickQuest") != true) return refused("no tap quest " + questId);
    if (!clicks.is_number_integer() || clicks.get<long long>() < 1) return refused("tap report without clicks");
    if (!isPlayable(account, questId)) return refused("quest " + questId + " is locked");
    Json& status = questStatus(account, questId);
    const long long total = totalEnemies(*quest);
    const long long before = status.value("clicks", 0LL);
    if (before >= total) return refused("quest " + questId + " waits for its boss fight");
    const long long defeated = std::min(clicks.get<long long>(), total - before);

    const Json& defaults = model().at("playerDefaults");
    const bool staminaFree = account.value("level", 1) <= number(defaults, "levelBeforeStamina");
    const long long stamina = staminaFree ? 0 : defeated * static_cast<long long>(number(*quest, "staminaCost"));
    if (account.value("stamina", 0LL) < stamina) return shortage("not enough stamina for " + questId);
    const Json& money = member(*quest, "money");
    const double tapCoins = std::clamp(number(data, "clickmoney"), number(money, "min"), number(money, "max"));
    addTo(account, "stamina", -stamina);
    addTo(account, "xp", defeated * static_cast<long long>(number(*quest, "xpGain")));
    addTo(account, "coins", defeated * std::llround(tapCoins));

    Json answer = success();
    const Json& claimed = member(data, "reward");
    if (const Json* reward = drawnReward(*quest, status, before + defeated, claimed)) {
        countReward(status, rewardId(*reward));
        for (Json& m : grantReward(account, *reward, claimed)) answer.push_back(std::move(m));
    } else if (claimed.is_object()) {
        std::fprintf(stderr, "devbackend: ignoring a reward that was not due in %s\n", questId.c_str());
    }

    status["clicks"] = before + defeated;
    if (before + defeated >= total) {
        if (hasBoss(*quest)) {
            status["state"] = "boss";
        } else {
            endRun(account, status, true);
        }
    }
    return answer;
}

const Json& drawCandidate(const Json& candidates) {
    static const Json none;
    double sum = 0;
    for (const Json& candidate : candidates) sum += number(candidate, "chance");
    if (sum <= 0) return none;
    const double dice = randomUnit();
    double share = 0;
    for (const Json& candidate : candidates) {
        share += number(candidate, "chance") / sum;
        if (dice <= share) return candidate;
    }
    return candidates.back();
}

double cardStrength(const std::string& templateId, double level) {
    const Json* tmpl = findById(model().at("card_templates"), templateId);
    return tmpl ? number(*tmpl, "strength") * (1 + 0.1 * (std::max(level, 1.0) - 1)) : 0;
}

// The boss's five cards, drawn from the quest's deck and kept until the fight.
const Json& bossDeck(Json& account, const std::string& questId, const Json& quest) {
    Json& deck = account["bossDecks"][questId];
    if (deck.is_array()) return deck;
    deck = Json::array();
    for (int slot = 1; slot <= bossDeckSlots; ++slot) {
        const Json& drawn = drawCandidate(member(member(quest, "deck"), ("card" + std::to_string(slot)).c_str()));
        deck.push_back(drawn.is_object() ? Json{{"card_template_id", drawn["card_template_id"]}, {"level", drawn["level"]}}
                                         : Json());
    }
    return deck;
}

Json getBoss(const std::string& questId, const Json&, Json& account) {
    const Json* quest = questDefinition(questId);
    if (!quest || !hasBoss(*quest)) return refused("no boss in quest " + questId);
    const Json& deck = bossDeck(account, questId, *quest);
    int strongest = 1;
    double best = -1;
    for (int slot = 1; slot <= bossDeckSlots; ++slot) {
        const Json& card = deck[slot - 1];
        const double strength = card.is_object() ? cardStrength(idText(card["card_template_id"]), number(card, "level")) : -1;
        if (strength > best) {
            best = strength;
            strongest = slot;
        }
    }
    return Json::array({message("boss_deck", {{"deck", deck},
                                              {"boss", strongest},
                                              {"bossImage", member(*quest, "bossImage").is_string() ? member(*quest, "bossImage") : Json("")},
                                              {"bossName", (*quest)["boss"]},
                                              {"title", (*quest)["longName"]},
                                              {"text", "Defeat " + (*quest)["boss"].get<std::string>() + " to complete the quest."},
                                              {"hp", (*quest)["bossHp"]}})});
}

// The fight report's slots, slot n at index n - 1 and none where a slot is empty: a record keyed
// by slot number ("1" to "5") that leaves empty slots out, as the client sends it, or a list of at
// most five with null for an empty slot. None for any other shape.
std::optional<std::vector<Json>> reportedSlots(const Json& slots) {
    std::vector<Json> list(bossDeckSlots);
    if (slots.is_array()) {
        if (slots.size() > bossDeckSlots) return std::nullopt;
        std::copy(slots.begin(), slots.end(), list.begin());
        return list;
    }
    if (!slots.is_object()) return std::nullopt;
    for (const auto& [key, id] : slots.items()) {
        const bool slotNumber = key.size() == 1 && key[0] >= '1' && key[0] < char('1' + bossDeckSlots);
        if (!slotNumber) return std::nullopt;
        list[key[0] - '1'] = id;
    }
    return list;
}

// The player's deck cards named in the fight report, slot n at index n - 1: owned and distinct,
// null for an empty slot.
std::optional<std::vector<const Json*>> playerDeck(const Json& account, const Json& reported) {
    const auto slots = reportedSlots(reported);
    if (!slots) return std::nullopt;
    std::vector<const Json*> deck;
    std::set<std::string> seen;
    for (const Json& slot : *slots) {
        if (slot.is_null()) {
            deck.push_back(nullptr);
            continue;
        }
        const std::string id = idText(slot);
        const Json* card = nullptr;
        for (const Json& owned : member(account, "cards")) {
            if (idText(member(owned, "id")) == id) card = &owned;
        }
        if (!card || !seen.insert(id).second) return std::nullopt;
        deck.push_back(card);
    }
    return deck;
}

// A card record ({`card_template_id`, `level`, `attribBonus`}) as it enters the fight; none for
// an empty slot or a template the model lacks.
std::optional<FightCard> fightCard(const Json* card) {
    if (!card || !card->is_object()) return std::nullopt;
    const Json* tmpl = findById(model().at("card_templates"), idText(member(*card, "card_template_id")));
    if (!tmpl) return std::nullopt;
    return cardStats(*tmpl, number(*card, "level", 1), number(*card, "attribBonus"), model().at("cardLevelData"));
}

// Each deck card that fought gains the fight's experience; the answer's `cardXp` {card id: xp}.
Json grantCardXp(Json& account, const std::vector<const Json*>& deck, long long xp) {
    Json gained = Json::object();
    for (const Json* fought : deck) {
        if (!fought) continue;
        const std::string id = idText(member(*fought, "id"));
        for (Json& card : account["cards"]) {
            if (idText(member(card, "id")) != id) continue;
            card["xp"] = static_cast<long long>(number(card, "xp")) + xp;
            gained[id] = xp;
        }
    }
    return gained;
}

// The boss's place among the bosses of the model's quests, 1 for the first.
int bossRank(const std::string& questId) {
    int rank = 0;
    for (const Json& quest : model().at("quests")) {
        rank += hasBoss(quest) ? 1 : 0;
        if (idText(member(quest, "id")) == questId) break;
    }
    return std::max(rank, 1);
}

// The template of that evolution stage for the boss's rank: the rank-th of the stage's templates
// in the model's order, round the list again.
std::string rewardTemplate(const char* stage, int rank) {
    std::vector<std::string> ids;
    for (const Json& tmpl : model().at("card_templates")) {
        if (member(tmpl, "evolutionLevel") == stage) ids.push_back(idText(member(tmpl, "id")));
    }
    return ids.empty() ? std::string() : ids[static_cast<std::size_t>(rank - 1) % ids.size()];
}

// What a won boss fight grants: the first win of a boss a card of the third stage, every later
// one a piece of a second-stage card (the first boss's completes the starter's pieces).
Json bossReward(Json& account, int rank, bool firstWin) {
    if (firstWin) {
        const std::string card = rewardTemplate("ES3", rank);
        return {{"type", "Card"}, {"card", card}, {"cardid", addNewCard(account, card).at("id")},
                {"animation", "reward_get_card"}};
    }
    const std::string card = rewardTemplate("ES2", rank);
    Json& pieces = account["cardPieces"];
    pieces[card] = static_cast<long long>(number(pieces, card.c_str())) + 1;
    return {{"type", "Cardpiece"}, {"card", card}, {"amount", 1}, {"animation", "reward_get_card"}};
}

// "quest3/<id>/fight": the backend fights its own boss deck against the player's deck cards
// (campaign_fight.h tells the rules). The client's boss deck and result are ignored.
Json questFight(const std::string& questId, const Json& body, Json& account) {
    const Json* quest = questDefinition(questId);
    if (!quest || !hasBoss(*quest)) return refused("no boss in quest " + questId);
    Json& status = questStatus(account, questId);
    if (status.value("clicks", 0LL) < totalEnemies(*quest)) return refused("the boss of " + questId + " is not reached");
    ensureStarterCollection(account);
    const auto deck = playerDeck(account, member(objectField(body, "questdata"), "playerdeck"));
    if (!deck) return refused("boss fight with cards that the player does not own");

    FightSide player{static_cast<long long>(number(account, "hp")), {}};
    for (std::size_t n = 0; n < deck->size(); ++n) player.slots[n] = fightCard((*deck)[n]);
    FightSide boss{static_cast<long long>(number(*quest, "bossHp")), {}};
    const Json& bossCards = bossDeck(account, questId, *quest);
    for (std::size_t n = 0; n < std::min<std::size_t>(bossCards.size(), bossDeckSlots); ++n) {
        boss.slots[n] = fightCard(&bossCards[n]);
    }
    FightOutcome outcome = fightOut(player, boss);
    const int result = outcome.result;
    const bool won = result == 1;

    Json fight = {{"fightResult", result},
                  {"visualization", std::move(outcome.visualization)},
                  {"finalState", std::move(outcome.finalState)},
                  {"xp", 0},
                  {"cardXp", Json::object()},
                  {"trackingPayload", {{"quest", questId}, {"result", result}}}};
    if (won) {
        const int rank = bossRank(questId);
        const long long xp = bossXpPerRank * rank;
        addTo(account, "xp", xp);
        fight["xp"] = xp;
        // The deck's cards gain first: the won card joins the collection after them.
        fight["cardXp"] = grantCardXp(account, *deck, xp);
        fight["reward"] = bossReward(account, rank, !completedOnce(account, questId));
    }
    account["bossDecks"].erase(questId);
    endRun(account, status, won);
    return Json::array({message("bossresult", std::move(fight))});
}

// "quest/<id>/reset": a lost boss fight may be fought again without a new tap phase, for the
// model's rematch price in gems.
Json resetBossFight(const std::string& questId, const Json&, Json& account) {
    const Json* quest = questDefinition(questId);
    if (!quest || !hasBoss(*quest)) return refused("no boss in quest " + questId);
    Json& status = questStatus(account, questId);
    const auto price = static_cast<long long>(number(model().at("fightConfig"), "rematchCost"));
    if (status.value("lostLastBossFight", false) != true || status.value("clicks", 0LL) != 0) {
        return refused("no lost boss fight to repeat in " + questId);
    }
    if (account.value("gems", 0LL) < price) return refused("not enough gems for a rematch");
    addTo(account, "gems", -price);
    status["clicks"] = totalEnemies(*quest);
    status["state"] = "boss";
    return success();
}

}  // namespace

std::optional<Json> questCommand(const std::string& path, const Json& body, Json& account) {
    if (path == "quest2/status/") {
        if (!account["quests"].is_object()) account["quests"] = Json::object();
        return Json::array({message("queststatus", {{"quests", account["quests"]}, {"banners", Json::array()}})});
    }
    return route({{"quest2/", "/click", questClick},
                  {"quest3/", "/getBoss", getBoss},
                  {"quest3/", "/fight", questFight},
                  {"quest/", "/reset", resetBossFight}},
                 path, body, account);
}

}  // namespace devbackend::campaign

/*
 * Groups the model's card templates into sets by race and evolution stage, lists them with the
 * account's unlocked cards, and pays gems once for a complete set. The grouping is shared by all
 * accounts; what is unlocked or taken is read from the account on each call. Granting cards goes
 * through here too, so that the answer can carry the records of the sets that new cards belong to.
 */
#include "campaign_sets.h"

#include <algorithm>

#include "command_support.h"
#include "card_routes.h"

namespace devbackend::campaign {

namespace {

struct CardSet {
    std::string id;
    std::string name;
    std::vector<std::string> cards;
    // Paid out once per account, when the reward of the complete set is claimed.
    int gems;
};

// Sets per race, in the model's template order.
const std::vector<CardSet>& cardSets() {
    // Built on the first call and kept for the whole run, so the pointers that findSet returns
    // stay valid.
    static const std::vector<CardSet> sets = [] {
        std::vector<CardSet> built;
        const auto setFor = [&built](const std::string& id, const std::string& name, int gems) -> CardSet& {
            auto it = std::find_if(built.begin(), built.end(), [&id](const CardSet& set) { return set.id == id; });
            if (it != built.end()) return *it;
            // Growing the vector can move its sets, so the returned reference may only be used
            // until the next setFor call.
            return built.emplace_back(CardSet{id, name, {}, gems});
        };
        for (const Json& tmpl : model().at("card_templates")) {
            const std::string race = tmpl.value("race", "");
            const std::string stage = tmpl.value("evolutionLevel", "");
            const bool recruit = stage == "ES1" || stage == "ES2";
            // An ES2 template of race "Elf" goes to "recruits_Elf", named "Elf Recruits", worth 10
            // gems; any stage other than ES1 and ES2 goes to the veterans, worth 25.
            CardSet& set = setFor((recruit ? "recruits_" : "veterans_") + race,
                                  race + (recruit ? " Recruits" : " Veterans"), recruit ? 10 : 25);
            set.cards.push_back(tmpl.at("id").get<std::string>());
        }
        return built;
    }();
    return sets;
}

bool knows(const Json& account, const std::string& templateId) {
    const Json& known = member(account, "knownCards");
    return known.is_array() && std::find(known.begin(), known.end(), templateId) != known.end();
}

// Holds no trivial case: a set is only created together with its first card.
bool isComplete(const CardSet& set, const Json& account) {
    return std::all_of(set.cards.begin(), set.cards.end(), [&](const std::string& id) { return knows(account, id); });
}

bool rewardTaken(const CardSet& set, const Json& account) {
    return member(member(member(account, "sets"), set.id.c_str()), "taken") == true;
}

Json setRecord(const CardSet& set, const Json& account) {
    Json cards = Json::array();
    for (const std::string& id : set.cards) cards.push_back({{"card_template_id", id}, {"unlocked", knows(account, id)}});
    return {{"id", set.id},
            {"name", set.name},
            {"cards", cards},
            {"reward",
             {{"txt", std::to_string(set.gems) + " Gems"},
              {"rewardImg", "assets/gfx/hud/rewardcards/card_gem01_thumb.png"},
              {"taken", rewardTaken(set, account)}}}};
}

const CardSet* findSet(const std::string& id) {
    for (const CardSet& set : cardSets()) {
        if (set.id == id) return &set;
    }
    return nullptr;
}

// The reward of a complete set whose reward is not taken yet; nothing otherwise.
Json takeReward(const CardSet& set, Json& account) {
    Json rewards = Json::array();
    if (isComplete(set, account) && !rewardTaken(set, account)) {
        account["gems"] = account.value("gems", 0LL) + set.gems;
        // Marked before the record below is built, so the answer already shows the reward as
        // taken, and a repeated claim gets an empty reward list.
        account["sets"][set.id]["taken"] = true;
        rewards.push_back({{"type", "Gems"}, {"amount", set.gems}});
    }
    return message("cardset_reward", {{"rewards", rewards}, {"updatedCardSets", {setRecord(set, account)}}});
}

}  // namespace

std::optional<Json> setsCommand(const std::string& path, Json& account) {
    // Other paths leave here before the account is touched.
    if (path != "sets/" && !pathId(path, "sets/", "/getReward")) return std::nullopt;
    // Unlocking follows the known cards, which the starter collection fills.
    ensureStarterCollection(account);
    if (path == "sets/") {
        Json sets = Json::array();
        for (const CardSet& set : cardSets()) sets.push_back(setRecord(set, account));
        return Json::array({message("card_sets", {{"sets", sets}})});
    }
    const CardSet* set = findSet(*pathId(path, "sets/", "/getReward"));
    if (!set) return refused("unknown card set in " + path);
    return Json::array({takeReward(*set, account)});
}

// Adds one card per id, repeats included, and appends a copy of each to `granted` if given. For an
// unknown card listed twice, two cards are added but `fresh` names it once. Without fresh cards
// the answer is an empty array.
Json grantCards(Json& account, const std::vector<std::string>& templateIds, Json* granted) {
    std::vector<std::string> fresh;
    for (const std::string& id : templateIds) {
        if (!knows(account, id) && std::find(fresh.begin(), fresh.end(), id) == fresh.end()) fresh.push_back(id);
        ensureStarterCollection(account);
        Json& card = addNewCard(account, id);
        if (granted) granted->push_back(card);
    }
    Json answer = Json::array();
    if (fresh.empty()) return answer;
    Json updated = Json::array();
    // Runs after all cards are added, so each record reflects the whole grant.
    for (const CardSet& set : cardSets()) {
        if (std::any_of(set.cards.begin(), set.cards.end(),
                        [&](const std::string& id) { return std::find(fresh.begin(), fresh.end(), id) != fresh.end(); })) {
            updated.push_back(setRecord(set, account));
        }
    }
    answer.push_back(message("new_cards", {{"cards", fresh}, {"updatedCardSets", updated}}));
    return answer;
}

}  // namespace devbackend::campaign

/*
 * Plays card fights between an account's deck and fixed opponents whose decks are built from the
 * card model. The path picks an arena or a league opponent, and both lead into the same `fight`:
 * it checks the sent cards and the mana before charging anything, lets `campaign::fightOut`
 * decide, then books costs, experience and reward in the account. A scripted attack builds its two
 * sides the same way but leaves only a history entry. The player's and the opponents' strengths
 * come from one formula, so the two can be compared.
 */
#include "pvp_routes.h"

#include <algorithm>
#include <set>
#include <vector>

#include "campaign_fight.h"
#include "card_routes.h"
#include "command_support.h"
#include "league_standings.h"
#include "messages.h"
#include "piece_hunt.h"
#include "player_routes.h"
#include "pvp_history.h"

namespace devbackend {

namespace {

using Json = nlohmann::json;
using campaign::fightSlots;

constexpr long long weakHp = 10;
constexpr long long strongHp = 500;
constexpr double strongLevel = 15;

constexpr double strengthScale = 100;

// Filled by position in `opponents` and `leagueRival`, so the order of the fields matters. An
// entry may stop after `deck` and take the defaults, as the weak opponent does with 10 mana, 10
// stamina and no points.
struct Opponent {
    const char* id;
    const char* name;
    double level;
    long long hp;
    Json deck;  // five card records {card_template_id, level} or null
    std::optional<long long> pvpPoints = std::nullopt;
    long long maxMana = 10;
    long long maxStamina = 10;
    long long questsCompleted = 0;
    long long matchesWon = 0;
};

// Gives a null pointer for an id without a template, which callers check before they read from it.
const Json* templateById(const Json& id) { return findById(model().at("card_templates"), idText(id)); }

Json cardOf(const Json& templateId, double level) {
    return {{"card_template_id", templateId}, {"level", level}, {"xp", 0}, {"attribBonus", 0}};
}

Json emptyDeck() { return Json::array({nullptr, nullptr, nullptr, nullptr, nullptr}); }

// The template of the first evolution stage that fights weakest, and the one that fights best.
const Json& extremeTemplate(bool strongest) {
    const Json& templates = model().at("card_templates");
    // The turned comparison lets min_element find the highest strength as well; among equal
    // strengths the earliest template wins. The dereference needs at least one template in the
    // model.
    const auto pick = std::min_element(templates.begin(), templates.end(), [strongest](const Json& a, const Json& b) {
        return strongest ? number(a, "strength") > number(b, "strength") : number(a, "strength") < number(b, "strength");
    });
    return *pick;
}

long long starterHp() { return static_cast<long long>(number(newPlayer(), "hp")); }

// A new player's deck 1, the measure of the equal opponent.
Json starterDeck() {
    // A throwaway player record, so that working out the deck touches no real account.
    Json probe = newPlayer();
    ensureStarterCollection(probe);
    Json deck = emptyDeck();
    // Deck slots are keyed by 1-based text, while the array counts from 0: the card under "1"
    // lands in deck[0].
    for (auto& [slot, id] : probe["decks"][0]["cards"].items()) {
        for (const Json& card : probe["cards"]) {
            if (card.at("id") == id) deck[std::stoi(slot) - 1] = cardOf(card.at("card_template_id"), 1);
        }
    }
    return deck;
}

const std::vector<Opponent>& opponents() {
    // Built on the first call and then kept, so the pointers `findOpponent` hands out stay valid.
    static const std::vector<Opponent> list = [] {
        Json weak = emptyDeck();
        // The other four slots stay null, which means an empty place in the fight and a null race
        // in the record.
        weak[0] = cardOf(extremeTemplate(false).at("id"), 1);
        Json strong = emptyDeck();
        for (Json& slot : strong) slot = cardOf(extremeTemplate(true).at("id"), strongLevel);
        return std::vector<Opponent>{
            {pvp::weakId, "Rookie Brawler", 1, weakHp, weak},
            {pvp::equalId, "Mirror Duelist", 1, starterHp(), starterDeck(), 120, 12, 14, 3, 2},
            {pvp::strongId, "Arena Champion", 30, strongHp, strong, 2450, 60, 45, 48, 311},
        };
    }();
    return list;
}

// The league rival fights with the starter deck.
const Opponent& leagueRival() {
    // Kept out of `opponents`, so the arena list does not show the rival and an arena fight
    // against its id is refused.
    static const Opponent rival{pvp::leagueRivalId, "Rival", 5, starterHp(), starterDeck()};
    return rival;
}

const Opponent* findOpponent(const std::string& id) {
    for (const Opponent& opponent : opponents()) {
        if (id == opponent.id) return &opponent;
    }
    return nullptr;
}

// An empty slot or a card with an unknown template becomes an empty fight slot instead of an
// error. A card without a level fights at level 1.
std::optional<campaign::FightCard> fightCardOf(const Json& card) {
    if (!card.is_object()) return std::nullopt;
    const Json* tmpl = templateById(member(card, "card_template_id"));
    if (!tmpl) return std::nullopt;
    return campaign::cardStats(*tmpl, number(card, "level", 1), number(card, "attribBonus"), model().at("cardLevelData"));
}

// The pointer leads into the account's own card array, so changes through it are changes to the
// account. It holds only until cards are added to or removed from that array.
Json* ownedCard(Json& account, const std::string& id) {
    for (Json& card : account["cards"]) {
        if (idText(card.at("id")) == id) return &card;
    }
    return nullptr;
}

// A deck's PvP strength: each card's template strength times its level, summed and scaled to the
// rating range in which the client's difficulty margin (1000) tells the three opponents apart.
double deckStrength(const Json& deck) {
    double sum = 0;
    for (const Json& card : deck) {
        const Json* tmpl = card.is_object() ? templateById(card.at("card_template_id")) : nullptr;
        if (tmpl) sum += number(*tmpl, "strength") * number(card, "level", 1);
    }
    // For example, a card of strength 2 at level 3 and one of strength 1 at level 4 sum to 6 + 4 =
    // 10 and rate 1000. An empty deck rates 0.
    return strengthScale * sum;
}

// Deck 1 of the account as fight cards {card_template_id, level}.
Json ownDeck(Json& account) {
    ensureStarterCollection(account);
    Json deck = emptyDeck();
    const Json& decks = account["decks"];
    if (!decks.is_array() || decks.empty()) return deck;
    // A named copy, because items() refers to the object it walks and a temporary would be gone
    // before the loop body ran.
    const Json cards = decks[0].value("cards", Json::object());
    for (auto& [slot, id] : cards.items()) {
        const int place = std::atoi(slot.c_str());
        // atoi gives 0 for text that is no number, so this drops such keys as well as places
        // outside the deck. A key of "3" passes and fills index 2.
        if (place < 1 || place > fightSlots) continue;
        // A deck may name a card the account does not hold; its place then stays null.
        if (const Json* card = ownedCard(account, idText(id)))
            deck[place - 1] = cardOf(card->at("card_template_id"), number(*card, "level", 1));
    }
    return deck;
}

Json enemyRecord(const Opponent& opponent) {
    Json races = Json::array();
    for (const Json& card : opponent.deck) {
        const Json* tmpl = card.is_object() ? templateById(card.at("card_template_id")) : nullptr;
        // An empty slot still adds a null, so the position in `deckInfo` matches the slot in the
        // deck.
        races.push_back(tmpl ? member(*tmpl, "race") : Json());
    }
    Json record = {{"id", opponent.id},
                   {"name", opponent.name},
                   {"level", opponent.level},
                   {"hp", opponent.hp},
                   {"maxMana", opponent.maxMana},
                   {"maxStamina", opponent.maxStamina},
                   {"questsCompleted", opponent.questsCompleted},
                   {"pvp", {{"strength", deckStrength(opponent.deck)}, {"matchesWon", opponent.matchesWon}, {"deckInfo", races},
                            {"strongestCard", {{"template", extremeTemplate(opponent.id == std::string(pvp::strongId)).at("id")}}}}}};
    // Without points the key is left out altogether rather than sent as null or 0.
    if (opponent.pvpPoints) record["pvpPoints"] = *opponent.pvpPoints;
    return record;
}

// Fights the player's cards `c1` to `c5` against the opponent and applies the outcome.
Json fight(const Opponent& opponent, const Json& body, Json& account, const char* answerType) {
    // Has to run before the cards are looked up, so that an account still lacking its starter
    // cards can fight with them.
    ensureStarterCollection(account);
    std::array<Json*, fightSlots> cards{};
    std::set<std::string> seen;
    double mana = 0;
    for (int slot = 1; slot <= fightSlots; ++slot) {
        const Json& id = member(body, std::string("c").append(std::to_string(slot)).c_str());
        // A missing card leaves its slot empty and the others do not move up: with `c1` and `c3`
        // sent, the second slot stays empty.
        if (id.is_null()) continue;
        Json* card = ownedCard(account, idText(id));
        // The set's insert reports false for an id already in it, which catches one card sent in
        // two slots.
        if (!card || !seen.insert(idText(id)).second) return refused("fight with a card not owned or twice");
        const Json* tmpl = templateById(member(*card, "card_template_id"));
        mana += tmpl ? number(*tmpl, "manaCost") : 0;
        cards[slot - 1] = card;
    }
    if (seen.empty()) return refused("fight without cards");
    // Mana equal to the cost is enough: 7 mana pays for cards costing 7. Up to this check no mana,
    // experience or count has changed, so a refusal costs the player nothing.
    if (mana > number(account, "mana")) return shortage("fight over the player's mana");

    campaign::FightSide player{static_cast<long long>(number(account, "hp")), {}};
    campaign::FightSide enemy{opponent.hp, {}};
    Json myDeck = emptyDeck();
    for (int n = 0; n < fightSlots; ++n) {
        if (cards[n]) {
            player.slots[n] = fightCardOf(*cards[n]);
            // The answer's `mydeck` lists card ids, while the history entry below needs full card
            // records.
            myDeck[n] = cards[n]->at("id");
        }
        enemy.slots[n] = fightCardOf(opponent.deck[n]);
    }
    campaign::FightOutcome outcome = campaign::fightOut(player, enemy);
    // Any result other than 1 is booked as a loss in experience, counters and reward.
    const bool won = outcome.result == 1;
    // Recorded before experience is added, so the history shows the card levels the fight was
    // fought with. The script and final state are not moved here because the answer still needs
    // them.
    if (answerType == std::string("fightenemy")) {
        Json myCards = emptyDeck();
        for (int n = 0; n < fightSlots; ++n)
            if (cards[n]) myCards[n] = cardOf(cards[n]->at("card_template_id"), number(*cards[n], "level", 1));
        recordFight(account, {enemyRecord(opponent), false, outcome.result, myCards, player.hp, opponent.deck, enemy.hp,
                              outcome.visualization, outcome.finalState, nowSeconds()});
    }

    // The mana is spent whether the fight was won or lost.
    addTo(account, "mana", -static_cast<long long>(mana));
    if (answerType == std::string("league_fight")) addLeagueFightPoints(account, outcome.result);
    const long long playerXp = won ? pvp::wonPlayerXp : pvp::lostPlayerXp;
    addTo(account, "xp", playerXp);
    Json cardXp = Json::object();
    // Each card that fought earns the full amount; it is not shared out. A win with three cards
    // gives the player 30 and every one of the three 30, a loss 10 and 15.
    for (Json* card : cards) {
        if (!card) continue;
        // levelForXp is handed the card itself, so the new experience must be stored before the
        // level is worked out.
        const long long xp = won ? pvp::wonCardXp : pvp::lostCardXp;
        (*card)["xp"] = static_cast<long long>(number(*card, "xp")) + xp;
        (*card)["level"] = levelForXp(*card);
        cardXp[idText(card->at("id"))] = xp;
    }
    // The first fight of an account may find no `pvp` object; it is created here and the missing
    // counter is taken as 0.
    Json& counts = account["pvp"];
    if (!counts.is_object()) counts = Json::object();
    const char* counter = won ? "matchesWon" : "matchesLost";
    counts[counter] = static_cast<long long>(number(counts, counter)) + 1;
    // Stays null after a loss, and the answer then carries a null reward.
    Json reward;
    // A hunted piece takes the place of the coins, so a win grants one or the other. The hunt is
    // asked only after a win.
    if (auto piece = won ? wonHuntPiece(body, opponent.id, account) : std::nullopt) {
        reward = std::move(*piece);
    } else if (won) {
        addTo(account, "coins", pvp::wonCoins);
        reward = {{"type", "Money"}, {"amount", pvp::wonCoins}, {"animation", "reward_get_gold"}};
    }
    // Only the script and the final state are moved out of the outcome; its result is read again
    // for the tracking payload below.
    const Json result = {{"result", outcome.result},
                         {"myhp", player.hp},
                         {"enemyhp", enemy.hp},
                         {"mydeck", myDeck},
                         {"enemydeck", opponent.deck},
                         {"visualization", std::move(outcome.visualization)},
                         {"finalState", std::move(outcome.finalState)},
                         {"playerXp", playerXp},
                         {"cardXp", cardXp},
                         {"reward", reward}};
    return Json::array({message(answerType, {{"fightresult", result},
                                             {"trackingPayload", {{"enemy", opponent.id}, {"result", outcome.result}}}})});
}

Json arenaFight(const std::string& id, const Json& body, Json& account) {
    const Opponent* opponent = findOpponent(id);
    if (!opponent) return refused("no arena opponent " + id);
    return fight(*opponent, body, account, "fightenemy");
}

// Compares with the rival's id alone, so an arena opponent's id is refused on the league path.
Json leagueFight(const std::string& id, const Json& body, Json& account) {
    if (id != leagueRival().id) return refused("league player " + id + " may not be fought");
    return fight(leagueRival(), body, account, "league_fight");
}

}  // namespace

std::optional<Json> arenaEnemy(const std::string& id) {
    const Opponent* opponent = findOpponent(id);
    if (!opponent) return std::nullopt;
    return enemyRecord(*opponent);
}

// Returns a copy of the inner object, made before the temporary record around it is destroyed.
Json leagueRivalPvp() { return enemyRecord(leagueRival())["pvp"]; }

Json enemiesAnswer(Json& account, const Json& banners) {
    Json list = Json::array();
    for (const Opponent& opponent : opponents()) list.push_back(enemyRecord(opponent));
    // `ownDeck` may first add the starter collection, so asking for the list can change the
    // account.
    return Json::array({message("enemies", {{"enemies", list}, {"banners", banners}, {"ownstrength", deckStrength(ownDeck(account))}})});
}

void opponentAttacks(Json& account, const std::string& opponentId) {
    const Opponent* opponent = findOpponent(opponentId);
    // The champion's id is in the fixed list, so the pointer is not null after this.
    if (!opponent) opponent = findOpponent(pvp::strongId);
    const Json myDeck = ownDeck(account);
    campaign::FightSide player{static_cast<long long>(number(account, "hp")), {}};
    campaign::FightSide enemy{opponent->hp, {}};
    for (int n = 0; n < fightSlots; ++n) {
        player.slots[n] = fightCardOf(myDeck[n]);
        enemy.slots[n] = fightCardOf(opponent->deck[n]);
    }
    campaign::FightOutcome outcome = campaign::fightOut(player, enemy);
    // The flag is true for a fight the player defended; `fight` records its own with false.
    recordFight(account, {enemyRecord(*opponent), true, outcome.result, myDeck, player.hp, opponent->deck, enemy.hp,
                          std::move(outcome.visualization), std::move(outcome.finalState), nowSeconds()});
}

std::optional<Json> pvpCommand(const std::string& path, const Json& body, Json& account) {
    // Replays are tried first; only a path they do not answer goes on to the fight routes.
    if (auto answer = replayCommand(path, account)) return answer;
    return route({{"pvp2/", "/fight", arenaFight}, {"league/", "/fight", leagueFight}}, path, body, account);
}

}  // namespace devbackend

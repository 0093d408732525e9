/*
 * Answers the card commands of a player's account: it matches the request path against a route
 * table, gives a new account its starter cards and passes on to one handler, which checks the
 * request, changes the account record in place and returns the answer messages. The handlers share
 * that record and the read-only game model, linked through a card's `card_template_id`. They check
 * before they change, so a refusal leaves cards, coins and gems as they were. Adding or removing
 * cards can move the records of the `cards` array, so pointers into it must be looked up again
 * afterwards.
 */
#include "card_routes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "command_support.h"
#include "messages.h"
#include "metadata_model.h"

namespace devbackend {

namespace {

using Json = nlohmann::json;

// Slots are numbered from 1 up to this value, not from 0. The number appears in a deck as the key
// "1", in the unlock flags as "cardslot1" and in a deck request as the field "c1".
constexpr int deckSlots = 5;
constexpr std::size_t starterCardCount = 8;
constexpr std::size_t maxSacrificedCards = 9;

// "c" followed by the number: card ids and the deck command's slot fields.
std::string cNumbered(long long number) {
    std::string text = "c";
    text += std::to_string(number);
    return text;
}

// The smallest whole number not below the value, ignoring rounding noise of the factors.
long long ceilWhole(double value) { return static_cast<long long>(std::ceil(value - 1e-9)); }

// The pointer stays valid after account changes, because it leads into the model, which is built
// once and kept.
const Json* cardTemplate(const std::string& id) { return findById(model().at("card_templates"), id); }

// The card's template; an empty record for a template that the model no longer has.
const Json& templateOf(const Json& card) {
    // An object and not null, because callers read the result with `value`, which throws on null.
    // The numbers of such a template take their fallbacks.
    static const Json none = Json::object();
    const Json* tmpl = cardTemplate(idText(member(card, "card_template_id")));
    return tmpl ? *tmpl : none;
}

// The fallback serves two cases: no entry with this rarity, and an entry without the named factor.
// Selling falls back to 1, training and fusion to 2.
double rarityFactor(const Json& rarity, const char* factor, double fallback) {
    for (const Json& entry : model().at("rarities")) {
        if (member(entry, "id") == rarity) return number(member(entry, "factors"), factor, fallback);
    }
    return fallback;
}

// Looks up by rarity first, then by evolution stage. A combination missing from the table does not
// throw: `member` yields null and `number` its fallback.
double maxLevelOf(const Json& tmpl) {
    const Json& entry = member(member(model().at("cardMaxLevels"), tmpl.value("rarity", "").c_str()),
                               tmpl.value("evolutionLevel", "").c_str());
    return number(entry, "maxLevel");
}

// The price grows with the card's level and with its maximum level. With mana cost 4, rarity
// factor 2, maximum level 10, card level 1, a level factor of 0.5 and a factor of 1 it is 4 * 2 *
// (11 * 0.5) * 1 = 44.
long long sellPrice(const Json& card) {
    const Json& tmpl = templateOf(card);
    const Json& config = model().at("sell2Config");
    const double levels = maxLevelOf(tmpl) + number(card, "level", 1);
    return ceilWhole(number(tmpl, "manaCost") * rarityFactor(member(tmpl, "rarity"), "raritySell", 1) *
                     (levels * number(config, "levelFactor")) * number(config, "factor"));
}


// Takes the price as the client pays it, which must be what this backend asks: the price in
// coins when the coins reach it, else every coin and the gems worth the rest at the premium
// conversion of the player's experience. False (nothing taken) for any other payment, or when
// the gems do not reach.
bool pay(Json& account, long long price, const Json& payment) {
    const double coins = number(account, "coins");
    const double money = number(payment, "money");
    const double gems = number(payment, "gems");
    // Coins that just reach the price still count as enough, and gems are then refused. The
    // amounts are compared exactly, so a client that worked out another price gets a refusal and
    // not a different charge.
    if (coins >= price) {
        if (money != static_cast<double>(price) || gems != 0) return false;
        account["coins"] = static_cast<long long>(coins) - price;
        return true;
    }
    const Json& conversion = model().at("premiumConversion");
    // The missing coins are divided by this root, so with a positive `xpFactor` more experience
    // means fewer gems. At price 500 with 200 coins, a factor of 1 and a root of 10, the missing
    // 300 coins cost 30 gems, and the payment must name money 200 and gems 30.
    const double root = std::sqrt(number(conversion, "xpOffset") + number(account, "xp") * number(conversion, "xpFactor", 1));
    const long long gemsNeeded = ceilWhole((price - coins) * number(conversion, "factor", 1) / (root > 0 ? root : 1));
    // The last check before the first write: a failed payment takes neither coins nor gems.
    if (money != coins || gems != static_cast<double>(gemsNeeded) || number(account, "gems") < gemsNeeded) return false;
    account["coins"] = 0;
    account["gems"] = static_cast<long long>(number(account, "gems")) - gemsNeeded;
    return true;
}

}  // namespace

// The card is the one given up, not the one trained. Mana cost 3 at factor 10 and level 3 at level
// factor 5 make a base of 30 + 2 * 5 = 40; a `raritySellFactor` of 2 over a divisor of 4 makes the
// weight 1.5, and a rarity factor of 2 brings the price to 120.
long long trainingPrice(const Json& card) {
    const Json& tmpl = templateOf(card);
    const Json& config = model().at("enhance2Config");
    const double base = number(tmpl, "manaCost") * number(config, "costManaFactor") +
                        (number(card, "level", 1) - 1) * number(config, "costLevelFactor");
    const double divisor = number(config, "costRarityDivisor");
    // A divisor of 0 switches the weight off instead of being divided by.
    const double weight = divisor != 0 ? 1 + number(tmpl, "raritySellFactor") / divisor : 1;
    return ceilWhole(base * weight * rarityFactor(member(tmpl, "rarity"), "rarityEnhance", 2));
}

// Walks the curve and stops at the first entry that the card's XP does not reach, so the entries
// must be sorted by rising XP. With levels 1, 2 and 3 at 0, 100 and 250 XP, a card with 180 XP
// gets level 2, and one with exactly 250 gets level 3.
int levelForXp(const Json& card) {
    const Json& tmpl = templateOf(card);
    const double maxLevel = maxLevelOf(tmpl);
    // Starting from the stored level keeps the result from falling below it, even when the curve
    // is missing or the maximum level is lower.
    double level = number(card, "level", 1);
    for (const Json& entry : member(model().at("cardLevelData"), tmpl.value("levelCurve", "").c_str())) {
        if (number(card, "xp") < number(entry, "xp")) break;
        level = std::max(level, std::min(number(entry, "level"), maxLevel));
    }
    return static_cast<int>(level);
}

namespace {

// Keeps `knownCards` free of repeats; a value that is not a list is replaced by an empty one
// first.
void addKnownCard(Json& account, const std::string& templateId) {
    Json& known = account["knownCards"];
    if (!known.is_array()) known = Json::array();
    if (std::find(known.begin(), known.end(), templateId) == known.end()) known.push_back(templateId);
}

// The pointer leads into the `cards` array: adding or removing a card can invalidate it, while
// writing other account fields does not.
Json* findCard(Json& account, const std::string& id) {
    for (Json& card : account["cards"]) {
        if (card.at("id") == id) return &card;
    }
    return nullptr;
}

// The default deck's id is the number 1 while the path delivers text, hence the comparison through
// `idText`.
Json* findDeck(Json& account, const std::string& id) {
    for (Json& deck : account["decks"]) {
        if (idText(deck.at("id")) == id) return &deck;
    }
    return nullptr;
}

// The cards leave the collection and every deck slot that held them.
void removeCards(Json& account, const std::set<std::string>& ids) {
    Json& cards = account["cards"];
    cards.erase(std::remove_if(cards.begin(), cards.end(), [&ids](const Json& card) { return ids.count(idText(card.at("id"))) > 0; }),
                cards.end());
    for (Json& deck : account["decks"]) {
        Json& slots = deck["cards"];
        // The loop must go on from the iterator that `erase` returns, as the erased one is
        // invalid. The slot key goes with the card, so an empty slot is an absent key and not a
        // null, and the other cards keep their slots.
        for (auto it = slots.begin(); it != slots.end();) {
            it = ids.count(idText(*it)) ? slots.erase(it) : std::next(it);
        }
    }
}

// Only a JSON `true` unlocks: a missing feature comes back as null, compares unequal and leaves
// the slot locked.
bool slotUnlocked(const Json& account, int slot) {
    return member(member(account, "unlockedFeatures"), ("cardslot" + std::to_string(slot)).c_str()) == true;
}

// Whether the template's evolution group lists the other card's template.
bool sameGroup(const Json& tmpl, const Json& other) {
    // The test is one-sided: it reads the list of `tmpl` alone, and a template counts toward its
    // own limit only when that list names it.
    const Json& group = member(member(tmpl, "deckLimits"), "cards");
    return group.is_array() && std::find(group.begin(), group.end(), other.at("card_template_id")) != group.end();
}

// Whether the card may join the others under its group's deck limit.
bool withinSameCardLimit(const Json& card, const std::vector<const Json*>& others) {
    const Json& tmpl = templateOf(card);
    const Json& maxCount = member(member(tmpl, "deckLimits"), "maxCount");
    if (!maxCount.is_number()) return true;
    // The count leaves the card itself out, so it must stay below the maximum: with a maximum of
    // 2, one other card of the group passes and two others fail.
    const auto count = std::count_if(others.begin(), others.end(), [&tmpl](const Json* other) { return sameGroup(tmpl, *other); });
    return static_cast<double>(count) < maxCount.get<double>();
}

// The cheapest cards first, within the player's mana and each evolution group's deck limit, in
// the unlocked slots only.
Json defaultDeck(const Json& account) {
    std::vector<const Json*> cards;
    // The account is const here, so `cards` must already exist; `ensureStarterCollection` fills it
    // before it calls this.
    for (const Json& card : account["cards"]) cards.push_back(&card);
    // Stable, so cards of equal cost keep their order in the collection.
    std::stable_sort(cards.begin(), cards.end(), [](const Json* a, const Json* b) {
        return number(templateOf(*a), "manaCost") < number(templateOf(*b), "manaCost");
    });
    std::vector<int> openSlots;
    for (int slot = 1; slot <= deckSlots; ++slot) {
        if (slotUnlocked(account, slot)) openSlots.push_back(slot);
    }
    Json slots = Json::object();
    std::vector<const Json*> chosen;
    double mana = 0;
    for (const Json* card : cards) {
        if (chosen.size() == openSlots.size()) break;
        const double cost = number(templateOf(*card), "manaCost");
        // A card that does not fit is skipped without ending the search, since a later one may
        // belong to a group whose limit is not reached.
        if (mana + cost > number(account, "maxMana") || !withinSameCardLimit(*card, chosen)) continue;
        mana += cost;
        // The number of cards chosen so far is the index of the next open slot: with slots 1, 2
        // and 4 unlocked, the third card goes to slot 4.
        slots[std::to_string(openSlots[chosen.size()])] = card->at("id");
        chosen.push_back(card);
    }
    return {{"id", 1}, {"name", "Deck 1"}, {"order_id", 1}, {"cards", slots}};
}

// A deck is refused when a card is not owned or twice in it, sits in a locked slot, breaks its
// group's deck limit, or the cards together cost more than the player's maximum mana.
Json updateDeck(const std::string& deckId, const Json& body, Json& account) {
    Json* deck = findDeck(account, deckId);
    if (!deck) return refused();
    // The new slots are gathered aside and stored after the last check, so a refusal keeps the old
    // deck whole.
    Json slots = Json::object();
    std::set<std::string> seen;
    std::vector<const Json*> cards;
    double mana = 0;
    for (int slot = 1; slot <= deckSlots; ++slot) {
        const Json& id = member(body, cNumbered(slot).c_str());
        // An absent or null field means an empty slot, so the request describes the whole deck:
        // slots that it leaves out are cleared.
        if (id.is_null()) continue;
        const std::string cardId = idText(id);
        const Json* card = findCard(account, cardId);
        // `insert` reports false for an id that was seen before, which catches one card placed in
        // two slots.
        if (!card || !seen.insert(cardId).second || !slotUnlocked(account, slot)) return refused();
        mana += number(templateOf(*card), "manaCost");
        cards.push_back(card);
        slots[std::to_string(slot)] = cardId;
    }
    // Each card is tested against the rest, because the limit comes from its own template and two
    // templates may list different groups. It is taken out by position so that it does not count
    // itself.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        std::vector<const Json*> others = cards;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        if (!withinSameCardLimit(*cards[i], others)) return refused();
    }
    if (mana > number(account, "maxMana")) return refused();
    (*deck)["cards"] = slots;
    return success();
}

Json setDefense(const std::string& deckId, const Json&, Json& account) {
    Json* deck = findDeck(account, deckId);
    if (!deck) return refused();
    // Stores the deck's own id and not the path text, so the value keeps its JSON type.
    account["defenseDeck"] = deck->at("id");
    return success();
}

Json sell(const std::string& cardId, const Json&, Json& account) {
    const Json* card = findCard(account, cardId);
    if (!card) return refused();
    // The price must be worked out before the removal, after which `card` no longer points at the
    // sold card.
    account["coins"] = static_cast<long long>(number(account, "coins")) + sellPrice(*card);
    removeCards(account, {cardId});
    return success();
}

long long pieceCount(const Json& account, const std::string& templateId) {
    return static_cast<long long>(number(member(account, "cardPieces"), templateId.c_str()));
}

// A count of 0 is stored as 0; the entry stays in the record.
void setPieceCount(Json& account, const std::string& templateId, long long count) {
    Json& pieces = account["cardPieces"];
    if (!pieces.is_object()) pieces = Json::object();
    pieces[templateId] = count;
}

// With every piece held the card costs its coin price (nothing when the pieces were won in a
// fight); otherwise the gem price of the missing pieces.
Json assemble(const std::string& templateId, const Json& body, Json& account) {
    const Json* tmpl = cardTemplate(templateId);
    const Json& tmpId = member(body, "tmpId");
    if (!tmpl || !tmpId.is_string() || tmpId.get_ref<const std::string&>().empty()) return refused();
    const long long held = pieceCount(account, templateId);
    const auto needed = static_cast<long long>(number(*tmpl, "pieces"));
    if (held >= needed) {
        const auto price = static_cast<long long>(number(*tmpl, "assemblyPrice"));
        const bool won = member(body, "context") == "fight_reward";
        if (!won && number(account, "coins") < price) return refused();
        if (!won) account["coins"] = static_cast<long long>(number(account, "coins")) - price;
    } else {
        const Json& costs = member(*tmpl, "assemblyCosts");
        // The row must match the number of missing pieces exactly: 7 held of 10 needed looks for
        // `count` 3, and without such a row the assembly is refused.
        const auto entry = std::find_if(costs.begin(), costs.end(), [&](const Json& cost) {
            return number(cost, "count") == static_cast<double>(needed - held);
        });
        if (entry == costs.end() || number(account, "gems") < number(*entry, "price")) return refused();
        account["gems"] = static_cast<long long>(number(account, "gems") - number(*entry, "price"));
    }
    // Surplus pieces stay: 12 held of 10 needed leave 2. When missing pieces were bought, the
    // difference is negative and becomes 0.
    setPieceCount(account, templateId, std::max(0LL, held - needed));
    const Json& card = addNewCard(account, templateId);
    // Returns the client's temporary id beside the new card id, so that the client can match the
    // two.
    return Json::array({message("idreplacement", {{"objecttype", "card"}, {"tmpId", tmpId}, {"cardid", card.at("id")}})});
}

Json destroyPieces(const std::string& templateId, const Json&, Json& account) {
    if (!cardTemplate(templateId)) return refused();
    setPieceCount(account, templateId, 0);
    return success();
}

// A piece of a random first-stage template for the model's piece price in gems.
Json buyCardPiece(const std::string&, const Json&, Json& account) {
    const double price = number(model().at("cardPieceConfig"), "randomCardPieceCosts");
    if (number(account, "gems") < price) return refused();
    std::vector<std::string> pool;
    for (const Json& tmpl : model().at("card_templates")) {
        if (tmpl.value("evolutionLevel", "") == "ES1") pool.push_back(tmpl.at("id").get<std::string>());
    }
    // Seeded once and kept between calls. It is separate from the generator behind `randomUnit`,
    // so `seedRandom` has no influence on this draw.
    static std::mt19937 generator{std::random_device{}()};
    const std::string templateId = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(generator)];
    account["gems"] = static_cast<long long>(number(account, "gems") - price);
    addCardPiece(account, templateId);
    return Json::array({message("bought_cardpiece", {{"reward", {{"type", "Cardpiece"}, {"amount", 1}, {"card", templateId}, {"animation", "reward_get_card"}}}})});
}

// The field's JSON text as a record; null when it is not one.
Json recordField(const Json& body, const char* key) {
    const Json& text = member(body, key);
    if (!text.is_string()) return Json();
    // The record arrives as JSON text inside a field. With exceptions switched off, broken text
    // parses to a discarded value, which is no object and ends as null, just like a missing field.
    Json record = Json::parse(text.get<std::string>(), nullptr, false);
    return record.is_object() ? record : Json();
}

// Owned, distinct card ids, at most `limit` of them; none when any id fails.
std::optional<std::vector<std::string>> ownedIds(Json& account, const Json& ids, std::size_t limit) {
    // An empty list is refused too, so callers can count on at least one card.
    if (!ids.is_array() || ids.empty() || ids.size() > limit) return std::nullopt;
    std::vector<std::string> result;
    for (const Json& id : ids) {
        const std::string text = idText(id);
        if (!findCard(account, text) || std::find(result.begin(), result.end(), text) != result.end()) return std::nullopt;
        result.push_back(text);
    }
    return result;
}

// The sacrificed cards give their level times the model's XP per sacrifice to the trained card.
Json enhance(const std::string&, const Json& body, Json& account) {
    const Json data = recordField(body, "enhancedata");
    const std::string trainedId = idText(member(data, "enhanceCard"));
    const auto sacrificed = ownedIds(account, member(data, "sacrificedCards"), maxSacrificedCards);
    // A card cannot be sacrificed to itself: it would be removed below, and the later lookup of
    // the trained card would find nothing.
    if (!findCard(account, trainedId) || !sacrificed ||
        std::find(sacrificed->begin(), sacrificed->end(), trainedId) != sacrificed->end()) {
        return refused();
    }
    long long price = 0;
    double xp = 0;
    // Price and XP both come from the sacrificed cards: at 10 XP per sacrifice, cards of level 3
    // and level 1 give 40 XP together.
    for (const std::string& id : *sacrificed) {
        const Json& card = *findCard(account, id);
        price += trainingPrice(card);
        xp += number(card, "level", 1) * number(model().at("enhance2Config"), "xpPerSacrifice");
    }
    if (!pay(account, price, data)) return refused();
    removeCards(account, {sacrificed->begin(), sacrificed->end()});
    // Looked up only now, because the removal shifts the records behind an erased card.
    Json& trained = *findCard(account, trainedId);
    trained["xp"] = static_cast<long long>(number(trained, "xp") + xp);
    // The new XP must be stored before this, as `levelForXp` reads it from the card.
    trained["level"] = levelForXp(trained);
    account["enhanceCount"] = static_cast<long long>(number(account, "enhanceCount")) + 1;
    return Json::array({message("enhance", {{"card", trained}, {"sacrificed", *sacrificed}})});
}

// The first card's fusion entry that names the second card's template, with a result the model
// knows; null when there is none.
const Json* fusionEntry(const Json& first, const Json& second) {
    // The order of the two cards matters: only the first one's template is searched, so swapping
    // them may find another entry or none.
    const Json& entries = member(templateOf(first), "fuse");
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const Json& e) { return member(e, "with") == member(second, "card_template_id"); });
    // An entry whose result is not in the model counts as no entry, so a fusion cannot create a
    // card without a template.
    return entry == entries.end() || !cardTemplate(idText(member(*entry, "to"))) ? nullptr : &*entry;
}

}  // namespace

// Rounds to the nearest whole number with halves going up, while the training and selling prices
// round up: a cost of 25 at a rarity factor of 1.5 gives 37.5 and becomes 38, but 37.2 becomes 37.
std::optional<long long> fusionPrice(const Json& first, const Json& second) {
    const Json* entry = fusionEntry(first, second);
    if (!entry) return std::nullopt;
    return static_cast<long long>(
        std::floor(number(*entry, "cost") * rarityFactor(member(templateOf(first), "rarity"), "rarityEvolve", 2) + 0.5));
}

namespace {

// Both cards become one card of the first one's fusion entry result.
Json fuse(const std::string&, const Json& body, Json& account) {
    const Json data = recordField(body, "fusedata");
    const auto cards = ownedIds(account, member(data, "cards"), 2);
    if (!cards || cards->size() != 2) return refused();
    const Json& first = *findCard(account, (*cards)[0]);
    const Json& second = *findCard(account, (*cards)[1]);
    const Json* entry = fusionEntry(first, second);
    const auto price = fusionPrice(first, second);
    if (!entry || !price || !pay(account, *price, data)) return refused();
    // Last use of the lookups: after the removal `first` and `second` no longer refer to the fused
    // cards.
    const std::string result = idText(entry->at("to"));
    removeCards(account, {cards->begin(), cards->end()});
    // The result starts at level 1 with 0 XP, whatever the two cards had reached.
    const Json& card = addNewCard(account, result);
    account["evolveCount"] = static_cast<long long>(number(account, "evolveCount")) + 1;
    return Json::array({message("fuse", {{"card",
                                          {{"cardid", card["id"]},
                                           {"card_template_id", result},
                                           {"level", card["level"]},
                                           {"xp", card["xp"]},
                                           {"attribBonus", card["attribBonus"]}}}})});
}

using Handler = std::function<Json(const std::string& id, const Json& body, Json& account)>;

// A command path: the prefix, an id (none for a fixed path) and the suffix.
struct CardRoute {
    std::string prefix;
    std::string suffix;
    // When false, the path must equal the prefix exactly, the suffix is not looked at and the
    // handler gets an empty id.
    bool takesId;
    Handler handler;
};

const std::vector<CardRoute>& routes() {
    // The first matching row wins, so a new row must not cover the paths of a later one. In
    // "cards3/c12/sell" the prefix and suffix leave the id "c12".
    static const std::vector<CardRoute> table = {
        {"user/me/cards/", "", false,
         [](const std::string&, const Json&, Json& account) {
             return Json::array({message("playercards", {{"cards", account["cards"]}})});
         }},
        {"user/me/decks/", "", false,
         [](const std::string&, const Json&, Json& account) {
             return Json::array({message("playerdecks", {{"decks", account["decks"]}})});
         }},
        {"user/me/deck/", "/update/", true, updateDeck},
        {"user/me/deck/", "/setdefense/", true, setDefense},
        {"cards3/enhance", "", false, enhance},
        {"cards3/", "/sell", true, sell},
        {"cards2/fuse", "", false, fuse},
        {"cards2/", "/assemble", true, assemble},
        {"cards/buyCardPiece", "", false, buyCardPiece},
        {"cards/", "/destroy", true, destroyPieces},
    };
    return table;
}

}  // namespace

// A single piece is enough to make the template known, before any card of it is owned.
void addCardPiece(Json& account, const std::string& templateId) {
    setPieceCount(account, templateId, pieceCount(account, templateId) + 1);
    addKnownCard(account, templateId);
}

void ensureStarterCollection(Json& account) {
    // The presence of the key marks an account that was served: a player who sold every card keeps
    // an empty list and gets no second starter set.
    if (account.contains("cards")) return;
    account["cards"] = Json::array();
    for (const Json& tmpl : model().at("card_templates")) {
        if (account["cards"].size() == starterCardCount) break;
        const std::string stage = tmpl.value("evolutionLevel", "");
        if (stage == "ES1" || stage == "ES2") addNewCard(account, tmpl.at("id").get<std::string>());
    }
    // Built before the extra copy is added below, so that the copy cannot take a slot.
    account["decks"] = Json::array({defaultDeck(account)});
    account["defenseDeck"] = 1;
    // A second copy of the first card beside the deck: a pair the player can fuse.
    addNewCard(account, account["cards"][0].at("card_template_id").get<std::string>());
    // And all pieces but one of the first card beyond the first stage (a bought piece is always
    // of a first-stage card, so the two never mix).
    Json& pieces = account["cardPieces"];
    if (pieces.is_object() && !pieces.empty()) return;
    for (const Json& tmpl : model().at("card_templates")) {
        // A template of one piece would start at 0, so at least 2 are asked for; one that needs 10
        // pieces gives the player 9.
        if (number(tmpl, "pieces") < 2 || tmpl.value("evolutionLevel", "") == "ES1") continue;
        pieces = {{tmpl.at("id").get<std::string>(), static_cast<long long>(number(tmpl, "pieces")) - 1}};
        break;
    }
}

Json& addNewCard(Json& account, const std::string& templateId) {
    // The counter only goes up, so the id of a sold or fused card is not given out again. Without
    // a stored counter the first card is "c1".
    const long long number = account.value("nextCardId", 1LL);
    account["nextCardId"] = number + 1;
    account["cards"].push_back({{"id", cNumbered(number)},
                                {"card_template_id", templateId},
                                {"level", 1},
                                {"xp", 0},
                                {"attribBonus", 0}});
    addKnownCard(account, templateId);
    // The reference is good until the next card is added or removed.
    return account["cards"].back();
}

std::optional<nlohmann::json> cardCommand(const std::string& path, const nlohmann::json& body, nlohmann::json& account) {
    for (const CardRoute& route : routes()) {
        // An empty id is still a match for a fixed path; only `nullopt` means that the route does
        // not fit.
        const auto id = route.takesId ? pathId(path, route.prefix, route.suffix)
                                      : (path == route.prefix ? std::optional<std::string>("") : std::nullopt);
        if (!id) continue;
        // Runs after the match, so that foreign paths leave the account untouched, and before the
        // handler, which expects `cards` and `decks` to exist.
        ensureStarterCollection(account);
        return route.handler(*id, body, account);
    }
    return std::nullopt;
}

}  // namespace devbackend

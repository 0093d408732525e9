/*
 * Holds the player's cards and decks as records and answers lookups, deck, price and fusion
 * questions about them. A card list from the backend fills rawList_; rebuild completes each record
 * from its template, stores its base values, computes its stats and files it in collection_ under
 * the text form of its id. New metadata runs the same rebuild over the same records, which is why
 * stats are derived from the stored original values and not from the current ones. Changes are
 * announced by events after the data is in place, and installHooks has to run before backend
 * messages can reach the manager.
 */
#include "game/cardmanager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <unordered_map>

#include "game/notificationhelper.h"
#include "game/numbervalue.h"
#include "game/usermanager.h"
#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/random.h"
#include "qvlib/utils/workerthread.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/server.h"

namespace game {

namespace {

using qvlib::logging::DebugLogger;
using qvlib::logging::textForm;

using CardManagerSlot = platform::Singleton<CardManager>;

// Cards built in one go by either thread when the collection is rebuilt.
constexpr std::size_t cardsASlice = 64;

server::MetadataManager& metadata() { return server::MetadataManager::getInstance(); }
using server::backend;
UserManager& user() { return UserManager::getInstance(); }
qvlib::logging::Logger& cardsLogger() { return qvlib::logging::getLogger("CARDS"); }

// One lasting null, so that code holding a reference to a record has something to refer to when
// there is none.
const Value& nothing() {
    static const Value none;
    return none;
}

// The member of a record, or null.
using qvlib::member;

// A number, or a text that reads as one; 0 otherwise.
double numberOf(const Value& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // The text has to be read to its end: "12" gives 12, while "12a" and an empty text give 0.
        if (end != text.c_str() && *end == '\0') return number;
    }
    return 0;
}

// Present, not 0 and not empty.
bool isSet(const Value& value) {
    if (value.is_null()) return false;
    // Text has to read as a number other than 0, so "0" and "abc" both count as not set. Values
    // that are neither text nor number, such as a list, count as set by being there.
    if (value.is_string()) return !value.get_ref<const std::string&>().empty() && numberOf(value) != 0;
    return !value.is_number() || value.get<double>() != 0;
}

// The reference leads into the value itself, or to one shared empty text, so it must not outlive
// the record. OrderKey keeps pointers obtained this way.
const std::string& textOf(const Value& value) {
    static const std::string none;
    return value.is_string() ? value.get_ref<const std::string&>() : none;
}

// The smallest whole number not below the value; a value that misses a whole number only by
// rounding noise of the factors counts as that whole number.
long long ceilWhole(double value) {
    const double nearest = std::round(value);
    // The tolerance grows with the size of the value. A product that comes out as 12.0000000000001
    // gives 12 instead of 13, while 12.3 goes on to the line below and gives 13.
    if (std::fabs(value - nearest) < 1e-9 * std::max(1.0, std::fabs(value))) return static_cast<long long>(nearest);
    return static_cast<long long>(std::ceil(value));
}

double levelOf(const Value& card) {
    const Value& level = member(card, "level");
    // A missing level counts as 1, so a record without one is treated as a fresh card; a level
    // that is there but does not read as a number gives 0.
    return level.is_null() ? 1 : numberOf(level);
}

const Value& abilitiesOf(const Value& card) {
    // A shared empty list lets callers loop over the abilities without checking first whether the
    // card has any.
    static const Value none = Value::array();
    const Value& list = member(card, "ability");
    return list.is_array() ? list : none;
}

bool isType(const Value& ability, const char* type) { return member(ability, "type") == type; }

bool hasAbilityOfType(const Value& card, const char* type) {
    const Value& list = abilitiesOf(card);
    return std::any_of(list.begin(), list.end(), [type](const Value& ability) { return isType(ability, type); });
}

std::string percentText(const Value& fraction) { return textForm(Value(numberOf(fraction) * 100)) + "%"; }

void replaceAll(std::string& text, const std::string& placeholder, const std::string& replacement) {
    // An empty placeholder would be found at every position and the loop would not end. The search
    // goes on behind the inserted text, so a replacement that itself contains the placeholder is
    // not replaced again.
    if (placeholder.empty()) return;
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size())) {
        text.replace(at, placeholder.size(), replacement);
    }
}

// The image name with the suffix in front of its last "."; none for a name without ".".
std::optional<std::string> withSuffix(const Value& card, const std::string& suffix) {
    std::string name = textOf(member(card, "image"));
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    name.insert(dot, suffix);
    return name;
}

std::string plainImage(const Value& card) { return textOf(member(card, "image")); }

// The fields of a card that its place in the card order depends on, read once per card.
struct OrderKey {
    double mana;
    // The texts are pointed to, not copied, so a key is valid while its record lives and these
    // fields stay unchanged. CardOrder::Entry keeps the card next to its key for that reason.
    const std::string* race;
    const std::string* evolutionLevel;
    double level;
    const std::string* longName;

    explicit OrderKey(const Value& card)
        : mana(numberOf(member(card, "manaCost"))),
          race(&textOf(member(card, "race"))),
          evolutionLevel(&textOf(member(card, "evolutionLevel"))),
          level(levelOf(card)),
          longName(&textOf(member(card, "longName"))) {}
};

// Card order: manaCost, race, evolutionLevel, level, longName, each descending.
bool comesBefore(const OrderKey& a, const OrderKey& b) {
    // Cards equal in all five fields come before neither of each other. The stable sort and the
    // merge in CardOrder need such a strict order, and they leave equal cards in the order they
    // came in.
    if (a.mana != b.mana) return a.mana > b.mana;
    if (const int order = a.race->compare(*b.race)) return order > 0;
    if (const int order = a.evolutionLevel->compare(*b.evolutionLevel)) return order > 0;
    if (a.level != b.level) return a.level > b.level;
    return *a.longName > *b.longName;
}

void sortByStrength(std::vector<CardPtr>& cards) {
    // Stable, so cards of equal strength keep their previous order. For lists from getAllUserCards
    // that is the card order, in which the higher manaCost comes first.
    std::stable_sort(cards.begin(), cards.end(), [](const CardPtr& a, const CardPtr& b) {
        return numberOf(member(*a, "strength")) > numberOf(member(*b, "strength"));
    });
}

bool listHolds(const Value& list, const std::string& key) {
    if (!list.is_array()) return false;
    return std::any_of(list.begin(), list.end(), [&key](const Value& id) { return !id.is_null() && idKey(id) == key; });
}

std::string templateKey(const Value& card) { return idKey(member(card, "card_template_id")); }

// Sets the field unless the value is absent.
void setPresent(Value& record, const char* key, const Value& value) {
    if (!value.is_null()) record[key] = value;
}

}  // namespace

// Ids of cards, decks and templates are compared in this form, and collection_ and decks_ are
// keyed by it. A lookup has to turn its id into a key here as well, or it can miss the entry.
std::string idKey(const Value& id) { return textForm(id); }

CardManager& CardManager::getInstance() {
    return CardManagerSlot::get([] { return new CardManager(); });
}

void CardManager::resetForTests() { CardManagerSlot::reset(); }

void CardManager::installHooks() {
    // Creates the manager now, so that it is subscribed to metadata updates from this point and
    // not just from its first use.
    getInstance();
    auto& hooks = backend().managerHooks();
    // The hooks ask for the instance at each call instead of holding it, so after resetForTests
    // they reach the new one and not a destroyed one.
    hooks.updateUserCards = [](const server::MessagePtr& message) { getInstance().updateUserCards(*message); };
    hooks.updateUserDecks = [](const server::MessagePtr& message) { getInstance().updateUserDecks(*message); };
    hooks.updateTemporaryCardId = [](const Value& tmpId, const Value& cardId) {
        getInstance().updateTemporaryCardId(tmpId, cardId);
    };
    notificationhelper::setCardTemplateCheck([](const Value& id) { return getInstance().isValidArchetpye(id); });
}

CardManager::CardManager() {
    // A card list that arrives before the metadata waits in rawList_, because rebuild returns
    // early then; this event gets it built.
    setHandler("metadataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) { rebuild(); });
    subscribeTo(metadata(), "metadataUpdated");
}

// --- building cards ---

bool CardManager::completeWithTemplate(Value& card) const {
    // Fills in fields only. Base values and stats are left to the caller, because createEnemyCard
    // must not recompute the stats of a full record.
    const server::Record cardTemplate = metadata().getCardTemplate(member(card, "card_template_id"));
    if (!cardTemplate) {
        warnNoTemplate();
        return false;
    }
    fillFromTemplate(card, *cardTemplate);
    return true;
}

void CardManager::warnNoTemplate() { DebugLogger::getInstance().warn({"No cardtemplate for card! "}); }

void CardManager::fillFromTemplate(Value& card, const Value& cardTemplate) {
    // The template stays as the model holds it: the card takes copies of the fields it lacks or
    // holds as null. Both records keep their fields in key order, so one walk through both finds
    // them, and each new field goes in at the place the walk has reached.
    const auto* fields = cardTemplate.get_ptr<const Value::object_t*>();
    if (!fields) return;
    // The card has to be an object here; the callers create it as one or check it beforehand.
    Value::object_t& own = card.get_ref<Value::object_t&>();
    auto at = own.begin();
    // Suppose the card holds hp as null and level 3, and the template has attack 4, hp 20 and
    // level 1. Attack 4 is inserted in front of hp, hp becomes 20 and level stays 3.
    for (const auto& [key, value] : *fields) {
        while (at != own.end() && at->first < key) ++at;
        if (at == own.end() || at->first != key) {
            // The step past the new field returns to the card's own next field, which still has to
            // be compared with the template's next key.
            at = std::next(own.emplace_hint(at, key, value));
            continue;
        }
        if (at->second.is_null()) at->second = value;
        ++at;
    }
}

// The whole path for a single card: look up its sources, fill its fields, store its bases, compute
// its stats. Without a template it returns false and leaves the record as it was.
bool CardManager::build(Value& card, Bases bases) const {
    const Sources sources = sourcesOf(card);
    if (!sources.cardTemplate) {
        warnNoTemplate();
        return false;
    }
    buildFrom(card, sources, bases);
    return true;
}

CardManager::Sources CardManager::sourcesOf(const Value& card) const {
    server::Record cardTemplate = metadata().getCardTemplate(member(card, "card_template_id"));
    // Callers test cardTemplate alone before they use both members. That works because levels is
    // set whenever the template is: levelCurveNamed returns an empty list, not a null record, for
    // a missing curve.
    if (!cardTemplate) return {};
    // The card's own curve wins, as its own fields do when it is completed.
    const Value& ownCurve = member(card, "levelCurve");
    server::Record levels = levelCurveNamed(ownCurve.is_null() ? member(*cardTemplate, "levelCurve") : ownCurve);
    return {std::move(cardTemplate), std::move(levels)};
}

void CardManager::buildFrom(Value& card, const Sources& sources, Bases bases) {
    // The order matters. The template may supply attack, hp and the abilities, so it comes first;
    // the bases have to be copied from those values before computeStats overwrites them.
    fillFromTemplate(card, *sources.cardTemplate);
    setBases(card, bases);
    computeStats(card, *sources.levels);
}

void CardManager::setBases(Value& card, Bases bases) {
    // A rebuild can meet a record whose stats are already computed. With a base attack of 10 and 5
    // points the card shows 15; taking the base anew from that would give 20 the next time.
    // keepExisting prevents this by filling just the bases that are missing, while setAnew is for
    // records that have just been made.
    const bool anew = bases == Bases::setAnew;
    const auto setBase = [anew](Value& record, const char* base, const char* from) {
        if (anew || member(record, base).is_null()) record[base] = member(record, from);
    };
    setBase(card, "originalAttack", "attack");
    setBase(card, "originalHP", "hp");
    if (!member(card, "ability").is_array()) return;
    for (Value& ability : card["ability"]) {
        if (!ability.is_object()) continue;
        setBase(ability, "originalStrength", "strength");
        setBase(ability, "originalStrengthBonusPercent", "strengthBonusPercent");
    }
}

server::Record CardManager::levelCurveOf(const Value& card) const { return levelCurveNamed(member(card, "levelCurve")); }

server::Record CardManager::levelCurveNamed(const Value& curve) const {
    static const server::Record none = std::make_shared<const Value>(Value::array());
    // Returned before idKey is asked, so that a missing curve is not looked up under the text form
    // of null.
    if (curve.is_null()) return none;
    server::Record levels = metadata().getCardLevelData(idKey(curve));
    return levels && levels->is_array() ? levels : none;
}

// For a card that is already built: its levelCurve field was filled from the template if it had
// none of its own, so the card alone names the curve.
void CardManager::computeStats(Value& card) const { computeStats(card, *levelCurveOf(card)); }

void CardManager::computeStats(Value& card, const Value& levels) {
    const double level = levelOf(card);

    // The entry for exactly this level is added once; lower levels are not summed up, so
    // attributePoints has to hold the total for its level. Without a matching entry the card has
    // its attribBonus alone.
    double points = numberOf(member(card, "attribBonus"));
    for (const Value& entry : levels) {
        if (entry.is_object() && numberOf(member(entry, "level")) == level) {
            points += numberOf(member(entry, "attributePoints"));
            break;
        }
    }

    // Shares as weight / total, so that the floors below see exact quotients.
    const bool levelUpAbilities = member(card, "abilityLevelUp") == true;
    double attackWeight = 0, abilityWeight = 0, total = 1;
    if (member(card, "abilitiyDistribution").is_object()) {
        Value& distribution = card["abilitiyDistribution"];
        // The zero is written into the card's own distribution, and before the total is formed, so
        // the ability weight drops out of the divisor too. With attack 3 and hp 1 left, the total
        // is 4 and attack gets three quarters.
        if (!levelUpAbilities) distribution["ability"] = 0;
        attackWeight = numberOf(member(distribution, "attack"));
        abilityWeight = numberOf(member(distribution, "ability"));
        total = attackWeight + abilityWeight + numberOf(member(distribution, "hp"));
        // With no weight at all the divisor would be 0. A total of 1 with zero weights sends all
        // points to hp.
        if (total == 0) attackWeight = abilityWeight = 0, total = 1;
    } else {
        const bool attacks = hasAbilityOfType(card, "attack");
        // Without a distribution the shares are equal: one for hp, one for attack if the card has
        // an attack ability, one for abilities if they level up. With all three, 10 points give
        // attack 3, abilities 3 and hp 4.
        total = 1 + (attacks ? 1 : 0) + (levelUpAbilities ? 1 : 0);
        attackWeight = attacks ? 1 : 0;
        abilityWeight = levelUpAbilities ? 1 : 0;
    }

    const bool hasAbilities = member(card, "ability").is_array();
    if (hasAbilities) {
        for (Value& ability : card["ability"]) {
            // Abilities without a growth per level, or without a bonus field to begin with, are
            // passed over, so no bonus appears on an ability that had none.
            if (!isSet(member(ability, "levelUpPercental")) || member(ability, "strengthBonusPercent").is_null() ||
                member(ability, "strengthBonusPercent") == "") {
                continue;
            }
            // Counted from the stored original, so repeating it changes nothing. An original of
            // 0.1 with 0.02 per level gives 0.1 + 0.02 * 4 = 0.18 at level 5. This growth depends
            // on the level alone and uses up no points.
            ability["strengthBonusPercent"] = numberValue(numberOf(member(ability, "originalStrengthBonusPercent")) +
                                                          numberOf(ability["levelUpPercental"]) * (level - 1));
        }
    }

    double attackPoints = 0, abilityPoints = 0;
    // Without an attack weight the attack field is not touched at all and keeps the value it came
    // with.
    if (attackWeight > 0) {
        attackPoints = std::floor(points * attackWeight / total);
        card["attack"] = numberValue(numberOf(member(card, "originalAttack")) + attackPoints);
    }
    if (abilityWeight > 0) {
        abilityPoints = std::floor(points * abilityWeight / total);
        if (hasAbilities) {
            for (Value& ability : card["ability"]) {
                if (!isSet(member(ability, "strength"))) continue;
                const double base = numberOf(member(ability, "originalStrength"));
                // The points push a strength away from zero: with 3 points, 4 becomes 7 and -4
                // becomes -7. Each ability with a strength gets the full abilityPoints; they are
                // not divided among the abilities.
                const double moved = numberOf(ability["strength"]) > 0 ? base + abilityPoints : base - abilityPoints;
                ability["strength"] = numberValue(moved);
            }
        }
    }
    // Hp takes what is left and not a floored share of its own, so the fractions cut off above are
    // not lost. Of 10 points at weights 3 to 1, attack gets 7 and hp gets 3.
    card["hp"] = numberValue(numberOf(member(card, "originalHP")) + (points - attackPoints - abilityPoints));
}

// --- feeding the collection ---

void CardManager::rebuild() {
    // Without metadata nothing can be completed, so the present collection stays in use, and no
    // event is sent.
    if (!metadata().isMetadataAvailable()) return;
    // The cards a new card list replaces are freed on the worker thread: freeing thousands of
    // completed records costs the frame about as much as building them.
    auto replaced = std::make_shared<std::map<std::string, CardPtr>>(std::move(collection_));
    // A map that has been moved from is valid but need not be empty, so it is cleared before it is
    // filled again.
    collection_.clear();
    rebuilt_.clear();
    // The model's records are looked up here, once for the cards of one template and level curve;
    // the cards, each its own record, are then built on this thread and the worker thread together.
    std::unordered_map<std::string, Sources> looked;
    // Pointers to the values of an unordered_map stay valid while it grows, so they can be
    // collected before the last card has been looked up.
    std::vector<const Sources*> sources;
    sources.reserve(rawList_.size());
    for (const CardPtr& card : rawList_) {
        std::string key = templateKey(*card);
        // Two cards of one template may name different curves of their own, so such a curve is
        // part of the key; otherwise the second card would get the first one's stats.
        if (const Value& ownCurve = member(*card, "levelCurve"); !ownCurve.is_null()) key += '\n' + idKey(ownCurve);
        auto found = looked.find(key);
        if (found == looked.end()) found = looked.emplace(std::move(key), sourcesOf(*card)).first;
        sources.push_back(&found->second);
    }
    auto& worker = qvlib::utils::WorkerThread::getInstance();
    // The work uses these locals by reference, and the loop below reads the finished cards, so
    // this relies on share returning after the last card is done. Each call writes to its own
    // record and otherwise just reads the sources.
    worker.share(rawList_.size(), cardsASlice, [&](std::size_t i) {
        if (sources[i]->cardTemplate) buildFrom(*rawList_[i], *sources[i], Bases::keepExisting);
    });
    // This drops the old map's hold on its records. Cards that are still in rawList_, as after a
    // metadata update, have another owner and live on.
    worker.post([replaced = std::move(replaced)]() mutable { replaced.reset(); }, nullptr);
    // Warnings and map changes stay on this thread, after the shared work. Of two cards with the
    // same id the later one in the list is kept.
    for (std::size_t i = 0; i < rawList_.size(); ++i) {
        if (!sources[i]->cardTemplate) {
            warnNoTemplate();
            // The card is left out of the collection but stays in rawList_, so a later metadata
            // update tries it again.
            continue;
        }
        collection_[idKey(member(*rawList_[i], "id"))] = rawList_[i];
        rebuilt_.insert(rawList_[i].get());
    }
    emit("cardsUpdated");
}

void CardManager::updateUserCards(const Value& message) {
    const Value& cards = member(message, "cards");
    // Checked before anything is cleared, so that a malformed message does not empty the
    // collection.
    if (!cards.is_array()) {
        cardsLogger().warn("A card list without cards is ignored; the collection stays as it was");
        return;
    }
    // The message is a full list and not a list of changes: a card that it does not name is gone
    // after the rebuild.
    rawList_.clear();
    for (const Value& card : cards) {
        if (card.is_object() && !member(card, "id").is_null()) rawList_.push_back(std::make_shared<Value>(card));
        else cardsLogger().warn("Skipping a card record without an id in the card list");
    }
    rebuild();
}

void CardManager::addNewCards(const Value& cards) {
    if (!cards.is_array()) return;
    Value newCards = Value::array();
    for (const Value& record : cards) {
        if (!record.is_object() || member(record, "id").is_null()) {
            cardsLogger().warn("Skipping a new card record without an id");
            continue;
        }
        auto card = std::make_shared<Value>(record);
        // Added before the build and even if that fails, so that a card whose template is not
        // known yet gets another try at the next rebuild.
        rawList_.push_back(card);
        if (!build(*card, Bases::setAnew)) continue;
        collection_[idKey(member(*card, "id"))] = card;
        // Copied after the build, so that listeners of "newCards" get records with finished stats.
        newCards.push_back(*card);
        user().addKnownCard(member(*card, "card_template_id"));
    }
    emit("newCards", newCards);
    emit("cardsUpdated");
}

Value CardManager::createNewCard(const Value& source) {
    // Counted for both kinds of source, so the numbers in temporary ids can have gaps, but one
    // manager does not give out the same number twice.
    const long long number = creationCounter_++;
    Value record = Value::object();
    // An object describes a card that already has an id, in `cardid`. Anything else is taken as a
    // bare template id, and the card starts at level 1 under a temporary id that
    // updateTemporaryCardId can replace later.
    if (source.is_object()) {
        record["id"] = member(source, "cardid");
        record["card_template_id"] = member(source, "card_template_id");
        // Absent values are left out, not stored as null, so that the record does not claim fields
        // it has no value for; the template may still supply them.
        for (const char* key : {"level", "xp", "attribBonus"}) setPresent(record, key, member(source, key));
    } else {
        record["id"] = "temp" + std::to_string(number);
        record["card_template_id"] = source;
        record["level"] = 1;
        record["xp"] = 0;
    }
    const auto& userId = backend().getUserId();
    record["user_id"] = userId ? Value(*userId) : Value();

    // Copied now because the record is moved away on the next line, and the id is returned on both
    // paths.
    const Value id = record["id"];
    auto card = std::make_shared<Value>(std::move(record));
    // Without a template the caller still gets the id, but no card is stored under it and no event
    // is sent.
    if (!build(*card, Bases::setAnew)) return id;
    collection_[idKey(id)] = card;
    emit("cardsUpdated");
    user().addKnownCard(member(*card, "card_template_id"));
    return id;
}

void CardManager::updateTemporaryCardId(const Value& tmpId, const Value& cardId) {
    // The decks are handled first, because the id may still stand in a slot when the collection no
    // longer has the card and the method returns early.
    for (Deck deck : getDecks()) deck.replaceId(tmpId, cardId);
    const auto it = collection_.find(idKey(tmpId));
    if (it == collection_.end()) return;
    // Held here because erasing the entry gives up the map's hold on the record. It is the same
    // record that goes back in, so anyone who already holds the card sees the new id as well.
    CardPtr card = it->second;
    collection_.erase(it);
    (*card)["id"] = cardId;
    collection_[idKey(cardId)] = card;
    emit("cardsUpdated");
}

// --- lookups ---

bool CardManager::existsCard(const Value& id) const { return collection_.count(idKey(id)) > 0; }

// Hands out the stored record and not a copy: a change made through the pointer changes the
// collection.
CardPtr CardManager::getCard(const Value& id) const {
    const auto it = collection_.find(idKey(id));
    return it == collection_.end() ? nullptr : it->second;
}

std::vector<CardPtr> CardManager::getAllUserCards() const {
    std::vector<CardPtr> cards;
    cards.reserve(collection_.size());
    // The map yields the cards by their id keys, so cards that are equal in the card order come
    // out in the order of those keys.
    for (const auto& [id, card] : collection_) cards.push_back(card);
    return sortCardList(cards);
}

// Sorting compares each card some log2(n) times: its fields are looked up once, beforehand.
struct CardOrder::Entry {
    OrderKey key;
    CardPtr card;
};

// These are defined here because Entry is complete only from this point on, and destroying or
// moving the entries needs the complete type.
CardOrder::CardOrder() = default;
CardOrder::~CardOrder() = default;
CardOrder::CardOrder(CardOrder&&) noexcept = default;
CardOrder& CardOrder::operator=(CardOrder&&) noexcept = default;

void CardOrder::reserve(std::size_t count) { entries_.reserve(count); }

void CardOrder::add(CardPtr card) {
    // The key is read before the card is moved into the entry. Moving the pointer does not move
    // the record, so the key's texts stay where they are.
    OrderKey key(*card);
    entries_.push_back({key, std::move(card)});
    // Equal cards keep the order they came in through every stable pass, so sorting over again
    // from runs gives the order a single sort would.
    runLength_ = passAt_ = 0;
}

// Sorts in steps, so that the work can be spread over several calls: runLength_ and passAt_
// remember where to go on. It returns true once the whole list is in order. The limit is checked
// before a step, so the last step may go beyond it, and a limit of 0 does no work.
bool CardOrder::sortSome(std::size_t entries) {
    constexpr std::size_t firstRunLength = 32;
    const auto before = [](const Entry& a, const Entry& b) { return comesBefore(a.key, b.key); };
    const auto at = [this](std::size_t i) { return entries_.begin() + static_cast<std::ptrdiff_t>(i); };
    const std::size_t n = entries_.size();
    std::size_t handled = 0;
    while (n > 1 && runLength_ < n) {
        if (handled >= entries) return false;
        // The first pass sorts short runs, every later one merges neighbouring runs in pairs.
        const std::size_t span = runLength_ == 0 ? firstRunLength : 2 * runLength_;
        // For 70 cards the first pass sorts 0-32, 32-64 and 64-70. The second merges the first two
        // runs into 0-64, and the third merges that with 64-70. The run length is then 128, which
        // is at least 70, and the loop ends.
        const std::size_t end = std::min(passAt_ + span, n);
        if (runLength_ == 0) std::stable_sort(at(passAt_), at(end), before);
        else if (passAt_ + runLength_ < end) std::inplace_merge(at(passAt_), at(passAt_ + runLength_), at(end), before);
        handled += end - passAt_;
        passAt_ = end;
        if (passAt_ == n) {
            // The run length grows only after a full pass, since until then the list holds runs of
            // both the old and the new length.
            runLength_ = span;
            passAt_ = 0;
        }
    }
    return true;
}

std::vector<CardPtr> CardOrder::take() {
    // Finishes whatever earlier calls of sortSome left undone, with no limit on the work.
    // Afterwards the order is empty and can be filled again.
    sortSome(std::numeric_limits<std::size_t>::max());
    std::vector<CardPtr> list;
    list.reserve(entries_.size());
    for (Entry& entry : entries_) list.push_back(std::move(entry.card));
    entries_.clear();
    runLength_ = passAt_ = 0;
    return list;
}

std::vector<CardPtr>& CardManager::sortCardList(std::vector<CardPtr>& list) {
    CardOrder order;
    order.reserve(list.size());
    // The list must not hold null pointers, because add reads the card's fields. Its pointers are
    // moved out here and come back sorted through take.
    for (CardPtr& card : list) order.add(std::move(card));
    list = order.take();
    return list;
}

int CardManager::getAmountOfCard(const Value& templateId) const {
    const std::string key = idKey(templateId);
    return static_cast<int>(std::count_if(collection_.begin(), collection_.end(),
                                          [&key](const auto& entry) { return templateKey(*entry.second) == key; }));
}

bool CardManager::isValidArchetpye(const Value& templateId) const {
    return metadata().getCardTemplate(templateId) != nullptr;
}

std::vector<CardPtr> CardManager::getBestFiveCards() const {
    std::vector<CardPtr> cards = getAllUserCards();
    sortByStrength(cards);
    if (cards.size() > 5) cards.resize(5);
    return cards;
}

CardPtr CardManager::getBestCard() const {
    std::vector<CardPtr> cards = getAllUserCards();
    return getBestCard(cards);
}

CardPtr CardManager::getBestCard(std::vector<CardPtr>& list) {
    // This reorders the caller's own list, not a copy of it.
    sortByStrength(list);
    return list.empty() ? nullptr : list.front();
}

double CardManager::getCardStrengthOfAllCards() const {
    double sum = 0;
    // At most the five strongest cards count; with fewer cards the sum covers what there is.
    for (const CardPtr& card : getBestFiveCards()) sum += numberOf(member(*card, "strength"));
    return sum;
}

std::optional<int> CardManager::getCardMaxLevel(const Value& cardId) const {
    const CardPtr card = getCard(cardId);
    return card ? getCardMaxLevelOfCardData(*card) : std::nullopt;
}

std::optional<int> CardManager::getCardMaxLevelOfCardData(const Value& card) const {
    const server::Record table = metadata().getCardMaxLevels();
    if (!table) return std::nullopt;
    // The table is nested by rarity and then by evolutionLevel. A gap at either step yields null
    // and in the end no maximum, which makes addXpToCard and checkLevelUpOfCard leave the card
    // alone.
    const Value& byRarity = member(*table, idKey(member(card, "rarity")).c_str());
    const Value& entry = member(byRarity, idKey(member(card, "evolutionLevel")).c_str());
    const Value& maxLevel = member(entry, "maxLevel");
    if (maxLevel.is_null()) return std::nullopt;
    return static_cast<int>(numberOf(maxLevel));
}

void CardManager::addXpToCard(const Value& cardId, const Value& xp) {
    const CardPtr card = getCard(cardId);
    if (!card) return;
    const auto maxLevel = getCardMaxLevelOfCardData(*card);
    // A card at its maximum, or one whose maximum is unknown, gains no xp, so xp does not pile up
    // beyond the last level.
    if (!maxLevel || *maxLevel <= levelOf(*card)) return;
    (*card)["xp"] = numberValue(numberOf(member(*card, "xp")) + numberOf(xp));
    checkLevelUpOfCard(cardId);
}

void CardManager::checkLevelUpOfCard(const Value& cardId) {
    const CardPtr card = getCard(cardId);
    if (!card) return;
    const auto maxLevel = getCardMaxLevelOfCardData(*card);
    if (!maxLevel) return;
    if (member(*card, "xp").is_null()) (*card)["xp"] = 0;
    const double startLevel = levelOf(*card);
    if (startLevel >= *maxLevel) return;
    const double xp = numberOf((*card)["xp"]);
    double level = startLevel;
    for (const Value& entry : *levelCurveOf(*card)) {
        // The curve has to be sorted by ascending xp, since the loop stops at the first entry out
        // of reach. With 250 xp and levels 2, 3 and 4 at 100, 200 and 400, the card reaches level
        // 3. Several levels can be gained at once, but not beyond the maximum.
        if (xp < numberOf(member(entry, "xp"))) break;
        const double entryLevel = numberOf(member(entry, "level"));
        if (entryLevel > level) level = std::min<double>(entryLevel, *maxLevel);
    }
    if (level == startLevel) return;
    (*card)["level"] = numberValue(level);
    // Recomputed from the stored bases before the event, so listeners get the stats of the new
    // level.
    computeStats(*card);
    emit("cardLevelUp", *card);
}

// --- cards that are not owned ---

CardPtr CardManager::createEnemyCard(const Value& data, bool full) const {
    if (data.is_null()) return nullptr;
    Value record = {{"id", enemyCardId},
                    {"card_template_id", member(data, "card_template_id")},
                    {"level", member(data, "level").is_null() ? Value(1) : member(data, "level")},
                    {"xp", 0}};
    setPresent(record, "attribBonus", member(data, "attribBonus"));
    // A full record takes over every field of the data, and these win over the defaults set above.
    if (full && data.is_object()) {
        for (const auto& [key, value] : data.items()) record[key] = value;
        // The loop may have copied the data's own id over the marker, so the marker is put back.
        record["id"] = enemyCardId;
    }
    auto card = std::make_shared<Value>(std::move(record));
    // Without a template the card is still returned, with just the fields set so far, so a result
    // that is not null need not be complete.
    if (!completeWithTemplate(*card)) return card;
    setBases(*card, Bases::setAnew);
    // A full record already carries its stats.
    if (!full) computeStats(*card);
    return card;
}

CardPtr CardManager::createPieceCard(const Value& templateId) const {
    // The data passed here is an object, so createEnemyCard does not return null and the flag can
    // be set at once. The piece is built like an enemy card, at level 1.
    CardPtr card = createEnemyCard({{"card_template_id", templateId}});
    (*card)["isCardPiece"] = true;
    return card;
}

CardPtr CardManager::createImageCard(const Value& image) const {
    const auto& userId = backend().getUserId();
    // The id also stands in for the template id, and no template is looked up, so the card has no
    // stats and none of the other fields of a built card.
    return std::make_shared<Value>(Value{{"id", imageCardId},
                                         {"card_template_id", imageCardId},
                                         {"level", 1},
                                         {"image", image},
                                         {"user_id", userId ? Value(*userId) : Value()},
                                         {"xp", 0}});
}

// --- image names ---

std::string CardManager::getThumbImageOfCard(const Value& card) {
    auto name = withSuffix(card, "_thumb");
    if (!name) return plainImage(card);
    // The parameter can be joined with "&" only where the name already has a query: "wolf.jpg?v=3"
    // becomes "wolf_thumb.jpg?v=3&s=0,2", while "wolf.jpg" becomes just "wolf_thumb.jpg".
    if (name->find('?') != std::string::npos) *name += "&s=0,2";
    return *name;
}

std::string CardManager::getThumbSwImageOfCard(const Value& card) {
    auto name = withSuffix(card, "_thumbsw");
    if (!name) return plainImage(card);
    if (name->find('?') != std::string::npos) *name += "&s=0,2";
    return *name;
}

std::string CardManager::getSwImageOfCard(const Value& card) { return withSuffix(card, "sw").value_or(plainImage(card)); }

std::string CardManager::getDetailImageOfCard(const Value& card) {
    auto name = withSuffix(card, "_detail");
    if (!name) return plainImage(card);
    // A query in the name is replaced, not extended: "wolf.jpg?v=3" becomes
    // "wolf_detail.jpg?w=240&h=140". Without a "?" the whole name is kept in front of the new
    // query.
    return name->substr(0, name->find('?')) + "?w=240&h=140";
}

std::vector<std::string> CardManager::getCardImageList(const Value& templateId, bool withSwImages) const {
    const server::Record cardTemplate = metadata().getCardTemplate(templateId);
    if (!cardTemplate) return {};
    std::vector<std::string> names = {getThumbImageOfCard(*cardTemplate), plainImage(*cardTemplate),
                                      getDetailImageOfCard(*cardTemplate)};
    if (withSwImages) {
        names.push_back(getThumbSwImageOfCard(*cardTemplate));
        names.push_back(getSwImageOfCard(*cardTemplate));
    }
    return names;
}

// --- abilities and their texts ---

bool CardManager::hasAbility(const Value& card) {
    if (!member(card, "ability").is_array()) return false;
    for (const Value& ability : abilitiesOf(card)) {
        const Value& type = member(ability, "type");
        // A plain attack does not count as an ability of its own; it needs an emptyReduction. The
        // type "die" does not count at all.
        if (type == "attack" && isSet(member(ability, "emptyReduction"))) return true;
        if (type.is_string() && type != "attack" && type != "die") return true;
    }
    return false;
}

int CardManager::getSpecialAbilityCount(const Value& card) {
    int count = 0;
    for (const Value& ability : abilitiesOf(card)) {
        const Value& type = member(ability, "type");
        if (!type.is_string() || type == "" || type == "die") continue;
        if (type != "attack" || isSet(member(ability, "emptyReduction"))) ++count;
    }
    return count;
}

Value CardManager::getAbilityStrength(const Value& card) {
    if (!hasAbility(card)) return Value();
    for (const Value& ability : abilitiesOf(card)) {
        // The first ability in list order that has something to show decides. One with a negative
        // strength is passed over entirely, without a look at its other fields. The result is a
        // number, a percentage as text, or null.
        if (isSet(member(ability, "strength"))) {
            const double strength = numberOf(ability["strength"]);
            if (strength > 0) return numberValue(strength);
            continue;
        }
        if (isSet(member(ability, "emptyReduction"))) return numberValue(std::fabs(numberOf(ability["emptyReduction"])));
        if (isSet(member(ability, "strengthBonusPercent"))) return percentText(ability["strengthBonusPercent"]);
    }
    return Value();
}

std::string CardManager::getTextForAttribute(const Value& card) {
    std::string text = textOf(member(card, "abilityDescription"));
    for (const Value& ability : abilitiesOf(card)) {
        // The placeholder is the ability's type between "#" signs. "Restores #heal# points" with a
        // heal strength of 12 becomes "Restores 12 points". If two abilities share a type, the
        // first one with a value fills every such place and the second finds none left.
        std::string placeholder(1, '#');
        placeholder.append(textOf(member(ability, "type"))).push_back('#');
        if (isSet(member(ability, "strength"))) {
            replaceAll(text, placeholder, textForm(ability["strength"]));
        } else if (!member(ability, "strengthBonusPercent").is_null()) {
            replaceAll(text, placeholder, percentText(ability["strengthBonusPercent"]));
        }
        if (isType(ability, "attack") && isSet(member(ability, "emptyReduction"))) {
            const double reduction = numberOf(ability["emptyReduction"]);
            replaceAll(text, "#empty_reduction#", textForm(numberValue(reduction)));
            // The same number with its sign turned, so a text can speak of a loss or a gain: a
            // reduction of -3 is a boost of 3.
            replaceAll(text, "#empty_boost#", textForm(numberValue(-reduction)));
        }
    }
    return text;
}

std::vector<std::string> CardManager::getAbilityDirections(const Value& card, const std::vector<std::string>& types) {
    std::vector<std::string> directions;
    for (const Value& ability : abilitiesOf(card)) {
        const std::string type = textOf(member(ability, "type"));
        if (std::find(types.begin(), types.end(), type) == types.end()) continue;
        const Value& list = member(ability, "directions");
        if (!list.is_array()) continue;
        for (const Value& direction : list) {
            const std::string name = textOf(direction);
            // A direction is listed once, at the place where it is first found, even if several
            // abilities share it.
            if (std::find(directions.begin(), directions.end(), name) == directions.end()) directions.push_back(name);
        }
    }
    return directions;
}

std::optional<std::string> CardManager::getCidWithoutEvolutionLevel(const std::optional<std::string>& cid) {
    if (!cid) return std::nullopt;
    // "wolf_es2" gives "wolf". An id without "_es" comes back whole, because substr then runs to
    // the end.
    return cid->substr(0, cid->find("_es"));
}

// --- decks ---

void CardManager::updateUserDecks(const Value& message) {
    const Value& decks = member(message, "decks");
    // Checked before the old decks are cleared, so that a malformed message does not lose them.
    if (!decks.is_array()) {
        cardsLogger().warn("A deck list without decks is ignored; the decks stay as they were");
        return;
    }
    decks_.clear();
    deckOrder_.clear();
    for (const Value& deck : decks) {
        if (!deck.is_object() || member(deck, "id").is_null()) {
            cardsLogger().warn("Skipping a deck record without an id");
            continue;
        }
        if (!member(deck, "cards").is_null() && !deck["cards"].is_object()) {
            cardsLogger().warn("Deck", deck["id"], "has no slot map; it is taken as empty");
        }
        const std::string id = idKey(deck["id"]);
        decks_[id] = std::make_shared<Value>(deck);
        // The position of a deck comes from this list, since the map is ordered by id. A deck
        // without an order_id counts as 0.
        deckOrder_.push_back({id, numberOf(member(deck, "order_id"))});
    }
    // Decks with the same order_id keep the order they had in the message, so positions do not
    // jump between equal lists.
    std::stable_sort(deckOrder_.begin(), deckOrder_.end(),
                     [](const DeckEntry& a, const DeckEntry& b) { return a.orderId < b.orderId; });
    emit("decksUpdated");
}

std::vector<Deck> CardManager::getDecks() const {
    std::vector<Deck> decks;
    // at() throws for an unknown id. The entry is found because updateUserDecks stores a deck
    // before it adds the same id to deckOrder_; code that removes a deck has to change both.
    for (const DeckEntry& entry : deckOrder_) decks.push_back(Deck::create(decks_.at(entry.id)));
    return decks;
}

std::optional<Deck> CardManager::getDeck(int position) const {
    // Positions count from 1 in the order of order_id and are not deck ids. 0, negative numbers
    // and positions past the last deck give no deck.
    if (position < 1 || position > static_cast<int>(deckOrder_.size())) return std::nullopt;
    return Deck::create(decks_.at(deckOrder_[static_cast<std::size_t>(position - 1)].id));
}

void CardManager::persistDeck(const Deck& deck) const {
    const SlotCards cards = deck.getCards();
    Value slots = Value::array();
    for (int slot = 1; slot <= Deck::slotCount; ++slot) {
        const auto it = cards.find(slot);
        // An empty slot is sent as null and not left out, because the place in the list tells the
        // slot: the first entry is slot 1.
        slots.push_back(it == cards.end() ? Value() : member(*it->second, "id"));
    }
    backend().updateUserDeck(deck.getId(), slots);
}

double CardManager::getDeckMana(const SlotCards& cards) {
    double mana = 0;
    for (const auto& [slot, card] : cards) {
        if (slot >= 1 && slot <= Deck::slotCount && card) mana += numberOf(member(*card, "manaCost"));
    }
    return mana;
}

std::optional<int> CardManager::isCardInDeck(const Value& cardId, int position) const {
    const auto deck = getDeck(position);
    if (!deck) return std::nullopt;
    const std::string key = idKey(cardId);
    for (int slot = 1; slot <= Deck::slotCount; ++slot) {
        const Value id = deck->getCardId(slot);
        // The result is the slot, counted from 1. No value means either that the card is not in
        // the deck or that there is no deck at this position.
        if (!id.is_null() && idKey(id) == key) return slot;
    }
    return std::nullopt;
}

std::vector<CardPtr> CardManager::ownedExcept(const std::function<bool(const std::string& key, const Value& card)>& excluded,
                                              Order order) const {
    std::vector<CardPtr> cards;
    cards.reserve(collection_.size());
    for (const auto& [key, card] : collection_) {
        if (!excluded(key, *card)) cards.push_back(card);
    }
    // Without Order::card the cards stay in the order of their id keys, which saves the sort.
    return order == Order::card ? sortCardList(cards) : cards;
}

std::vector<CardPtr> CardManager::getRemainingCards(const Deck& deck, Order order) const {
    // The collection is keyed by the same text form of the id as the deck's slots are read in.
    const std::set<std::string> inDeck = deck.cardKeys();
    return ownedExcept([&inDeck](const std::string& key, const Value&) { return inDeck.count(key) > 0; }, order);
}

std::vector<CardPtr> CardManager::getRemainingCardsWithoutDeck(const std::vector<CardPtr>& cards) const {
    std::vector<CardPtr> remaining;
    for (const Deck& deck : getDecks()) {
        for (const CardPtr& card : cards) {
            if (card && !deck.containsCard(*card)) remaining.push_back(card);
        }
    }
    return sortCardList(remaining);
}

namespace {

bool inEvolutionGroup(const Value& card, const std::string& templateKey) {
    // What counts is that the card's own deckLimits name the template, whatever template the card
    // itself has.
    return listHolds(member(member(card, "deckLimits"), "cards"), templateKey);
}

}  // namespace

int CardManager::getCardEvolutionGroupCount(const Value& templateId, const std::vector<CardPtr>& cards) {
    const std::string key = idKey(templateId);
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [&key](const CardPtr& card) { return card && inEvolutionGroup(*card, key); }));
}

int CardManager::getCardEvolutionGroupCount(const Value& templateId, const SlotCards& cards) {
    const std::string key = idKey(templateId);
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [&key](const auto& entry) {
        return entry.second && inEvolutionGroup(*entry.second, key);
    }));
}

namespace {

// Keeps the candidates that are best by the score; all of them when none scores.
std::vector<const Value*> keepBest(const std::vector<const Value*>& candidates, const std::function<double(const Value&)>& score) {
    double best = -INFINITY;
    for (const Value* card : candidates) best = std::max(best, score(*card));
    std::vector<const Value*> kept;
    for (const Value* card : candidates) {
        // The exact comparison works because best is one of these very scores, provided the score
        // gives the same result twice. At least one candidate therefore remains, and getAutoDeck
        // relies on that.
        if (score(*card) == best) kept.push_back(card);
    }
    return kept;
}

// The ability that places a support card: the first of its abilities of the first support type
// it has.
const Value* supportAbility(const Value& card) {
    for (const char* type : {"raise_attack", "heal", "raise_hp"}) {
        for (const Value& ability : abilitiesOf(card)) {
            if (isType(ability, type)) return &ability;
        }
    }
    return nullptr;
}

}  // namespace

std::map<int, Value> CardManager::getAutoDeck(double mana, const RandomIndex& random) const {
    // The draw has to return a number from the lower to the upper bound, both included, as the
    // results are used as list positions counted from 1.
    const RandomIndex draw = random ? random : RandomIndex(qvlib::utils::randomInt);
    // The pool holds copies, so moving cards out of it and writing deckPos below does not touch
    // the collection.
    std::vector<Value> pool;
    for (const CardPtr& card : getAllUserCards()) pool.push_back(*card);
    double budget = mana;

    std::vector<Value> picked;
    for (int toFill = Deck::slotCount; toFill >= 1; --toFill) {
        // Each pass may spend an even share of what is left. With 20 mana and five slots the limit
        // is 4; if the dearest card within it costs 3, then 17 are left for four slots and the
        // limit is 4 again. Mana that is not spent raises later limits.
        const double limit = std::floor(budget / toFill);
        std::optional<double> passCost;
        for (const Value& card : pool) {
            const Value& cost = member(card, "manaCost");
            if (cost.is_null() || numberOf(cost) > limit) continue;
            passCost = std::max(passCost.value_or(-INFINITY), numberOf(cost));
        }
        if (!passCost) {
            DebugLogger::getInstance().msg({"No useable card found because no mana costs set as card property"});
            // Giving up on this slot leaves the budget whole for fewer slots. With 7 mana the
            // limit is 1 for five and for four slots, but 2 for three, so a card of cost 2 still
            // gets in. The deck may end up with fewer cards.
            continue;
        }
        std::vector<const Value*> candidates;
        for (const Value& card : pool) {
            if (!member(card, "manaCost").is_null() && numberOf(card["manaCost"]) == *passCost) candidates.push_back(&card);
        }
        // Among cards of equal cost those with an attack ability win, then the highest attack,
        // then the most abilities. What is still equal after that is decided by the draw.
        if (candidates.size() > 1) {
            candidates = keepBest(candidates, [](const Value& card) { return hasAbilityOfType(card, "attack") ? 1.0 : 0.0; });
            candidates = keepBest(candidates, [](const Value& card) { return numberOf(member(card, "attack")); });
            candidates = keepBest(candidates, [](const Value& card) { return static_cast<double>(abilitiesOf(card).size()); });
        }
        const std::size_t choice =
            candidates.size() == 1 ? 0 : static_cast<std::size_t>(draw(1, static_cast<std::int64_t>(candidates.size())) - 1);
        // The candidate points into the pool, so the distance from its start gives the position to
        // erase. Erasing makes the candidate pointers stale, which is why they are collected anew
        // in each pass.
        const auto chosen = pool.begin() + (candidates[choice] - pool.data());
        budget -= *passCost;
        picked.push_back(std::move(*chosen));
        pool.erase(chosen);
    }
    if (picked.empty()) {
        DebugLogger::getInstance().msg({"Warning empty deck!"});
        return {};
    }

    std::vector<int> freeSlots = {1, 2, 3, 4, 5};
    // Takes the free slot at a random index from low to high (counted from 1); the whole list
    // when that range is empty.
    const auto takeSlot = [&](std::int64_t low, std::int64_t high) {
        const auto count = static_cast<std::int64_t>(freeSlots.size());
        // With one free slot, a request for 2 to 1 is an empty range and becomes 1 to 1. At least
        // one slot has to be free when this is called.
        if (low > high) low = 1, high = count;
        const auto index = static_cast<std::size_t>(draw(low, high) - 1);
        const int slot = freeSlots[index];
        freeSlots.erase(freeSlots.begin() + static_cast<std::ptrdiff_t>(index));
        return slot;
    };
    // Cards with a support ability choose their slots first, while there is still a choice. The
    // others have no value here and fill the gaps afterwards.
    std::vector<std::optional<int>> slots(picked.size());
    for (std::size_t i = 0; i < picked.size(); ++i) {
        const Value* ability = supportAbility(picked[i]);
        if (!ability) continue;
        const Value& directions = member(*ability, "directions");
        const std::size_t directionCount = directions.is_array() ? directions.size() : 0;
        const auto count = static_cast<std::int64_t>(freeSlots.size());
        // freeSlots stays in ascending order, so 2 to count - 1 leaves a free slot on both sides
        // for the neighbours that the ability supports.
        if (count > 2 && directionCount > 1) {
            slots[i] = takeSlot(2, count - 1);
        } else if (count > 2 || directionCount == 1) {
            const Value first = directionCount > 0 ? directions[0] : Value();
            // Supporting to the left rules out the lowest free slot, and supporting to the right
            // the highest, so that a free slot remains on that side. With slots 1, 3 and 5 free, a
            // "left" card gets 3 or 5.
            if (first == "left") slots[i] = takeSlot(2, count);
            else if (first == "right") slots[i] = takeSlot(1, count - 1);
            else slots[i] = takeSlot(1, count);
        } else {
            slots[i] = takeSlot(1, count);
        }
    }
    std::map<int, Value> deck;
    for (std::size_t i = 0; i < picked.size(); ++i) {
        const int slot = slots[i] ? *slots[i] : takeSlot(1, static_cast<std::int64_t>(freeSlots.size()));
        // The slot is written into the card before the card is moved into the map, so the record
        // carries its position too.
        picked[i]["deckPos"] = slot;
        deck[slot] = std::move(picked[i]);
    }
    return deck;
}

// --- prices ---

double CardManager::rarityFactor(const Value& rarity, const char* factor, double fallback) const {
    const server::Record rarities = metadata().getRarites();
    if (!rarities || !rarities->is_array()) return fallback;
    const std::string key = idKey(rarity);
    for (const Value& entry : *rarities) {
        if (member(entry, "id").is_null() || idKey(entry["id"]) != key) continue;
        const Value& value = member(member(entry, "factors"), factor);
        // The first entry with this id decides: if it lacks the factor, the fallback is used and
        // no further entry is searched.
        return value.is_null() ? fallback : numberOf(value);
    }
    return fallback;
}

double CardManager::getRaritySellFactor(const Value& rarity) const { return rarityFactor(rarity, "raritySell", 1); }
double CardManager::getRarityEnhanceFactor(const Value& rarity) const { return rarityFactor(rarity, "rarityEnhance", 2); }
double CardManager::getRarityEvolveFactor(const Value& rarity) const { return rarityFactor(rarity, "rarityEvolve", 2); }

long long CardManager::getSellPrice(const Value& card) const {
    const server::Record config = metadata().getSell2Config();
    const Value& settings = config ? *config : nothing();
    const auto maxLevel = getCardMaxLevelOfCardData(card);
    if (!maxLevel) cardsLogger().warn("No maximum level for card", member(card, "id"), "; its sell price counts none");
    const double levels = maxLevel.value_or(0) + levelOf(card);
    // With manaCost 5, a rarity factor of 1, maximum level 10 and level 2, a levelFactor of 0.5
    // and a factor of 2, the price is 5 * 1 * (12 * 0.5) * 2 = 60. Without a configuration the
    // factors read as 0, and so does the price.
    return ceilWhole(numberOf(member(card, "manaCost")) * getRaritySellFactor(member(card, "rarity")) *
                     (levels * numberOf(member(settings, "levelFactor"))) * numberOf(member(settings, "factor")));
}

long long CardManager::getEnhancePrice(const Value& card) const {
    const server::Record config = metadata().getEnhance2Config();
    const Value& settings = config ? *config : nothing();
    const double divisor = numberOf(member(settings, "costRarityDivisor"));
    const double own = numberOf(member(card, "raritySellFactor"));
    // A divisor of 0, which a missing setting also yields, would make the quotient useless; the
    // weight then stays 1.
    const double rarityWeight = divisor != 0 ? 1 + own / divisor : 1;
    if (divisor == 0) cardsLogger().warn("The training configuration has no costRarityDivisor; the card's own weight counts none");
    // With manaCost 4 at factor 10 and level 3 at level factor 5, the base is 40 + 10 = 50. A
    // rarity weight of 1.5 and an enhance factor of 2 make it 150. Level 1 adds nothing.
    const double base = numberOf(member(card, "manaCost")) * numberOf(member(settings, "costManaFactor")) +
                        (levelOf(card) - 1) * numberOf(member(settings, "costLevelFactor"));
    return ceilWhole(base * rarityWeight * getRarityEnhanceFactor(member(card, "rarity")));
}

const Value* CardManager::fuseEntry(const Value& firstCardId, const Value& secondCardId) const {
    const CardPtr first = getCard(firstCardId), second = getCard(secondCardId);
    if (!first || !second) return nullptr;
    const server::Record cardTemplate = metadata().getCardTemplate(member(*first, "card_template_id"));
    if (!cardTemplate) return nullptr;
    const Value& entries = member(*cardTemplate, "fuse");
    if (!entries.is_array()) return nullptr;
    // The order of the two cards matters: the first card's template lists the partners, and the
    // second card is just matched against them.
    const std::string partner = templateKey(*second);
    for (const Value& entry : entries) {
        if (!member(entry, "with").is_null() && idKey(entry["with"]) == partner) return &entry;
    }
    return nullptr;
}

std::optional<long long> CardManager::getFusionPrice(const Value& firstCardId, const Value& secondCardId) const {
    const Value* entry = fuseEntry(firstCardId, secondCardId);
    if (!entry) return std::nullopt;
    // An entry was found, so the first card and its template exist, and both can be used without
    // another check.
    const server::Record cardTemplate = metadata().getCardTemplate(member(*getCard(firstCardId), "card_template_id"));
    const double price = numberOf(member(*entry, "cost")) * getRarityEvolveFactor(member(*cardTemplate, "rarity"));
    // Rounds to the nearest whole number with halves going up, unlike the other prices, which
    // round up: 12.4 gives 12 and 12.5 gives 13.
    return static_cast<long long>(std::floor(price + 0.5));
}

Value CardManager::getFusionCardTemplate(const Value& firstCardId, const Value& secondCardId) const {
    const Value* entry = fuseEntry(firstCardId, secondCardId);
    return entry ? member(*entry, "to") : Value();
}

std::optional<AssemblyPrice> CardManager::getCardPieceAssemblyPrice(const Value& templateId) const {
    const server::Record cardTemplate = metadata().getCardTemplate(templateId);
    if (!cardTemplate) return std::nullopt;
    const double held = user().getCardPieceCount(templateId);
    const double needed = numberOf(member(*cardTemplate, "pieces"));
    // With enough pieces the price is in coins, and the discount below does not apply to it.
    if (held >= needed) return AssemblyPrice{numberOf(member(*cardTemplate, "assemblyPrice")), "coins"};
    const Value& costs = member(*cardTemplate, "assemblyCosts");
    if (!costs.is_array()) return std::nullopt;
    for (const Value& entry : costs) {
        // The entry has to match the number of missing pieces exactly: with 7 of 10 held, the one
        // with count 3 is used. If there is no such entry, the card has no price.
        if (numberOf(member(entry, "count")) != needed - held) continue;
        // The discount is a factor on the gem price; 1, used when no source is set, leaves it
        // unchanged.
        const double discount = discountSource_ ? discountSource_() : 1;
        return AssemblyPrice{static_cast<double>(ceilWhole(numberOf(member(entry, "price")) * discount)), "gems"};
    }
    return std::nullopt;
}

// --- fusion and training ---

namespace {

// Whether an owned card can be fused: its template names a partner template of which the
// collection holds another card. Every card of a template gets the same answer, so it is decided
// once per template.
class FusableTest {
public:
    // Takes the counts as they are now. Later changes of the collection are not seen, so a test
    // serves one query and is then dropped.
    explicit FusableTest(std::map<std::string, int> owned) : owned_(std::move(owned)) {}

    bool operator()(const Value& card) { return ofTemplate(templateKey(card)); }

    // Whether the cards of the template (by its key) can be fused.
    bool ofTemplate(const std::string& own) {
        const auto known = decided_.find(own);
        if (known != decided_.end()) return known->second;
        const bool fusable = decide(own);
        decided_.emplace(own, fusable);
        return fusable;
    }

private:
    bool decide(const std::string& own) const {
        const server::Record cardTemplate = metadata().getCardTemplate(Value(own));
        const Value& entries = cardTemplate ? member(*cardTemplate, "fuse") : nothing();
        if (!entries.is_array()) return false;
        for (const Value& entry : entries) {
            if (member(entry, "with").is_null()) continue;
            const std::string partner = idKey(entry["with"]);
            // When a template is its own partner, one card would otherwise be counted as a partner
            // for itself, so two are needed. For a different partner template one card is enough.
            if (ownedCount(partner) >= (partner == own ? 2 : 1)) return true;
        }
        return false;
    }
    int ownedCount(const std::string& key) const {
        const auto it = owned_.find(key);
        return it == owned_.end() ? 0 : it->second;
    }

    std::map<std::string, int> owned_;
    std::map<std::string, bool> decided_;
};

}  // namespace

std::map<std::string, int> CardManager::ownedPerTemplate() const {
    std::map<std::string, int> counts;
    for (const auto& [id, card] : collection_) ++counts[templateKey(*card)];
    return counts;
}

std::vector<CardPtr> CardManager::getFusableCards(Order order) const {
    FusableTest fusable(ownedPerTemplate());
    return ownedExcept([&fusable](const std::string&, const Value& card) { return !fusable(card); }, order);
}

std::vector<CardPtr> CardManager::getFusableCardsFor(const std::vector<CardPtr>& cards) const {
    std::set<std::string> partners, given;
    for (const CardPtr& card : cards) {
        if (!card) continue;
        given.insert(idKey(member(*card, "id")));
        const Value& entries = member(*card, "fuse");
        if (!entries.is_array()) continue;
        for (const Value& entry : entries) {
            if (!member(entry, "with").is_null()) partners.insert(idKey(entry["with"]));
        }
    }
    std::vector<CardPtr> result;
    for (const auto& [id, card] : collection_) {
        // A partner of any one of the given cards is enough, but the given cards themselves are
        // left out. The result comes in the order of the id keys, not in card order.
        if (partners.count(templateKey(*card)) && !given.count(id)) result.push_back(card);
    }
    return result;
}

int CardManager::getFuseCount() const {
    // The cards of a template are all fusable or none is, so the pairs are counted by template.
    const std::map<std::string, int> owned = ownedPerTemplate();
    FusableTest fusable(owned);
    int pairs = 0;
    for (const auto& [key, count] : owned) {
        // The whole division leaves an odd card over: a fusable template with 5 cards adds 2
        // pairs, one with a single card adds none.
        if (fusable.ofTemplate(key)) pairs += count / 2;
    }
    return pairs;
}

std::vector<CardPtr> CardManager::getRemainingPoolCardsStack(const std::vector<CardPtr>& cards) const {
    std::set<std::string> given;
    for (const CardPtr& card : cards) {
        if (card) given.insert(idKey(member(*card, "id")));
    }
    return ownedExcept([&given](const std::string& key, const Value&) { return given.count(key) > 0; });
}

void CardManager::applyCardData(const Value& data) {
    const CardPtr card = getCard(member(data, "id"));
    if (!card || !data.is_object()) return;
    for (const auto& [key, value] : data.items()) (*card)[key] = value;
    // The data may have changed the level or the bonus, so the stats follow from the stored bases.
    // An hp value in the data does not last, because it is set again from originalHP. No event is
    // sent here, so telling listeners is up to the caller.
    computeStats(*card);
}

// --- outcomes ---

void CardManager::cardSelled(const Value& card) const { backend().sellCard(member(card, "id"), getSellPrice(card)); }

void CardManager::destroyCards(const std::vector<CardPtr>& cards) {
    std::set<std::string> gone;
    for (const CardPtr& card : cards) {
        if (card) gone.insert(idKey(member(*card, "id")));
    }
    for (const std::string& key : gone) {
        const auto it = collection_.find(key);
        if (it == collection_.end()) continue;
        // rebuilt_ holds plain addresses. This one has to go before the record may be freed, or it
        // could later match another record at the same address.
        rebuilt_.erase(it->second.get());
        collection_.erase(it);
    }
    // The raw records have to go as well, or the next rebuild would bring the destroyed cards
    // back.
    std::erase_if(rawList_, [&gone](const CardPtr& card) { return gone.count(idKey(member(*card, "id"))) > 0; });
    for (Deck deck : getDecks()) {
        for (const CardPtr& card : cards) {
            if (card) deck.removeCard(*card);
        }
    }
    // Sent once, after the collection and the decks have both been dealt with, so that listeners
    // do not meet a half finished state.
    emit("cardsUpdated");
}

std::optional<std::string> CardManager::assembleCardPieces(const Value& templateId, bool done, const Value& context,
                                                           const Value& free) {
    // Read before anything is sent or created, as the count below is worked out from this value.
    const double held = user().getCardPieceCount(templateId);
    const server::Record cardTemplate = metadata().getCardTemplate(templateId);
    const double pieces = cardTemplate ? numberOf(member(*cardTemplate, "pieces")) : 0;
    std::optional<std::string> tmpId;
    // With `done` set, the card and its payment are skipped; the pieces are used up and no id is
    // returned.
    if (!done) {
        // Null and false both mean that the card is paid for; any other value makes it free.
        const bool isFree = !free.is_null() && free != false;
        const auto price = getCardPieceAssemblyPrice(templateId);
        if (!price && !isFree) {
            cardsLogger().warn("No assembly price for card template", templateId, "; nothing is assembled");
            // Leaves before a card is created or a piece is used up, so a refused assembly changes
            // nothing.
            return std::nullopt;
        }
        // The card is created at once under a temporary id, and the backend gets that same id with
        // the request.
        const Value id = createNewCard(templateId);
        tmpId = idKey(id);
        // A paid assembly has a price at this point, since the check above returned otherwise. A
        // free one may have none, so the price is read only when it is needed.
        const double amount = isFree ? 0 : price->price;
        backend().assembleCardPieces(templateId, numberValue(amount), id, context);
        if (price && price->currency == "coins") user().addCoins(-amount);
        else user().addGems(-amount);
    }
    // Pieces bought with gems were not held, so the count stops at 0: 7 held of 10 needed leaves
    // 0, and 12 held leaves 2.
    user().setCardPieceCount(templateId, std::max(0.0, held - pieces));
    return tmpId;
}

void CardManager::destroyAllCardPieces(const Value& templateId) const {
    // The local count is cleared right after the request is sent, without waiting here for an
    // answer.
    backend().destroyCardPieces(templateId);
    user().destroyAllCardPieces(templateId);
}

}  // namespace game

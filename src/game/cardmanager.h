// The player's card collection as the client sees it, the decks, and the card prices.
//
// Card records come from the backend; each is completed with the fields of its card template
// (independent copies: changing a card never changes the game-data model or another card), with
// the bases `originalAttack`, `originalHP` and per ability `originalStrength` and
// `originalStrengthBonusPercent`, and with the stats its level points give. The manager owns
// every record it holds (`CardPtr`) and hands out those pointers; the raw list of the backend's
// last card list and the collection share them.
//
// The backend decides every change; what the client already knows (a card drawn, created,
// assembled, sold, sacrificed, gaining XP) is applied here at once and replaced by the backend's
// next card list.
//
// Events: "cardsUpdated" (no data), "newCards" (the list of new card records), "cardLevelUp" (the
// card record), "decksUpdated" (no data).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/deck.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace game {

// The text form under which an id (text or number) is looked up.
std::string idKey(const Value& id);

// Draws a whole number from low to high, both included, each equally likely.
using RandomIndex = std::function<std::int64_t(std::int64_t low, std::int64_t high)>;

struct AssemblyPrice {
    double price = 0;
    std::string currency;  // "coins" or "gems"
};

// Puts cards into the card order (see `CardManager::sortCardList`) a few at a time, for a job that
// spreads the work over frames: `add` reads a card's order fields, `sortSome` sorts a bounded share
// of what was added (a stable merge sort, run by run), `take` finishes the sort and hands the list
// over. Adding a card after sorting began starts the merging over; the order comes out the same.
class CardOrder {
public:
    CardOrder();
    ~CardOrder();
    CardOrder(CardOrder&&) noexcept;
    CardOrder& operator=(CardOrder&&) noexcept;
    void reserve(std::size_t count);
    void add(CardPtr card);
    // Sorts or merges runs until about `entries` cards were handled; true once all are in order.
    bool sortSome(std::size_t entries);
    std::vector<CardPtr> take();

private:
    struct Entry;
    std::vector<Entry> entries_;
    std::size_t runLength_ = 0;  // the length of the sorted runs so far; 0 before the first pass
    std::size_t passAt_ = 0;     // where the current pass goes on
};

class CardManager : public qvlib::EventDispatcher, public qvlib::EventListener {
public:
    // Lists of owned cards come in card order, or as the collection holds them for a caller that
    // sorts them itself (`CardOrder`).
    enum class Order { card, asHeld };
    static constexpr const char* enemyCardId = "enemycard";
    static constexpr const char* imageCardId = "imageCard";

    static CardManager& getInstance();
    static void resetForTests();
    // Builds the instance and hands the backend client its entries for `playercards`,
    // `playerdecks` and `idreplacement`, and the notification helper its template check.
    static void installHooks();

    // --- feeding the collection ---
    // The answer `playercards`: its `cards` become the raw list, then the collection is rebuilt.
    void updateUserCards(const Value& message);
    // Backend card records received outside the card list (booster draws).
    void addNewCards(const Value& cards);
    // Adds an owned card from a template id (a new temporary id, level 1) or from a backend record
    // {cardid, card_template_id, level, xp, attribBonus}; returns the card's id.
    Value createNewCard(const Value& source);
    void updateTemporaryCardId(const Value& tmpId, const Value& cardId);
    void userCardsUpdated() { emit("cardsUpdated"); }

    // --- lookups ---
    bool existsCard(const Value& id) const;
    CardPtr getCard(const Value& id) const;
    // A new list in card order.
    std::vector<CardPtr> getAllUserCards() const;
    std::size_t getAllUserCardsCount() const { return collection_.size(); }
    static std::vector<CardPtr>& sortCardList(std::vector<CardPtr>& list);
    int getAmountOfCard(const Value& templateId) const;
    bool isValidArchetpye(const Value& templateId) const;
    std::vector<CardPtr> getBestFiveCards() const;
    CardPtr getBestCard() const;
    // Sorts the list by strength, highest first, and returns its first card.
    static CardPtr getBestCard(std::vector<CardPtr>& list);
    double getCardStrengthOfAllCards() const;
    std::optional<int> getCardMaxLevel(const Value& cardId) const;
    std::optional<int> getCardMaxLevelOfCardData(const Value& card) const;
    // Whether the record was built by the last rebuild of the collection; such records answer
    // `getAbilityStrength` and `getCardMaxLevel` for themselves (the card widget then shows the
    // maximum level beside the level).
    bool hasCardOperations(const CardPtr& card) const { return card && rebuilt_.count(card.get()) > 0; }
    void addXpToCard(const Value& cardId, const Value& xp);
    void checkLevelUpOfCard(const Value& cardId);

    // --- cards that are not owned (never stored) ---
    CardPtr createEnemyCard(const Value& data, bool full = false) const;
    CardPtr createPieceCard(const Value& templateId) const;
    CardPtr createImageCard(const Value& image) const;

    // --- image names (of a card record or a template) ---
    static std::string getThumbImageOfCard(const Value& card);
    static std::string getThumbSwImageOfCard(const Value& card);
    static std::string getSwImageOfCard(const Value& card);
    static std::string getDetailImageOfCard(const Value& card);
    std::vector<std::string> getCardImageList(const Value& templateId, bool withSwImages = false) const;

    // --- abilities and their texts ---
    static bool hasAbility(const Value& card);
    static int getSpecialAbilityCount(const Value& card);
    // The card's skill value: a number, a percentage text ("25%"), or null.
    static Value getAbilityStrength(const Value& card);
    static std::string getTextForAttribute(const Value& card);
    static std::vector<std::string> getAbilityDirections(const Value& card, const std::vector<std::string>& types);
    static std::optional<std::string> getCidWithoutEvolutionLevel(const std::optional<std::string>& cid);

    // --- decks ---
    // The answer `playerdecks`: its `decks` replace the held decks.
    void updateUserDecks(const Value& message);
    // One new deck object per held deck, by position (the default deck first).
    std::vector<Deck> getDecks() const;
    std::optional<Deck> getDeck(int position) const;
    // The position of the default deck.
    static int getDefaultDeckId() { return 1; }
    void persistDeck(const Deck& deck) const;
    static double getDeckMana(const SlotCards& cards);
    // The slot of the card in the deck at that position; none when it is not there.
    std::optional<int> isCardInDeck(const Value& cardId, int position) const;
    std::vector<CardPtr> getRemainingCards(const Deck& deck, Order order = Order::card) const;
    std::vector<CardPtr> getRemainingCardsWithoutDeck(const std::vector<CardPtr>& cards) const;
    static int getCardEvolutionGroupCount(const Value& templateId, const std::vector<CardPtr>& cards);
    static int getCardEvolutionGroupCount(const Value& templateId, const SlotCards& cards);
    // Up to five owned cards (copies, each with its `deckPos`) within the mana budget, by slot.
    std::map<int, Value> getAutoDeck(double mana, const RandomIndex& random = {}) const;

    // --- prices ---
    double getRaritySellFactor(const Value& rarity) const;
    double getRarityEnhanceFactor(const Value& rarity) const;
    double getRarityEvolveFactor(const Value& rarity) const;
    long long getSellPrice(const Value& card) const;
    long long getEnhancePrice(const Value& card) const;
    std::optional<long long> getFusionPrice(const Value& firstCardId, const Value& secondCardId) const;
    Value getFusionCardTemplate(const Value& firstCardId, const Value& secondCardId) const;
    std::optional<AssemblyPrice> getCardPieceAssemblyPrice(const Value& templateId) const;
    // The factor on the gem price of missing card pieces (a promotion), 1 until a source is set.
    void setCardPieceDiscountSource(std::function<double()> source) { discountSource_ = std::move(source); }

    // --- fusion and training ---
    std::vector<CardPtr> getFusableCards(Order order = Order::card) const;
    std::vector<CardPtr> getFusableCardsFor(const std::vector<CardPtr>& cards) const;
    int getFuseCount() const;
    std::vector<CardPtr> getRemainingPoolCardsStack(const std::vector<CardPtr>& cards) const;
    // Writes the backend's record over the owned card of the same id and computes its stats again.
    void applyCardData(const Value& data);

    // --- outcomes ---
    void cardSelled(const Value& card) const;
    // The cards leave the collection and every deck (locally; nothing is sent).
    void destroyCards(const std::vector<CardPtr>& cards);
    // Assembles a card from its pieces; the new card's temporary id, none when `done` (the
    // backend has already assembled it) or when no price is known.
    std::optional<std::string> assembleCardPieces(const Value& templateId, bool done, const Value& context,
                                                  const Value& free = Value());
    void destroyAllCardPieces(const Value& templateId) const;

private:
    enum class Bases { setAnew, keepExisting };
    struct DeckEntry {
        std::string id;
        double orderId = 0;
    };

    // The model's records a card is built from: none when its template is missing; `levels` is
    // its level curve, an empty list when it has none.
    struct Sources {
        std::shared_ptr<const Value> cardTemplate;
        std::shared_ptr<const Value> levels;
    };

    CardManager();
    void rebuild();
    // Completes the record with its template, sets the bases and computes the stats; false (with
    // a warning) when the template is missing.
    bool build(Value& card, Bases bases) const;
    Sources sourcesOf(const Value& card) const;
    // `build` from records looked up beforehand; touches nothing but the card.
    static void buildFrom(Value& card, const Sources& sources, Bases bases);
    bool completeWithTemplate(Value& card) const;
    static void fillFromTemplate(Value& card, const Value& cardTemplate);
    static void warnNoTemplate();
    static void setBases(Value& card, Bases bases);
    void computeStats(Value& card) const;
    static void computeStats(Value& card, const Value& levels);
    // The card's level curve (shared with the model), an empty list when it has none.
    std::shared_ptr<const Value> levelCurveOf(const Value& card) const;
    std::shared_ptr<const Value> levelCurveNamed(const Value& curve) const;
    double rarityFactor(const Value& rarity, const char* factor, double fallback) const;
    const Value* fuseEntry(const Value& firstCardId, const Value& secondCardId) const;
    std::map<std::string, int> ownedPerTemplate() const;
    // The owned cards but those `excluded` names (by the collection's key, the id's text form).
    std::vector<CardPtr> ownedExcept(const std::function<bool(const std::string& key, const Value& card)>& excluded,
                                     Order order = Order::card) const;

    std::vector<CardPtr> rawList_;
    std::map<std::string, CardPtr> collection_;
    std::set<const Value*> rebuilt_;
    long long creationCounter_ = 1;
    std::map<std::string, DeckRecord> decks_;
    std::vector<DeckEntry> deckOrder_;
    std::function<double()> discountSource_;
};

}  // namespace game

// A deck object: a thin view over one deck record that the card manager holds. It keeps no state
// of its own, so every change made through it lands in the record and is seen by every other deck
// object over that record.
//
// Deck record: {id, name, order_id, cards}, where `cards` maps a slot number ("1" to "5") to the
// id of the card in that slot; an empty slot has no entry.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "qvlib/value.h"

namespace game {

using CardPtr = std::shared_ptr<Value>;
using DeckRecord = std::shared_ptr<Value>;
// Slot number to card record.
using SlotCards = std::map<int, CardPtr>;

class Deck {
public:
    static constexpr int slotCount = 5;

    static Deck create(DeckRecord record) { return Deck(std::move(record)); }

    Value getName() const;
    Value getId() const;

    // The lowest slot of 1 to 5 without a card.
    std::optional<int> getFirstFreeSlot() const;
    // Puts the card's id into the slot (the first free slot without one); true when that slot was
    // empty. A given slot is taken as it is, also outside 1 to 5.
    bool addCard(const Value& card, std::optional<int> slot = std::nullopt);
    void replaceId(const Value& oldId, const Value& newId);
    std::optional<int> getPositionOfCard(const Value& card) const;
    bool containsCard(const Value& card) const;
    // The id keys (`idKey`) of the cards in the deck's slots.
    std::set<std::string> cardKeys() const;
    // Empties the slot holding the card; a card not in the deck changes nothing.
    void removeCard(const Value& card);
    void removeSlot(int slot);
    int getCardCount() const;
    // Slot to the owned card record its id names; ids that name no owned card are left out.
    SlotCards getCards() const;
    // The card id in a slot, or null.
    Value getCardId(int slot) const;

private:
    explicit Deck(DeckRecord record);
    const Value& slots() const;
    Value& writableSlots();

    DeckRecord record_;
};

}  // namespace game

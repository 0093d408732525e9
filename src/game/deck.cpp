/*
 * Reads and edits the slot map inside a shared deck record, matching cards by id key. Reads go
 * through a view that never creates the map, while edits go through one that creates it when it is
 * not there. Only the listing of cards asks the card manager; the rest works on the record alone.
 */
#include "game/deck.h"

#include <string>

#include "game/cardmanager.h"

namespace game {

namespace {

bool holds(const Value& slotValue, const std::string& key) { return !slotValue.is_null() && idKey(slotValue) == key; }

// A slot key as a number; none for a key that is not a whole number.
std::optional<int> slotNumber(const std::string& key) {
    // stoi throws on text without a leading number and on overflow, and otherwise stops at the
    // first character that does not fit: "3x" gives 3 with one character used, so the length check
    // refuses it.
    try {
        std::size_t used = 0;
        const int number = std::stoi(key, &used);
        if (used == key.size()) return number;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

Deck::Deck(DeckRecord record) : record_(std::move(record)) {
    // The other methods dereference the record unchecked, so a null one is replaced by an empty
    // object.
    if (!record_) record_ = std::make_shared<Value>(Value::object());
}

const Value& Deck::slots() const {
    // Static because the function returns a reference, which must outlive the call.
    static const Value none = Value::object();
    const auto it = record_->find("cards");
    return it != record_->end() && it->is_object() ? *it : none;
}

Value& Deck::writableSlots() {
    Value& cards = (*record_)["cards"];
    if (!cards.is_object()) cards = Value::object();
    return cards;
}

Value Deck::getName() const { return record_->value("name", Value()); }
Value Deck::getId() const { return record_->value("id", Value()); }

Value Deck::getCardId(int slot) const {
    const Value& cards = slots();
    const auto it = cards.find(std::to_string(slot));
    return it == cards.end() ? Value() : *it;
}

std::optional<int> Deck::getFirstFreeSlot() const {
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (getCardId(slot).is_null()) return slot;
    }
    return std::nullopt;
}

bool Deck::addCard(const Value& card, std::optional<int> slot) {
    if (!slot) slot = getFirstFreeSlot();
    // A full deck leaves the slot unset, and an occupied slot is not overwritten.
    if (!slot || !getCardId(*slot).is_null()) return false;
    writableSlots()[std::to_string(*slot)] = card.value("id", Value());
    return true;
}

void Deck::replaceId(const Value& oldId, const Value& newId) {
    const std::string key = idKey(oldId);
    for (auto& [slot, id] : writableSlots().items()) {
        if (holds(id, key)) id = newId;
    }
}

std::optional<int> Deck::getPositionOfCard(const Value& card) const {
    const Value& id = card.value("id", Value());
    if (id.is_null()) return std::nullopt;
    const std::string key = idKey(id);
    for (const auto& [slot, held] : slots().items()) {
        // A card under a key that is not a whole number counts as not in the deck.
        if (holds(held, key)) return slotNumber(slot);
    }
    return std::nullopt;
}

bool Deck::containsCard(const Value& card) const { return getPositionOfCard(card).has_value(); }

std::set<std::string> Deck::cardKeys() const {
    std::set<std::string> keys;
    for (const Value& held : slots()) {
        if (!held.is_null()) keys.insert(idKey(held));
    }
    return keys;
}

void Deck::removeCard(const Value& card) {
    if (const auto slot = getPositionOfCard(card)) removeSlot(*slot);
}

void Deck::removeSlot(int slot) { writableSlots().erase(std::to_string(slot)); }

int Deck::getCardCount() const {
    int count = 0;
    for (const auto& entry : slots()) count += entry.is_null() ? 0 : 1;
    return count;
}

SlotCards Deck::getCards() const {
    SlotCards cards;
    for (const auto& [slot, id] : slots().items()) {
        const auto number = slotNumber(slot);
        if (!number || id.is_null()) continue;
        // The result can be smaller than getCardCount, which also counts ids that name no owned
        // card.
        if (CardPtr card = CardManager::getInstance().getCard(id)) cards[*number] = std::move(card);
    }
    return cards;
}

}  // namespace game

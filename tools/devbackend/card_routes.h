// The card commands of the local backend: the collection ("user/me/cards/") and the decks
// ("user/me/decks/"), changing a deck, selling, training, fusing and assembling cards. The
// backend computes every price from its game-data model; amounts sent by the client are ignored.
// Each works on the account record of the session's user, which the caller stores after a change.
//
// The account keeps `cards` (card records {id, card_template_id, level, xp, attribBonus}), `decks`
// (deck records {id, name, order_id, cards: slot "1".."5" -> card id}), `defenseDeck` and the
// counter `nextCardId`; the first card command hands a new player the starter collection and a
// default deck. Changes that the client applies locally are answered with `success` only (a card
// list sent meanwhile would drop the client's not yet named cards); assembly answers
// `idreplacement`, training `enhance`, fusion `fuse`, a bought piece `bought_cardpiece`. Refused
// input (a card not owned, a duplicate, too few coins or gems, a deck over the player's maximum
// mana, over a group's deck limit or with a card in a locked slot) is answered with error 5.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// A new player's collection, when the account has no cards yet: cards of the first two evolution
// stages, a default deck of them in the unlocked slots, and some pieces of one card. Every card command starts with it.
void ensureStarterCollection(nlohmann::json& account);

// A new card of the template in the account's collection ({id, card_template_id, level 1, xp 0,
// attribBonus 0} under the next card id), its template marked known; the record is returned.
nlohmann::json& addNewCard(nlohmann::json& account, const std::string& templateId);

// One more piece of the template in the account's `cardPieces`, the template marked known.
void addCardPiece(nlohmann::json& account, const std::string& templateId);

// What one sacrificed card adds to the price of a training.
long long trainingPrice(const nlohmann::json& card);

// What a fusion of the two cards costs, from the first one's fusion entry for the second one's
// template; none when it has no such entry.
std::optional<long long> fusionPrice(const nlohmann::json& first, const nlohmann::json& second);

// The level that the card's XP reaches on its template's curve, capped at its maximum level.
int levelForXp(const nlohmann::json& card);

// The answer messages for a card command; nothing for any other path.
std::optional<nlohmann::json> cardCommand(const std::string& path, const nlohmann::json& body,
                                          nlohmann::json& account);

}  // namespace devbackend

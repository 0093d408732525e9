// Wires the player-state managers to the backend client: the player's own `user` message and
// the backend's random numbers go to the user manager, cards, decks and temporary card ids to
// the card manager, and the client state store and the game feature manager are built so that
// they hear the backend's answers from the first sync on.
// Call once at start-up, before the first login.
#pragma once

namespace game {

void connectPlayerState();

}  // namespace game

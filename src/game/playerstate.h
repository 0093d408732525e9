// Wires the player-state managers to the backend client: the player's own `user` message and
// the backend's random numbers go to the user manager, cards, decks and temporary card ids to
// the card manager, quest status to the quest manager, and the client state store, the game
// feature manager and the booster managers are built so that they hear the backend's answers
// from the first sync on. BOOTUP calls it before the first login; calling it again is harmless.
#pragma once

namespace game {

void connectPlayerState();

}  // namespace game

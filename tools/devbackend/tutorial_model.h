// The local backend's tutorial definition (the model's `tutorialv3`), the road of a new player
// from the quest map, where the intro leaves them, to the first boss and the deck:
//
//   welcome      on the quest map, waits for a tap
//   firstQuest   an arrow from the status bar's player panel to the first quest's button, the
//                only button that reacts
//   tapEnemies   in the first quest's tap phase before the first kill: tap the enemies
//   secondQuest  back on the map: an arrow to the second quest, whose boss waits at its end
//   bossFight    at the boss's deck, once the Attack button is ready: the player's deck fights
//                it, the Attack button starts
//   openDeck     back on the map after the boss: an arrow to the menu bar's deck button, the
//                only button that reacts
//   deckCards    on the deck screen: drag the won card into a deck slot
//
// Each step follows the one before it (`next`), so the tutorial runs in this order only.
#pragma once

#include <nlohmann/json.hpp>

namespace devbackend {

nlohmann::json tutorialDefinition();

// Whether the account's tutorial (the finished steps the client keeps under "tutorialv3" in its
// client state) has led the player off the quest map into the first quest.
bool tutorialLeftTheMap(const nlohmann::json& account);

}  // namespace devbackend

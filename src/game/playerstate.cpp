/*
 * Assigns the user and dice hooks directly, lets the card and quest managers install their own,
 * and builds the other managers by asking for their instances.
 */
#include "game/playerstate.h"

#include "game/boostermanager2.h"
#include "game/boosterpackmanager.h"
#include "game/cardmanager.h"
#include "game/clientstatestore.h"
#include "game/gamefeaturemanager.h"
#include "game/questmanager.h"
#include "game/setsmanager.h"
#include "game/usermanager.h"
#include "server/server.h"

namespace game {

void connectPlayerState() {
    auto& hooks = server::ServerInterface::getInstance().managerHooks();
    // The manager is looked up on each call instead of being captured, so the hook holds no
    // reference to an instance.
    hooks.updateUser = [](const server::MessagePtr& user) { UserManager::getInstance().updateUser(user); };
    hooks.updateDices = [](const Value& dices) { UserManager::getInstance().updateDices(dices); };
    CardManager::installHooks();
    QuestManager::installHooks();
    ClientStateStore::getInstance();
    GameFeatureManager::getInstance();
    BoosterManager2::getInstance();
    BoosterPackManager::getInstance();
    SetsManager::getInstance();
}

}  // namespace game

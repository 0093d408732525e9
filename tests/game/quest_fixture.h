// A fixture for the quest manager: the player-state fixture (backend client logged in over a
// recorded transport) with the quest manager's hooks installed and a game-data model holding
// quests, an enemy set and the region "map1".
#pragma once

#include <string>

#include "game/player_backend.h"
#include "game/questmanager.h"

namespace quest_tests {

class QuestTest : public player_tests::PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        game::QuestManager::installHooks();
        loadModel(questModel());
    }

    static game::QuestManager& quests() { return game::QuestManager::getInstance(); }

    // "q1": waves 2 x 5 at most 3 on screen, a boss; "q2": one wave of 4, no boss;
    // "q3": no tap phase. Region "map1" plays q1, q2, q3.
    static Value questModel() {
        Value model = PlayerStateTest::model();
        model["playerDefaults"]["levelBeforeStamina"] = 2;
        model["questConfig"] = {{"enemiesOnScreen", 4}};
        model["questEnemySets"] = {{{"id", "goblins"},
                                    {"enemies",
                                     {{{"enemy", "goblin.png"}, {"chance", 3}, {"soundId", "grunt"}},
                                      {{"enemy", "troll.png"}, {"chance", 1}, {"soundId", "roar"}}}}}};
        model["quests"] = {
            {{"id", "q1"}, {"cid", "Quest 1-1"}, {"isClickQuest", true}, {"boss", "Ogre"},
             {"waves", {{{"waveCount", 2}, {"enemiesPerWave", 5}, {"enemiesOnScreen", 3}}}},
             {"enemySet", "goblins"}, {"staminaCost", 2}, {"xpGain", 5}, {"money", {{"min", 10}, {"max", 21}}},
             {"background", "bg1.png"},
             {"rewards", {{{"type", "Money"}, {"amount", 100}, {"chance", 3}, {"maxDraw", 2}}}}},
            {{"id", "q2"}, {"cid", "Quest 1-2"}, {"isClickQuest", true}, {"boss", ""},
             {"waves", {{{"waveCount", 1}, {"enemiesPerWave", 4}, {"enemiesOnScreen", 0}}}},
             {"enemySet", "goblins"}},
            {{"id", "q3"}, {"cid", "Quest 1-3"}}};
        model["questRegion2"] = {{{"id", "r1"}, {"cid", "map1"},
                                  {"quests", {{{"quest", "q1"}}, {{"quest", "q2"}}, {{"quest", "q3"}}}}}};
        return model;
    }

    void receiveStatus(const Value& message) {
        Value typed = message;
        typed["_type"] = "queststatus";
        receive(Value::array({typed}));
    }
};

}  // namespace quest_tests

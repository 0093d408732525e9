// A fixture for the card manager: the player-state fixture (backend client logged in over a
// recorded transport) with the card manager's hooks installed and a game-data model holding
// card templates, level curves, maximum levels, rarities and the price configurations.
#pragma once

#include <string>
#include <vector>

#include "game/cardmanager.h"
#include "game/player_backend.h"
#include "game/usermanager.h"

namespace card_tests {

class CardTest : public player_tests::PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        game::CardManager::installHooks();
        listen(cards(), {"cardsUpdated", "newCards", "cardLevelUp", "decksUpdated"});
        if (modelAtStart()) loadModel(cardModel());
        heard.clear();
    }
    virtual bool modelAtStart() const { return true; }

    static game::CardManager& cards() { return game::CardManager::getInstance(); }
    static game::UserManager& user() { return game::UserManager::getInstance(); }

    // A template of mana cost 3, attack 10 and 20 hit points on the level curve "c1", with the
    // given fields on top.
    static Value cardTemplate(const std::string& id, const Value& fields = Value::object()) {
        Value entry = {{"id", id},           {"image", "cards/" + id + ".png"}, {"levelCurve", "c1"},
                       {"attack", 10},       {"hp", 20},                        {"manaCost", 3},
                       {"race", "Neutral"},  {"rarity", "rare"},                {"evolutionLevel", "ES1"},
                       {"longName", id},     {"strength", 1}};
        entry.update(fields);
        return entry;
    }

    // Level curve "c1": level 2 at 100 XP with 10 points, level 3 at 250 XP with 20 points.
    // Maximum levels: rare ES1 10, common ES1 2.
    static Value cardModel(std::vector<Value> templates = {}, int version = 1) {
        for (Value entry : {cardTemplate("orc", {{"ability", {{{"type", "attack"}}}},
                                                 {"fuse", {{{"with", "orc"}, {"to", "orc2"}, {"cost", 125}}}},
                                                 {"pieces", 5},
                                                 {"assemblyPrice", 100},
                                                 {"assemblyCosts", {{{"count", 2}, {"price", 30}}}}}),
                            cardTemplate("elf", {{"rarity", "common"}, {"manaCost", 2}}),
                            cardTemplate("orc2")}) {
            templates.push_back(entry);
        }
        Value model = PlayerStateTest::model();
        model["version"] = version;
        model["card_templates"] = templates;
        model["cardLevelData"] = {{"c1",
                                   {{{"level", 1}, {"xp", 0}, {"attributePoints", 0}},
                                    {{"level", 2}, {"xp", 100}, {"attributePoints", 10}},
                                    {{"level", 3}, {"xp", 250}, {"attributePoints", 20}}}}};
        model["cardMaxLevels"] = {{"rare", {{"ES1", {{"maxLevel", 10}}}}},
                                  {"common", {{"ES1", {{"maxLevel", 2}}}}},
                                  {"epic", {{"ES1", {{"maxLevel", 10}}}}}};
        model["rarities"] = {{{"id", "rare"}, {"factors", {{"raritySell", 2}, {"rarityEvolve", 1.5}}}}};
        model["sell2Config"] = {{"levelFactor", 0.5}, {"factor", 10}};
        model["enhance2Config"] = {{"costManaFactor", 10}, {"costLevelFactor", 5}, {"costRarityDivisor", 4}};
        return model;
    }

    // The backend's card list, received through the backend client.
    void ownCards(const std::vector<Value>& records) {
        receive(Value::array({{{"_type", "playercards"}, {"cards", records}}}));
    }
    static Value card(const std::string& id, const std::string& templateId, int level = 1) {
        return {{"id", id}, {"card_template_id", templateId}, {"level", level}, {"xp", 0}};
    }

    void decks(const std::vector<Value>& records) {
        receive(Value::array({{{"_type", "playerdecks"}, {"decks", records}}}));
    }

    static std::vector<std::string> idsOf(const std::vector<game::CardPtr>& list) {
        std::vector<std::string> ids;
        for (const auto& entry : list) ids.push_back(entry->at("id").get<std::string>());
        return ids;
    }
};

}  // namespace card_tests

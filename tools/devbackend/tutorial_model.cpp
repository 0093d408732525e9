/*
 * Builds the tutorial as JSON steps linked by id, and reads a saved account to tell whether one of
 * them is finished. The builders stack up: step lays down the common fields, tapStep and arrowStep
 * add their way of going on, and tutorialDefinition adds characters, conditions and button locks
 * before it puts the steps in an array. The id of the first quest's step ties the two halves
 * together, since tutorialLeftTheMap looks for it in the saved state.
 */
#include "tutorial_model.h"

#include <algorithm>
#include <string_view>

namespace devbackend {

namespace {

using Json = nlohmann::json;

constexpr const char* questMap = "ui.screens.map2.map2_screen";
constexpr const char* questScreen = "ui.screens.quest.quest_screen";
constexpr const char* deckScreen = "ui.screens.deck.deck_screen_deckedit";
constexpr const char* playerPanel = "statusbar_stats";
// The welcome step spells this id out in its `next`, so both must change together. Client states
// already saved keep the old id, too.
constexpr const char* intoTheFirstQuest = "firstQuest";

Json step(const char* id, const char* context, const char* text, const char* next) {
    Json entry = {{"id", id}, {"context", context}, {"text", {{"text", text}}}};
    // The quest map shows the menu bar: its texts stand clear of it.
    if (std::string_view(context) == questMap) entry["text"]["position"] = "bottom_menu";
    // An empty next leaves the key out, which is how deckCards ends the chain. The pointer is read
    // here, so pass "" and not null.
    if (*next) entry["next"] = next;
    return entry;
}

Json tapStep(const char* id, const char* context, const char* text, const char* next) {
    Json entry = step(id, context, text, next);
    entry["tapToContinue"] = true;
    return entry;
}

// An arrow from the player panel to the button, which alone reacts until it is pressed.
Json arrowStep(const char* id, const char* button, const char* text, const char* next) {
    Json entry = step(id, questMap, text, next);
    entry["arrow"] = {{"from", playerPanel}, {"to", button}};
    entry["enabledButtons"] = Json::array({button});
    return entry;
}

// Taking the value as Json keeps its type: 0, false and "prepare" arrive as number, boolean and
// string.
Json condition(const char* getter, Json equals) { return {{"getter", getter}, {"equals", std::move(equals)}}; }

}  // namespace

Json tutorialDefinition() {
    Json welcome = tapStep("welcome", questMap, "Welcome, summoner! Your journey starts here.", "firstQuest");
    welcome["text"]["character"] = "good";
    // The key is present but names no button, unlike the steps that leave it out.
    welcome["enabledButtons"] = Json::array();
    Json tapEnemies = tapStep("tapEnemies", questScreen, "Tap the enemies to defeat them. Each one brings coins and experience.",
                              "secondQuest");
    tapEnemies["conditions"] = Json::array({condition("clicksInQuest", 0), condition("isBossFightActive", false)});
    // Shown once the boss's deck has come in and the Attack button is ready, so that its tap comes
    // before the press of Attack (the fight's start would take the step down unfinished).
    Json bossFight = tapStep("bossFight", questScreen,
                             "The warlord's deck stands against yours. Press Attack and your cards fight his.", "openDeck");
    bossFight["text"]["character"] = "bad";
    bossFight["conditions"] = Json::array({condition("fightStatus", "prepare")});
    Json openDeck = arrowStep("openDeck", "menubar_deck", "Your deck decides the boss fights. Open it here.", "deckCards");
    Json deckCards = tapStep("deckCards", deckScreen, "Drag the card you won onto a slot of your deck: it fights in your next battle.", "");
    deckCards["text"]["character"] = "good";
    return {{"steps", Json::array({welcome,
                                   arrowStep(intoTheFirstQuest, "button_map_quest_1", "Tap your first quest to start it.", "tapEnemies"),
                                   tapEnemies,
                                   arrowStep("secondQuest", "button_map_quest_2",
                                             "A warlord waits at the end of your second quest. Defeat his troops to face him.",
                                             "bossFight"),
                                   bossFight,
                                   openDeck,
                                   deckCards})}};
}

// Whatever is absent or of the wrong type on the way to the list counts as not having left the
// map.
bool tutorialLeftTheMap(const Json& account) {
    const auto state = account.find("clientState");
    if (state == account.end() || !state->is_object()) return false;
    const auto stored = state->find("tutorialv3");
    if (stored == state->end() || !stored->is_string()) return false;
    // The client state holds the list as JSON text inside a string, hence the second parse. With
    // exceptions off, broken text gives a discarded value, which is no array and so yields false.
    // The text ["welcome","firstQuest"] yields true, ["welcome"] false.
    const Json finished = Json::parse(stored->get<std::string>(), nullptr, false);
    return finished.is_array() && std::find(finished.begin(), finished.end(), intoTheFirstQuest) != finished.end();
}

}  // namespace devbackend

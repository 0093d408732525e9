#include "tutorial_model.h"

namespace devbackend {

nlohmann::json tutorialDefinition() {
    const char* questMap = "ui.screens.map2.map2_screen";
    return {{"steps",
             nlohmann::json::array(
                 {{{"id", "welcome"},
                   {"context", questMap},
                   {"text", {{"character", "good"}, {"text", "Welcome, summoner! Your journey starts here."}}},
                   {"tapToContinue", true},
                   {"enabledButtons", nlohmann::json::array()},
                   {"next", "firstQuest"}},
                  {{"id", "firstQuest"},
                   {"context", questMap},
                   {"text", {{"text", "Tap your first quest to start it."}}},
                   {"arrow", {{"from", "statusbar_stats"}, {"to", "button_map_quest_1"}}},
                   {"enabledButtons", {"button_map_quest_1"}}}})}};
}

}  // namespace devbackend

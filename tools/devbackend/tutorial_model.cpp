#include "tutorial_model.h"

namespace devbackend {

nlohmann::json tutorialDefinition() {
    const char* landingPage = "ui.screens.landingpage.landingpage_screen";
    return {{"steps",
             nlohmann::json::array(
                 {{{"id", "welcome"},
                   {"context", landingPage},
                   {"text", {{"character", "good"}, {"text", "Welcome, summoner! Your journey starts here."}}},
                   {"tapToContinue", true},
                   {"enabledButtons", nlohmann::json::array()},
                   {"next", "openMap"}},
                  {{"id", "openMap"},
                   {"context", landingPage},
                   {"text", {{"text", "Open the map to find your first quest."}, {"position", "bottom_menu"}}},
                   {"arrow", {{"from", "statusbar_stats"}, {"to", "menubar_map"}}},
                   {"enabledButtons", {"menubar_map"}}}})}};
}

}  // namespace devbackend

#include "league_rules.h"

#include "messages.h"

namespace devbackend {

namespace {

using Json = nlohmann::json;

Json league(const char* headline, Json colour, bool big, Json rewards) {
    return {{"header",
             {{"headline", headline},
              {"headlineColor", std::move(colour)},
              {"headlineFontBig", big},
              {"background", "assets/gfx/hud/league/ligaboard_top_bg.png"}}},
            {"rewards", std::move(rewards)}};
}

Json row(const char* rank, const char* description) { return {{"rank", rank}, {"description", description}}; }

}  // namespace

Json leagueRulesAnswer() {
    return message(
        "league_rules",
        {{"rules",
          "Every fight in the league earns points: a win brings 3, a draw 1. When the league ends, the best "
          "players move up to the next league and win its rewards; the last ones move down."},
         {"leaguesRewards",
          Json::array({league("Gold League", {{"r", 255}, {"g", 215}, {"b", 0}}, true,
                              Json::array({row("1.", "500 Gems"), row("2.", "300 Gems"), row("3.", "150 Gems"),
                                           row("4.-10.", "50 Gems")})),
                       league("Silver League", {{"r", 200}, {"g", 200}, {"b", 210}}, false,
                              Json::array({row("1.", "10000 Coins"), row("2.-5.", "5000 Coins")})),
                       league("Bronze League", {{"r", 205}, {"g", 127}, {"b", 50}, {"a", 255}}, false,
                              Json::array({row("1.-10.", "1000 Coins")}))})}});
}

}  // namespace devbackend

// The league rules the local backend explains: a rules text and the rewards of each league, the
// ranks of a league paired with what they pay out.
#pragma once

#include <nlohmann/json.hpp>

namespace devbackend {

// The answer to "leagueRules": one `league_rules` message.
nlohmann::json leagueRulesAnswer();

}  // namespace devbackend

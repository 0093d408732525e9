// The debug commands of the local backend that a debug client sends from its developer pages:
// the experience cheat ("user/me/cheatXp/"), the numeric cheat codes ("cheat/<code>") and the
// fight simulation ("fight/simulate").
//
// The experience cheat gives the account the experience its next level needs (the level itself
// follows at the next level-up check) and answers [success]. A cheat code answers `cheat_code`
// {outputMsg} with a line that says what the code did; the backend keeps its own table of codes
// (1000: coins, 2000: gems, 3000: the experience cheat) and an unknown code changes nothing and
// answers an `outputMsg` naming it unknown. The simulation takes `fightData`, the JSON text of
// {p1: {deck, hp}, p2: {deck, hp}} with up to five deck entries {card_template_id, level} (null
// for an empty slot) and whole health from 1 to 1000000, fights both sides out by its fight rules
// and answers `fight_simulation` {result, visualized, finalState}; anything else is refused.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

std::optional<nlohmann::json> cheatCommand(const std::string& path, const nlohmann::json& body,
                                           nlohmann::json& account);

}  // namespace devbackend

// The pictures the local backend serves, listed for the build, which paints them: every remote
// picture its game data and its promotions name, with its size and the record that names it
// (a card template's id, race, rarity and name), so each picture can be drawn from its record.
// A picture's size names its pixels at four pixels a point; the client asks for it at its scale
// factor ("card_1@2.png", half those pixels), and the build paints it at each factor (1, 2, 4).
// The server answers a picture's request with the painted file (pictureFile) when the build
// made it, else with a placeholder.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// [{"path": "assets/cards/card_1.png", "w": 120, "h": 160, "id": "ct1", "race": …}, …], by path.
nlohmann::json pictureList();

// The painted file of a requested picture ("/assets/cards/card_1@2.png"), when the build made it.
std::optional<std::string> pictureFile(const std::string& requestPath);

}  // namespace devbackend

// The local backend's game-data model (`metadatamodel`): card templates with abilities and
// evolution stages, enemy sets, quest regions, quests with waves and bosses, boosters, leagues,
// player levels and the configuration records the client reads. It is generated here, the same
// on every call; its images are "remoteAsset://" names on the given host, which the backend
// answers with a placeholder PNG (placeholderPng), tinted by the picture's path.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// The version the login answer announces as `modelVersion`; a changed model takes a new one,
// or clients keep the copy they cached.
constexpr int metadataModelVersion = 4;

// The model message; host is "127.0.0.1:<port>", where the images are served.
nlohmann::json metadataModel(const std::string& host);

// A small valid PNG image, made in memory: a square of size × size pixels in a tint that the
// picture's name chooses, so that pictures side by side (enemies on a background) tell apart.
std::string placeholderPng(const std::string& name = "", int size = 4);
// A PNG image of the given RGBA pixels, row by row; at most 64 KiB of pixels.
std::string pngImage(int width, int height, const std::string& rgba);

}  // namespace devbackend

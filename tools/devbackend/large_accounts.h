// Large accounts for measuring the client: a collection grown to many cards and a game-data model
// grown to many megabytes, set by the config "newAccountCards" and "modelMegabytes".
#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

namespace devbackend {

// The account's collection (the starter collection first, when it has none) grown to `cards`
// cards, each a new card of the next template of the first two evolution stages in turn; a
// collection that holds as many already stays as it is.
void growCollection(nlohmann::json& account, std::size_t cards);

// The model with copies of its card templates, under ids of their own ("grown1", ...), added
// until its text holds about `megabytes` MB; a model as large already stays as it is. No card
// refers to a copy: only the model's size grows.
nlohmann::json grownModel(nlohmann::json model, double megabytes);

}  // namespace devbackend

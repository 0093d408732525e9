// The tap game's geometry: which enemy a tap hits and how well.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"
#include "qvlib/value.h"

namespace util::questutils {

struct Nearest {
    std::size_t index = 0;  // into the list given
    double distance = 0;
};

// A tap's rating and the coin figure shown for it.
struct TapRating {
    double coins = 0;
    double rating = 0;
};

// The enemy nearest to (x, y) by Euclidean distance, the first one on ties; nothing for no enemy.
std::optional<Nearest> getNearestEnemyIdx(double x, double y, const std::vector<platform::display::Point>& enemies);

// (7, 1) within half the enemy's own width (before its scale), (5, 0.5) within the whole width,
// else (3, 0).
TapRating getTapRatingCoins(double distance, double enemyWidth);

// The most coins one tap shows (a perfect tap's figure).
constexpr double getMaxCoinsDisplayed() { return 7; }
// A copy of the quest definition's `waves`; an empty list when it holds none.
Value getWaves(const Value& quest);
// The entries of every wave's `enemies` list of the quest definition, wave after wave.
Value getEnemies(const Value& quest);

}  // namespace util::questutils

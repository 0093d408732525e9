/*
 * Measures a tap against enemy positions and grades it by enemy width, and reads waves and enemies
 * from a quest value, where anything that is not an array counts as an empty list.
 */
#include "util/questutils.h"

#include <cmath>

#include "qvlib/valuefields.h"

namespace util::questutils {

std::optional<Nearest> getNearestEnemyIdx(double x, double y, const std::vector<platform::display::Point>& enemies) {
    std::optional<Nearest> nearest;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const double distance = std::hypot(enemies[i].x - x, enemies[i].y - y);
        if (!nearest || distance < nearest->distance) nearest = Nearest{i, distance};
    }
    return nearest;
}

// For a width of 40, a distance of 20 gives (7, 1), 30 gives (5, 0.5) and 41 gives (3, 0).
TapRating getTapRatingCoins(double distance, double enemyWidth) {
    if (distance <= enemyWidth / 2) return {7, 1};
    if (distance <= enemyWidth) return {5, 0.5};
    return {3, 0};
}

Value getWaves(const Value& quest) {
    const Value& waves = qvlib::member(quest, "waves");
    return waves.is_array() ? waves : Value::array();
}

Value getEnemies(const Value& quest) {
    Value enemies = Value::array();
    for (const Value& wave : getWaves(quest)) {
        const Value& listed = qvlib::member(wave, "enemies");
        if (listed.is_array()) enemies.insert(enemies.end(), listed.begin(), listed.end());
    }
    return enemies;
}

}  // namespace util::questutils

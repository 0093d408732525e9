// One timeline of mana regeneration that the client's user manager and the local backend both
// run, so the two sides are held to one rule: a point per `restore.mana` seconds up to the
// maximum, counted from the last change on the client and from the last point on the backend. The
// two agree wherever a value is full or untouched; a spend between two points leaves the backend
// at most one point ahead (never behind, so it never refuses what the client allows).
#pragma once

#include <utility>
#include <vector>

namespace support {

// The game data's interval, as the local backend serves it.
constexpr double restoreManaSeconds = 120;

struct RegenerationCase {
    const char* name;
    double mana;
    double maxMana;
    // (second, amount): mana spent at that second after the countdown started at 0.
    std::vector<std::pair<double, double>> spends;
    double checkAt;
    double client;
    double backend;
};

inline const std::vector<RegenerationCase>& regenerationCases() {
    static const std::vector<RegenerationCase> cases = {
        {"spent from full, just before the next point", 10, 10, {{100, 3}}, 219, 7, 7},
        {"spent from full, one interval later", 10, 10, {{100, 3}}, 220, 8, 8},
        {"spent from full, three intervals later", 10, 10, {{100, 3}}, 460, 10, 10},
        {"untouched below the maximum", 5, 10, {}, 359, 7, 7},
        {"never beyond the maximum", 5, 10, {}, 10'000, 10, 10},
        {"empty stays empty within an interval", 0, 10, {}, 119, 0, 0},
        {"a spend between two points, before the backend's next", 5, 10, {{200, 2}}, 330, 5, 5},
        {"a spend between two points, the backend's point first", 5, 10, {{200, 2}}, 360, 5, 6},
        {"two spends from full", 10, 10, {{30, 4}, {400, 1}}, 520, 9, 9},
    };
    return cases;
}

}  // namespace support

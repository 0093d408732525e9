// A computed number as the game's records hold it: whole numbers as integers, the form the
// backend sends them in.
#pragma once

#include <cmath>

#include "qvlib/value.h"

namespace game {

inline Value numberValue(double number) {
    if (std::floor(number) == number && std::fabs(number) < 9.0e15) return static_cast<long long>(number);
    return number;
}

}  // namespace game

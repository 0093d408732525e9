// Rounding as the displays count: to the nearest whole number, halves going up.
#pragma once

#include <cmath>

namespace qvlib::utils {

inline double roundHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace qvlib::utils

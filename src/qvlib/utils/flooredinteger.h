// Whole numbers from outside doubles (backend times, counts) without a cast's undefined behaviour.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace qvlib::utils {

// `value` rounded down when that is a whole number `Int` holds; none for NaN, infinities and
// numbers beyond its range.
template <class Int>
std::optional<Int> flooredInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double whole = std::floor(value);
    // Both bounds are powers of two, exact as doubles.
    const double pastMax = std::ldexp(1.0, std::numeric_limits<Int>::digits);
    const double min = std::numeric_limits<Int>::is_signed ? -pastMax : 0.0;
    if (whole < min || whole >= pastMax) return std::nullopt;
    return static_cast<Int>(whole);
}

}  // namespace qvlib::utils

// Clamping, interpolation, nearest match, distances and angles.
#pragma once

#include <optional>
#include <vector>

#include "qvlib/utils/random.h"

namespace qvlib::utils {

struct Point {
    double x = 0;
    double y = 0;
};

namespace MathUtil {

double squareDistance(const Point& p, const Point& q);
double distance(const Point& p, const Point& q);
double deg2rad(double degrees);
double rad2deg(double radians);
// The smaller of max and the larger of min and value (max wins when min exceeds max).
double cap(double value, double min, double max);
// t weights the first value: t = 1 gives a, t = 0 gives b.
double lerp(double t, double a, double b);
// The element nearest to value, the first of equally near ones; absent for an empty list.
std::optional<double> match(double value, const std::vector<double>& list);

// An element drawn uniformly; absent for an empty list.
template <typename T>
std::optional<T> pickRandom(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[static_cast<std::size_t>(randomInt(0, static_cast<std::int64_t>(list.size()) - 1))];
}

}  // namespace MathUtil

}  // namespace qvlib::utils

#include "qvlib/utils/mathutils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qvlib::utils::MathUtil {

double squareDistance(const Point& p, const Point& q) {
    const double dx = p.x - q.x, dy = p.y - q.y;
    return dx * dx + dy * dy;
}

double distance(const Point& p, const Point& q) { return std::sqrt(squareDistance(p, q)); }

double deg2rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

double rad2deg(double radians) { return radians * 180.0 / std::numbers::pi; }

double cap(double value, double min, double max) { return std::min(max, std::max(min, value)); }

double lerp(double t, double a, double b) { return t * a + (1 - t) * b; }

std::optional<double> match(double value, const std::vector<double>& list) {
    std::optional<double> best;
    for (double element : list) {
        if (!best || std::fabs(element - value) < std::fabs(*best - value)) best = element;
    }
    return best;
}

}  // namespace qvlib::utils::MathUtil

/*
 * Interpolates points on a straight segment and gives each the segment's heading. `getPoints`
 * calls `getPoint` for evenly spaced fractions and adds each point's share of the way.
 */
#include "pellux-ui-lib/common/interpolater.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pellux-ui-lib/common/util.h"

namespace pellux::common::interpolater {

namespace {

double segmentLength(const Vec& a, const Vec& b) { return util::getDistance({a.x, a.y}, {b.x, b.y}); }

}  // namespace

PathPoint getPoint(const Vec& a, const Vec& b, double t) {
    PathPoint point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    const double length = segmentLength(a, b);
    if (length == 0) return point;
    const double ux = (b.x - a.x) / length;
    const double uy = (b.y - a.y) / length;
    // The clamp keeps rounding errors from giving `acos` a value outside its domain. Heading
    // right, `uy` 0 gives 90, the mirror turns it into 270, and the offset makes 450.
    double angle = std::acos(std::clamp(uy, -1.0, 1.0)) * 180 / std::numbers::pi;
    if (ux > 0) angle = 360 - angle;
    point.angle = angle + 180;
    return point;
}

std::vector<PathPoint> getPoints(const Vec& a, const Vec& b, double step) {
    const double length = segmentLength(a, b);
    if (length == 0 || !(step > 0)) return {getPoint(a, b, 0)};
    const double n = length / step;
    std::vector<PathPoint> points;
    // With length 25 and step 10, `n` is 2.5 and the fractions are 0, 0.4 and 0.8.
    for (double i = 0; i <= n; ++i) {
        PathPoint point = getPoint(a, b, i / n);
        point.value = i * step / length;
        points.push_back(point);
    }
    return points;
}

}  // namespace pellux::common::interpolater

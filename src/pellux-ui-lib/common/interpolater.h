// Points and directions along a straight segment, for placing and turning objects along a path.
//
// A point's `angle` is the clockwise rotation that turns an object drawn pointing up along the
// segment from a to b, from 180 up to (not including) 540: down 180, left 270, up 360, right 450.
// A segment of zero length has no direction: its angle is 180, and `getPoints` gives one point
// at a.
#pragma once

#include <vector>

namespace pellux::common::interpolater {

struct PathPoint {
    double x = 0;
    double y = 0;
    double angle = 180;
    double value = 0;  // the point's fraction of the way (`getPoints` only)
};

struct Vec {
    double x = 0;
    double y = 0;
};

// a + (b − a) × t with the segment's direction.
PathPoint getPoint(const Vec& a, const Vec& b, double t);
// A point every `step` pixels from a towards b: ⌊distance / step⌋ + 1 points, the first at a,
// the last at b only when the distance is a whole multiple of the step. A step that is not
// positive gives the first point alone.
std::vector<PathPoint> getPoints(const Vec& a, const Vec& b, double step);

}  // namespace pellux::common::interpolater

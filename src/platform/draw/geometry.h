// Plain geometry and colour types shared by the display list and the drawing back ends.
#pragma once

#include <algorithm>
#include <cmath>

namespace platform::draw {

struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned box given by its extremes.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool operator==(const Bounds&) const = default;
    Bounds united(const Bounds& o) const {
        return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax), std::max(yMax, o.yMax)};
    }
    Bounds intersected(const Bounds& o) const {
        Bounds b{std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
        if (b.xMax < b.xMin) b.xMax = b.xMin;
        if (b.yMax < b.yMin) b.yMax = b.yMin;
        return b;
    }
};

// Colour components from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotationDegrees(double degrees) {
        const double r = degrees * M_PI / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This map applied after `inner`.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,   b * inner.a + d * inner.b,   a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,   a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    double determinant() const { return a * d - b * c; }

    // The inverse map; a degenerate map (a zero scale) has none and gives the zero map.
    Affine inverse() const {
        const double det = determinant();
        if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // The bounding box of a box after this map.
    Bounds mapBounds(const Bounds& box) const {
        const Point corners[4] = {apply({box.xMin, box.yMin}), apply({box.xMax, box.yMin}),
                                  apply({box.xMax, box.yMax}), apply({box.xMin, box.yMax})};
        Bounds out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const Point& p : corners) out = out.united({p.x, p.y, p.x, p.y});
        return out;
    }

    // The mean length scale of the map (how many output units one input unit spans).
    double meanScale() const { return std::sqrt(std::abs(determinant())); }
};

}  // namespace platform::draw

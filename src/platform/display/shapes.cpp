/*
 * Sizes, hit-tests and draws the basic shapes, and offers factories that place them under a
 * parent. Each render passes local geometry, the map to pixels and colours dimmed by faded to the
 * back end, which does the transforming. The factories turn the caller's corner, centre or end
 * points into the object's own position before calling adopt.
 */
#include "platform/display/shapes.h"

#include <cmath>

namespace platform::display {

Color faded(Color color, float opacity) {
    color.a *= opacity;
    return color;
}

// Only the colour fades; the width stays, so a faint stroke disappears through Stroke::visible
// rather than by thinning.
draw::Stroke faded(const draw::Stroke& stroke, float opacity) {
    return {faded(stroke.color, opacity), stroke.width};
}

void Rect::setSize(double width, double height) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
}

void Rect::render(draw::Backend& backend, const Affine& toPixels, float opacity) const {
    backend.rect(toPixels, localBounds(), faded(fill, opacity), faded(stroke, opacity));
}

void RoundedRect::render(draw::Backend& backend, const Affine& toPixels, float opacity) const {
    backend.roundedRect(toPixels, localBounds(), cornerRadius, faded(fill, opacity), faded(stroke, opacity));
}

// The circle fits the smaller side: 40 x 30 gives radius 15, after which width() reports 30.
void Circle::setSize(double width, double height) { radius = std::max(0.0, std::min(width, height) / 2); }

// Measures from the box's centre, wherever the reference point puts it. With radius 10, a point 8
// right and 8 down is 11.3 away and misses, though it is inside the box.
bool Circle::containsLocal(Point p) const {
    const Bounds box = localBounds();
    const double cx = (box.xMin + box.xMax) / 2, cy = (box.yMin + box.yMax) / 2;
    return std::hypot(p.x - cx, p.y - cy) <= radius;
}

void Circle::render(draw::Backend& backend, const Affine& toPixels, float opacity) const {
    const Bounds box = localBounds();
    backend.circle(toPixels, {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2}, radius, faded(fill, opacity),
                   faded(stroke, opacity));
}

Line::Line(std::vector<Point> points) : DisplayObject(ReferencePoint::TopLeft), points_(std::move(points)) {
    stroke = {{1, 1, 1, 1}, 1};
}

// Stored relative to the line's current position: with the line at (10, 20), appending (15, 50)
// stores (5, 30).
void Line::append(double px, double py) { points_.push_back({px - x, py - y}); }

// Worked out from the points on each call, so width() and height() follow append; the stroke's
// width is not counted.
Bounds Line::localBounds() const {
    Bounds box;
    for (const Point& p : points_) box = box.united({p.x, p.y, p.x, p.y});
    return box;
}

void Line::render(draw::Backend& backend, const Affine& toPixels, float opacity) const {
    backend.line(toPixels, points_, faded(stroke, opacity));
}

std::shared_ptr<Rect> newRect(Group* parent, double left, double top, double width, double height) {
    auto rect = std::make_shared<Rect>(width, height);
    rect->x = left + width / 2;
    rect->y = top + height / 2;
    return adopt(parent, rect);
}

std::shared_ptr<RoundedRect> newRoundedRect(Group* parent, double left, double top, double width, double height,
                                            double cornerRadius) {
    auto rect = std::make_shared<RoundedRect>(width, height, cornerRadius);
    rect->x = left + width / 2;
    rect->y = top + height / 2;
    return adopt(parent, rect);
}

std::shared_ptr<Circle> newCircle(Group* parent, double centreX, double centreY, double radius) {
    auto circle = std::make_shared<Circle>(radius);
    circle->x = centreX;
    circle->y = centreY;
    return adopt(parent, circle);
}

std::shared_ptr<Line> newLine(Group* parent, double x1, double y1, double x2, double y2) {
    // From (10, 10) to (30, 50) the stored points are (0, 0) and (20, 40).
    auto line = std::make_shared<Line>(std::vector<Point>{{0, 0}, {x2 - x1, y2 - y1}});
    line->x = x1;
    line->y = y1;
    return adopt(parent, line);
}

}  // namespace platform::display

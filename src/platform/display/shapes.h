// Rectangles, rounded rectangles, circles and lines. Rectangles are created by their top-left
// corner and addressed by their centre; circles by their centre; a line is placed by its first
// point and keeps it as its origin.
#pragma once

#include <vector>

#include "platform/display/display_object.h"

namespace platform::display {

// A colour with its alpha multiplied by an opacity.
Color faded(Color color, float opacity);
draw::Stroke faded(const draw::Stroke& stroke, float opacity);

class Rect : public DisplayObject {
public:
    Rect(double width, double height) : DisplayObject(ReferencePoint::Center), width_(width), height_(height) {}
    double width() const override { return width_; }
    double height() const override { return height_; }
    void setSize(double width, double height) override;
    void render(draw::Backend& backend, const Affine& toPixels, float opacity) const override;

private:
    double width_;
    double height_;
};

class RoundedRect : public Rect {
public:
    RoundedRect(double width, double height, double cornerRadius) : Rect(width, height), cornerRadius(cornerRadius) {}
    double cornerRadius;
    void render(draw::Backend& backend, const Affine& toPixels, float opacity) const override;
};

class Circle : public DisplayObject {
public:
    explicit Circle(double radius) : DisplayObject(ReferencePoint::Center), radius(radius) {}
    double radius;
    double width() const override { return 2 * radius; }
    double height() const override { return 2 * radius; }
    void setSize(double width, double height) override;
    bool containsLocal(Point p) const override;
    void render(draw::Backend& backend, const Affine& toPixels, float opacity) const override;
};

class Line : public DisplayObject {
public:
    // Points are relative to the first point, which is the line's origin.
    explicit Line(std::vector<Point> points);
    void append(double x, double y);  // in the parent's coordinates, like the first point
    const std::vector<Point>& points() const { return points_; }
    double width() const override { return localBounds().width(); }
    double height() const override { return localBounds().height(); }
    Bounds localBounds() const override;
    void render(draw::Backend& backend, const Affine& toPixels, float opacity) const override;

protected:
    Point referenceOffset(ReferencePoint) const override { return {}; }
    void changeReference(ReferencePoint) override {}

private:
    std::vector<Point> points_;
};

std::shared_ptr<Rect> newRect(Group* parent, double left, double top, double width, double height);
std::shared_ptr<RoundedRect> newRoundedRect(Group* parent, double left, double top, double width, double height,
                                            double cornerRadius);
std::shared_ptr<Circle> newCircle(Group* parent, double centreX, double centreY, double radius);
// A white line one unit wide from (x1, y1) to (x2, y2).
std::shared_ptr<Line> newLine(Group* parent, double x1, double y1, double x2, double y2);

}  // namespace platform::display

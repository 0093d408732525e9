/*
 * Places the eight outer pieces of a box around its centre and stretches the four edges. layOut
 * first pins the pieces that exist by their own reference points, then scales each edge to the
 * span its two neighbouring corners leave.
 */
#include "ui/components/nineslice_layout.h"

namespace ui::components::nineslice {

namespace {

using platform::display::ObjectPtr;
using platform::display::ReferencePoint;

double widthOf(const ObjectPtr& object) { return object ? object->width() : 0; }
double heightOf(const ObjectPtr& object) { return object ? object->height() : 0; }

}  // namespace

void placeBy(platform::display::DisplayObject& object, ReferencePoint point, double x, double y) {
    // The point is set first, so that the coordinates after it apply to that point.
    object.setReferencePoint(point);
    object.x = x;
    object.y = y;
}

void layOut(const Frame& frame, double w, double h) {
    const struct {
        const ObjectPtr& piece;
        ReferencePoint point;
        double x, y;
    } places[] = {
        {frame.topLeft, ReferencePoint::TopLeft, -w / 2, -h / 2},
        {frame.topRight, ReferencePoint::TopRight, w / 2, -h / 2},
        {frame.bottomLeft, ReferencePoint::BottomLeft, -w / 2, h / 2},
        {frame.bottomRight, ReferencePoint::BottomRight, w / 2, h / 2},
        {frame.top, ReferencePoint::TopCenter, 0, -h / 2},
        {frame.bottom, ReferencePoint::BottomCenter, 0, h / 2},
        {frame.right, ReferencePoint::CenterRight, w / 2, 0},
        {frame.left, ReferencePoint::CenterLeft, -w / 2, 0},
    };
    for (const auto& place : places)
        if (place.piece) placeBy(*place.piece, place.point, place.x, place.y);

    // In a box 200 wide with corners of 20 and 30, a top piece 50 wide gets (200 - 50) / 50 = 3.
    // The width test avoids a division by zero.
    if (frame.top && frame.top->width() > 0)
        frame.top->xScale = (w - (widthOf(frame.topLeft) + widthOf(frame.topRight))) / frame.top->width();
    if (frame.bottom && frame.bottom->width() > 0)
        frame.bottom->xScale = (w - (widthOf(frame.bottomLeft) + widthOf(frame.bottomRight))) / frame.bottom->width();
    // The sides do the same with heights: 100 high, corners of 20 each and a piece of 30 give 2.
    if (frame.right && frame.right->height() > 0)
        frame.right->yScale = (h - (heightOf(frame.topRight) + heightOf(frame.bottomRight))) / frame.right->height();
    if (frame.left && frame.left->height() > 0)
        frame.left->yScale = (h - (heightOf(frame.topLeft) + heightOf(frame.bottomLeft))) / frame.left->height();
}

}  // namespace ui::components::nineslice

/*
 * Measures display objects in content coordinates and moves them on the strength of those
 * measurements. `getContentArea` is the base: the scale factors between objects and the position
 * relative to a container are derived from it, and an absent object passes through them as an
 * empty optional. The flight and the drag aid convert content points into the coordinates of the
 * parent that holds the moving object, since its x and y are given there.
 */
#include "util/gfxutil.h"

#include <cmath>
#include <memory>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/transition/transition.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/valuetext.h"
#include "util/util.h"

namespace util::gfxutil {

namespace {

using platform::display::DisplayObject;
using platform::display::Group;
using platform::display::Stage;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::transition::Property;

constexpr float debugOverlayAlpha = 60.0f / 255.0f;

// A pointer can outlive the object's place on the display, so being non-null is not enough.
bool isLive(const ObjectPtr& object) { return object && !object->_quorvel_object_removed(); }

// The quad's `dx` and `dy` are half extents, hence the doubling: a `dx` of 30 gives a width of 60.
ContentArea fromQuad(const Value& quad) {
    return {quad.value("x", 0.0), quad.value("y", 0.0), 2 * quad.value("dx", 0.0), 2 * quad.value("dy", 0.0)};
}

// The width x height box centred on the object's origin, in content coordinates.
ContentArea centredBox(const DisplayObject& obj) {
    const double w = obj.width(), h = obj.height();
    const Point a = obj.localToContent({-w / 2, -h / 2});
    const Point b = obj.localToContent({w / 2, h / 2});
    // The corners can swap sides when the object is mirrored or turned, so the extents are taken
    // as absolute values. A 100 x 50 object turned by 90 degrees gives 50 x 100.
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

// A content point in the coordinates the object's x and y are given in.
Point inParentOf(const DisplayObject& obj, Point content) {
    // An object without a parent is placed in content coordinates directly.
    return obj.parent() ? obj.parent()->contentToLocal(content) : content;
}

}  // namespace

std::optional<ContentArea> getContentArea(const ObjectPtr& obj, std::source_location where) {
    if (!obj) {
        qvlib::logging::log().warn(qvlib::logging::First("Display object is nil in getContentArea", where),
                                   std::string("called from ") + where.file_name() + ":" +
                                       std::to_string(where.line()) + " " + where.function_name());
        return std::nullopt;
    }
    // The object's own answer has to be asked for first: a widget that is also a
    // `ContentAreaSource` would otherwise be measured by its quad.
    if (const auto* source = dynamic_cast<const ContentAreaSource*>(obj.get())) return source->getContentArea();
    if (const auto* widget = dynamic_cast<const pellux::widgets::Widget*>(obj.get())) {
        return fromQuad(widget->getContentQuad());
    }
    return centredBox(*obj);
}

// The extents of `areaA` are divisors and must not be zero. From 50 x 80 to 100 x 40 the factors
// are 2 and 0.5.
ScaleFactors getScaleFactorFromTo(const ContentArea& areaA, const ContentArea& areaB) {
    return {areaB.dx / areaA.dx, areaB.dy / areaA.dy};
}

std::optional<ScaleFactors> getScaleFactorFromToDisplayObjects(const ObjectPtr& a, const ObjectPtr& b,
                                                               std::source_location where) {
    // Both areas are fetched before either is tested, so two absent objects give two warnings.
    const auto areaA = getContentArea(a, where);
    const auto areaB = getContentArea(b, where);
    if (!areaA || !areaB) return std::nullopt;
    return getScaleFactorFromTo(*areaA, *areaB);
}

std::optional<ScaleFactors> getAbsoluteScaleFromTo(const ObjectPtr& a, const ObjectPtr& b,
                                                   std::source_location where) {
    const auto factors = getScaleFactorFromToDisplayObjects(a, b, where);
    if (!factors) return std::nullopt;
    // The area of `a` already includes its present scale, so the factor multiplies that scale. At
    // `xScale` 0.5 and 50 wide, reaching a width of 200 takes factor 4 and gives 2.
    return ScaleFactors{a->xScale * factors->x, a->yScale * factors->y};
}

std::optional<Point> getPositionRelativeToContainer(const ObjectPtr& obj, const GroupPtr& container,
                                                    std::source_location where) {
    const auto area = getContentArea(obj, where);
    if (!area || !container) return std::nullopt;
    return container->contentToLocal({area->x, area->y});
}

Size getWidthAndHeightFromBounds(const Bounds& bounds) { return {bounds.width(), bounds.height()}; }

std::optional<Size> getWidthAndHeightFromDispObject(const ObjectPtr& obj) {
    if (!obj) return std::nullopt;
    return getWidthAndHeightFromBounds(obj->contentBounds());
}

ScaleFactors getScaleFactorFromToContentBounds(const Bounds& boundsA, const Bounds& boundsB) {
    return {boundsB.width() / boundsA.width(), boundsB.height() / boundsA.height()};
}

// The origin is counted twice, once for each side. It is negative where the screen reaches beyond
// the content: at -20 the width grows by 40.
double getRealScreenWidth() { return Stage::contentWidth - 2 * Stage::getInstance().screenOriginX(); }

double getRealScreenHeight() { return Stage::contentHeight - 2 * Stage::getInstance().screenOriginY(); }

void positionDispObjectBelowDisplayObject(const ObjectPtr& a, const ObjectPtr& b, double gap) {
    if (!a || !b) return;
    // Only y changes. With `a` at y 100, heights 40 and 20 and a gap of 5, `b` lands at 100 + 20 +
    // 10 + 5 = 135.
    b->y = a->y + a->height() / 2 + b->height() / 2 + gap;
}

void setCenterReferencePoint(const ObjectPtr& obj) {
    if (obj) obj->setReferencePoint(platform::display::ReferencePoint::Center);
}

void moveObjectToCustomTarget(const GroupPtr& container, const pellux::widgets::WidgetPtr& obj,
                              const ObjectPtr& target, std::function<void()> onDone, FlightOptions options) {
    // The caller may rely on `onDone` here too: it runs before this function returns, with no
    // transition started.
    if (!isLive(container) || !isLive(obj) || !isLive(target)) {
        qvlib::logging::log().warn("moveObjectToCustomTarget: container, object or target missing; no flight");
        safeRemoveObject(obj);
        safeCall(onDone);
        return;
    }
    const Point goal = container->contentToLocal(target->localToContent({0, 0}));
    // The new parent has to be set before `obj->x` and `obj->y` are read below, so that they and
    // `goal` are in the container's coordinates.
    obj->changeParent(container);
    obj->toFront();

    // With the default times this is 400 / 550, about 0.73: from x 0 to a goal at 110 the flight
    // ends at 80 and the fade covers the last 30. Both parts thus have the same average speed. The
    // two times must not add up to zero.
    const double flightShare = options.flyTime / (options.flyTime + options.fadeTime);
    platform::transition::Params flight;
    flight.time = options.flyTime;
    flight.to = {{Property::alpha, 1},
                 {Property::xScale, flightScale},
                 {Property::yScale, flightScale},
                 {Property::x, obj->x + flightShare * (goal.x - obj->x)},
                 {Property::y, obj->y + flightShare * (goal.y - obj->y)}};
    // Held weakly, so the pending callbacks do not keep the object alive by themselves.
    const std::weak_ptr<DisplayObject> flying = obj;
    // `goal` and the fade time are copied in, because this runs after the function has returned.
    // The fade can start only here, once the flight has reached its intermediate point.
    flight.onComplete = [flying, goal, fadeTime = options.fadeTime, onDone = std::move(onDone)] {
        platform::transition::Params fade;
        fade.time = fadeTime;
        fade.to = {{Property::alpha, 0},
                   {Property::xScale, fadeScale},
                   {Property::yScale, fadeScale},
                   {Property::x, goal.x},
                   {Property::y, goal.y}};
        fade.onComplete = [flying, onDone] {
            safeRemoveObject(flying.lock());
            safeCall(onDone);
        };
        platform::transition::to(flying.lock(), std::move(fade));
    };
    platform::transition::to(obj, std::move(flight));
}

void makeWidgetDraggable(const GroupPtr& obj, const std::optional<std::string>& label) {
    if (!obj) return;
    // The content bounds are mapped back into the group's own coordinates, because the overlay
    // becomes its child and is transformed along with it.
    const Bounds box = obj->contentTransform().inverse().mapBounds(obj->contentBounds());
    const auto overlay = platform::display::newRect(obj.get(), box.xMin, box.yMin, box.width(), box.height());
    overlay->setFillColor(1, 0, 0, debugOverlayAlpha);

    // The grip is the touch's offset from the object's position, in the parent's coordinates, so
    // the object stays under the finger also when it is scaled or rotated.
    auto grip = std::make_shared<std::optional<Point>>();
    // The listener belongs to a child of this group; a strong pointer in it would form a cycle and
    // keep the group alive.
    const std::weak_ptr<Group> dragged = obj;
    overlay->addTouchListener([dragged, grip, label](const TouchEvent& event) {
        const auto object = dragged.lock();
        if (!object) return true;
        const Point touch = inParentOf(*object, {event.x, event.y});
        switch (event.phase) {
            case TouchPhase::began:
                *grip = Point{touch.x - object->x, touch.y - object->y};
                // With the focus set, later events of this touch reach the overlay even when the
                // finger leaves it.
                Stage::getInstance().setFocus(event.target, event.id);
                break;
            case TouchPhase::moved:
                if (!*grip) break;  // the touch began elsewhere
                // If the touch began at 110 with the object at 100, the grip is 10; a move to 150
                // puts the object at 140.
                object->x = touch.x - (*grip)->x;
                object->y = touch.y - (*grip)->y;
                break;
            case TouchPhase::ended:
            case TouchPhase::cancelled:
                qvlib::logging::log().msg(label.value_or("") + " x " + qvlib::utils::numberText(object->x) + " y " +
                                          qvlib::utils::numberText(object->y));
                grip->reset();
                // Releases the focus taken when the touch began; a cancelled touch needs this as
                // much as an ended one.
                Stage::getInstance().setFocus(nullptr, event.id);
                break;
        }
        return true;
    });
}

}  // namespace util::gfxutil

// Geometry between display objects (content areas, scale factors, positions in another object's
// coordinates, the real screen size), placing and centring objects, the flight of an object to a
// target, and a debug aid that makes a widget draggable.
#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/display/display_object.h"

namespace util::gfxutil {

using platform::display::Bounds;
using platform::display::GroupPtr;
using platform::display::ObjectPtr;
using platform::display::Point;

// The centre of an object in content coordinates and its full width and height in content units.
struct ContentArea {
    double x = 0;
    double y = 0;
    double dx = 0;
    double dy = 0;
};

struct ScaleFactors {
    double x = 1;
    double y = 1;
};

struct Size {
    double width = 0;
    double height = 0;
};

// An object that knows its content area better than its box does (a card, for its card image).
class ContentAreaSource {
public:
    virtual ~ContentAreaSource() = default;
    virtual ContentArea getContentArea() const = 0;
};

// The object's own answer, else a widget's content quad with doubled extents, else the box of
// width x height centred on the object's origin. An absent object is warned about (with the
// caller's place) and gives nothing; so do the operations below that are built on it.
std::optional<ContentArea> getContentArea(const ObjectPtr& obj,
                                          std::source_location where = std::source_location::current());
// B's extents over A's.
ScaleFactors getScaleFactorFromTo(const ContentArea& areaA, const ContentArea& areaB);
std::optional<ScaleFactors> getScaleFactorFromToDisplayObjects(
    const ObjectPtr& a, const ObjectPtr& b, std::source_location where = std::source_location::current());
// The scales at which a would cover b.
std::optional<ScaleFactors> getAbsoluteScaleFromTo(const ObjectPtr& a, const ObjectPtr& b,
                                                   std::source_location where = std::source_location::current());
// The centre of obj's content area in the container's coordinates.
std::optional<Point> getPositionRelativeToContainer(const ObjectPtr& obj, const GroupPtr& container,
                                                    std::source_location where = std::source_location::current());

Size getWidthAndHeightFromBounds(const Bounds& bounds);
// The size of the object's content bounds; nothing for an absent object.
std::optional<Size> getWidthAndHeightFromDispObject(const ObjectPtr& obj);
ScaleFactors getScaleFactorFromToContentBounds(const Bounds& boundsA, const Bounds& boundsB);

// The content size plus both letterbox margins.
double getRealScreenWidth();
double getRealScreenHeight();

// Puts b's centre below a's, gap points between their boxes; both are taken as centred on their
// positions. Nothing happens unless both are present.
void positionDispObjectBelowDisplayObject(const ObjectPtr& a, const ObjectPtr& b, double gap = 0);

// Makes the object's centre its reference point without moving it; an absent object is ignored.
void setCenterReferencePoint(const ObjectPtr& obj);

inline constexpr double defaultFlyTimeMs = 400;
inline constexpr double defaultFadeTimeMs = 150;
inline constexpr double flightScale = 0.75;
inline constexpr double fadeScale = 0.01;

struct FlightOptions {
    double flyTime = defaultFlyTimeMs;
    double fadeTime = defaultFadeTimeMs;
};

// Moves obj into the container (keeping its place and size on the screen) and flies it to the
// target's origin: the flight covers flyTime / (flyTime + fadeTime) of the way at alpha 1 and
// scale 0.75, the fade the rest down to alpha 0 and scale 0.01. Then obj is removed and onDone
// called. When something is missing, obj is removed and onDone called at once.
void moveObjectToCustomTarget(const GroupPtr& container, const pellux::widgets::WidgetPtr& obj,
                              const ObjectPtr& target, std::function<void()> onDone, FlightOptions options = {});

// Debug aid: covers the object with a translucent red rectangle that drags it around and logs
// "<label> x <x> y <y>" when the touch ends.
void makeWidgetDraggable(const GroupPtr& obj, const std::optional<std::string>& label = std::nullopt);

}  // namespace util::gfxutil

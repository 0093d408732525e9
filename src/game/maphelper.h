// What the quest map and the event maps share about a region's data: finding a quest's entry,
// the map position of an entry or portal (data units ÷ 4), choosing the entries inside a
// rectangle of the map, and whether a portal's timing holds.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "qvlib/value.h"

namespace game::maphelper {

constexpr double mapUnitsPerDataUnit = 0.25;
// Map units by which `getBounds` widens its rectangle on every side.
constexpr double boundsMargin = 50;

struct MapPoint {
    double x = 0;
    double y = 0;
};

struct Bounds {
    double minx = 0;
    double miny = 0;
    double maxx = 0;
    double maxy = 0;
};

// The text under which a quest id is keyed (numbers and texts alike).
std::string questKey(const Value& questId);

// The first entry of the region's `quests` whose `quest` is the id; null when none is.
Value getPositionDataForQuest(const Value& region, const Value& questId);

// The record's `position` in map units; none when it has no numeric `x` and `y`.
std::optional<MapPoint> mapPosition(const Value& record);

// The rectangle widened by the offset on its side (a negative x lowers minx, else x raises
// maxx; the same for y), then by the margin on every side.
Bounds getBounds(double minX, double minY, double maxX, double maxY, MapPoint offset);

// Calls back (entry, 1-based index) for each entry, in list order, whose map position lies
// inside the bounds, edges included. Entries without a position are left out.
void ensureQuestButtonForBounds(const Bounds& bounds, const Value& entries,
                                const std::function<void(const Value& entry, int number)>& callback);

// Whether the timing {`from`, `to`} (server seconds, each optional) holds at `serverNow`; a
// portal without a timing always holds.
bool timingHolds(const Value& timing, double serverNow);

// The present in server seconds.
double serverNow();

}  // namespace game::maphelper

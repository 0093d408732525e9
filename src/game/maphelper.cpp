/*
 * Pure lookups and geometry over a region's records, plus one function that reads the clock.
 * Entries go through the same conversion to map units before they are tested against a rectangle,
 * so the rectangle must be in map units too. The timing test takes the present as an argument,
 * which callers can get from the clock function here.
 */
#include "game/maphelper.h"

#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/server.h"

namespace game::maphelper {

using qvlib::member;
using qvlib::numberField;

std::string questKey(const Value& questId) { return qvlib::logging::textForm(questId); }

Value getPositionDataForQuest(const Value& region, const Value& questId) {
    const Value& entries = member(region, "quests");
    if (!entries.is_array() || questId.is_null()) return Value();
    const std::string key = questKey(questId);
    for (const Value& entry : entries) {
        // An entry without a quest is passed over before its key is made, so a null never takes
        // part in the text comparison.
        if (const Value& quest = member(entry, "quest"); !quest.is_null() && questKey(quest) == key) return entry;
    }
    return Value();
}

std::optional<MapPoint> mapPosition(const Value& record) {
    const Value& position = member(record, "position");
    const auto x = numberField(position, "x");
    const auto y = numberField(position, "y");
    if (!x || !y) return std::nullopt;
    // A position of x 400, y 200 becomes the map point 100, 50.
    return MapPoint{*x * mapUnitsPerDataUnit, *y * mapUnitsPerDataUnit};
}

Bounds getBounds(double minX, double minY, double maxX, double maxY, MapPoint offset) {
    // Each offset axis moves one side only, so the start area stays covered. For example 0, 0,
    // 100, 100 with offset -20, 30 first becomes -20, 0, 100, 130 and with the margin -70, -50,
    // 150, 180.
    Bounds bounds{minX, minY, maxX, maxY};
    if (offset.x < 0) {
        bounds.minx += offset.x;
    } else {
        bounds.maxx += offset.x;
    }
    if (offset.y < 0) {
        bounds.miny += offset.y;
    } else {
        bounds.maxy += offset.y;
    }
    bounds.minx -= boundsMargin;
    bounds.miny -= boundsMargin;
    bounds.maxx += boundsMargin;
    bounds.maxy += boundsMargin;
    return bounds;
}

void ensureQuestButtonForBounds(const Bounds& bounds, const Value& entries,
                                const std::function<void(const Value& entry, int number)>& callback) {
    if (!entries.is_array()) return;
    int number = 0;
    for (const Value& entry : entries) {
        // Counted before any test, so an entry keeps its place in the list as its number: if the
        // first of three lies outside, the others are still called back as 2 and 3.
        ++number;
        const auto position = mapPosition(entry);
        if (!position) continue;
        if (position->x >= bounds.minx && position->x <= bounds.maxx && position->y >= bounds.miny &&
            position->y <= bounds.maxy) {
            callback(entry, number);
        }
    }
}

bool timingHolds(const Value& timing, double serverNow) {
    const auto from = numberField(timing, "from");
    const auto to = numberField(timing, "to");
    // Both ends are inclusive: with from 100 and to 200, the times 100 and 200 still hold, while
    // 99 and 201 do not.
    if (from && serverNow < *from) return false;
    if (to && *to < serverNow) return false;
    return true;
}

double serverNow() {
    const auto localSeconds = platform::runtime::Runtime::getInstance().wallClockSeconds();
    return server::ServerInterface::getInstance().convertLocalToServerTime(static_cast<double>(localSeconds));
}

}  // namespace game::maphelper

// The toolkit's own small functions over records, lists, geometry and texts. It is not the game's
// `util` (src/util/util.h): its `split` drops empty pieces, and the two stay in their own
// namespaces. Points are {x, y}; angles are degrees, growing clockwise on the screen (y points
// down).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/draw/geometry.h"
#include "qvlib/value.h"

namespace pellux::common::util {

using platform::draw::Point;

// The number of entries of a record or list; 0 for a missing one.
std::size_t getTableLength(const Value& t);

Point convertPercentToPixel(double px, double py, const Point& size);
// The direction from p1 to p2, from 0 up to 360: 90 points down the screen, 270 up. Two equal
// points give 0.
double getAngle(const Point& p1, const Point& p2);
// |a − b|, folded to at most 180.
double getAngleDistance(double a, double b);
double getDistance(const Point& p1, const Point& p2);
double distance(double x1, double y1, double x2, double y2);

// "ios" on "iPhone OS", "android" on "Android"; in the development simulator by the device model
// (one beginning "iP" is iOS), with "_sim" appended when `sim` is set.
std::string getPlatform(bool sim);

bool arrayContains(const Value& list, const Value& v);
// A new list of the same elements (an empty one for anything but a list).
Value copyArrayReferences(const Value& list);
// A uniformly chosen element; null for an empty or missing list.
Value chooseRandomOf(const Value& list);

// A function that counts its calls: the call that brings the count down from `n` to exactly 0
// calls `fn`, every other call does nothing. Without `fn`, a function that does nothing.
std::function<void()> generateCollectorCallback(int n, std::function<void()> fn);

// Hands out 1, 2, 3, ... one more on each `getNext()`.
class IdGenerator {
public:
    long long getNext() { return ++last_; }

private:
    long long last_ = 0;
};
inline IdGenerator getIdGenerator() { return {}; }

// A pattern ending in "*" matches every text that begins with a match of the rest, where a dot
// stands for any one character; any other pattern must equal the text. A missing text is empty.
bool matchWithWildCard(const std::optional<std::string>& text, const std::string& pattern);

// a[key] = (a[key] or 0) + b[key] for every key of b.
void mapAdd(Value& a, const Value& b);
// a[key] = min(a[key], limit) for every key of a.
void mapMax(Value& a, double limit);
// The entries of a map (or elements of a list, in order) whose value passes `pred`; all of them
// without one.
Value filter(const Value& map, const std::function<bool(const Value&)>& pred = {});
inline Value flatCopy(const Value& map) { return filter(map); }

// The values of a map (the elements of a list), sorted by `less` when one is given.
Value toArray(const Value& map, const std::function<bool(const Value& a, const Value& b)>& less = {});
// The entry of `t` with the smallest key at least `threshold` (minElem) or the largest key at most
// `threshold` (maxElem), the first one on a tie; nothing when `t` is missing or none passes.
using KeyOf = std::function<double(const Value& entry)>;
std::optional<Value> minElem(const Value& t, const KeyOf& key, double threshold);
std::optional<Value> maxElem(const Value& t, const KeyOf& key, double threshold);

// Draws the stage into a capture of the screen's size, writes it as `name` + ".png" in the
// documents directory and drops the capture; false (logged) when it could not be written.
bool makeScreenshot(const std::string& name);
// One log line per object of the group's tree, depth first in display order: two blanks per level
// (the group at level 1), then the `widgetType` of the object's layout entry, or "obj".
void printGroupTree(const platform::display::DisplayObject& group);

// The pieces between occurrences of the one-character separator; empty pieces are dropped.
std::vector<std::string> split(const std::string& text, char sep);

// "2 days and 5 hours", "1 day", "3 hours", "12 minutes" (unit words translated) for a period
// rounded as the toolkit shows remaining times: a minute is added first, days and hours are
// taken to the nearest whole number. Nothing for a period of at most a minute and a half.
std::optional<std::string> periodToText(double seconds);
// A deep copy of the longer list (of `a` at equal length) with the other's elements appended.
Value mergeTables(const Value& a, const Value& b);
// A deep copy of the list sorted ascending by each element's `field`, stably; the input stays.
Value bubblesort(const Value& list, const std::string& field);

// `name` when the active skin's image index has an entry for it, else `fallback`.
std::string getSafeImage(const std::string& name, const std::string& fallback);
// `path` when an animation descriptor is registered under it, else `fallback`. Descriptors are
// registered, never loaded by name, so the registry is asked instead of loading a module.
std::string getSafeAnimation(const std::string& path, const std::string& fallback);

}  // namespace pellux::common::util

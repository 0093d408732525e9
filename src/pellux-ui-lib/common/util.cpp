/*
 * Small helpers that compare, combine, filter and sort records and lists, turn numbers and points
 * into texts and angles, and report on the running display. Helpers that take a record or list
 * test its type first and answer a wrong one with an empty or neutral result, so callers need not
 * check beforehand. Some change their first argument in place (mapAdd, mapMax), while filter,
 * mergeTables, bubblesort and toArray build a new value. minElem and maxElem differ only in the
 * comparisons they hand to one shared search, and printGroupTree starts a recursive walk over the
 * display tree.
 */
#include "pellux-ui-lib/common/util.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <regex>

#include "pellux-ui-lib/common/animationdata.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/display/stage.h"
#include "platform/files/files.h"
#include "platform/headless/headless_device.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "imagedata_kestrune.h"
#include "kestrune.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/utils/random.h"
#include "qvlib/utils/util.h"

namespace pellux::common::util {

namespace {

constexpr double degrees = 180 / std::numbers::pi;

// The nearest whole number, halves going up.
double rnd(double v) { return std::floor(v + 0.5); }

// The cast drops the decimals that std::to_string would print for a double; callers pass values
// already rounded by rnd.
std::string wholeText(double v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

std::size_t getTableLength(const Value& t) { return t.is_object() || t.is_array() ? t.size() : 0; }

Point convertPercentToPixel(double px, double py, const Point& size) { return {px * size.x, py * size.y}; }

double getAngle(const Point& p1, const Point& p2) {
    const double length = getDistance(p1, p2);
    // Equal points have no direction, and the division below would be 0 by 0.
    if (length == 0) return 0;
    const double angle = std::acos((p2.x - p1.x) / length) * degrees;
    // acos only yields 0 to 180, so the sign of the y difference selects the half circle. From (0,
    // 0) to (0, -5) acos gives 90, and the negative y turns it into 270.
    return (p2.y - p1.y) < 0 ? 360 - angle : angle;
}

// Angles 350 and 10 differ by 340, which folds to 20. Both must come from the range 0 to 360,
// because only one turn is folded away.
double getAngleDistance(double a, double b) {
    const double d = std::abs(a - b);
    return d > 180 ? 360 - d : d;
}

double getDistance(const Point& p1, const Point& p2) { return distance(p1.x, p1.y, p2.x, p2.y); }

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

bool arrayContains(const Value& list, const Value& v) {
    if (!list.is_array()) return false;
    for (const auto& element : list)
        if (element == v) return true;
    return false;
}

Value chooseRandomOf(const Value& list) {
    if (!list.is_array() || list.empty()) return Value();
    // The upper bound is the last index; an empty list has to be turned away before this, as its
    // bound would be -1.
    return list[static_cast<std::size_t>(qvlib::utils::randomInt(0, static_cast<std::int64_t>(list.size()) - 1))];
}

std::function<void()> generateCollectorCallback(int n, std::function<void()> fn) {
    if (!fn) return [] {};
    // The count lives inside the returned function, hence mutable. Copying that function copies
    // the count too, so calls made on two copies are not added together. With n at 0 or below the
    // count moves away from 0 and fn is not called.
    return [left = n, fn = std::move(fn)]() mutable {
        if (--left == 0) fn();
    };
}

bool matchWithWildCard(const std::optional<std::string>& text, const std::string& pattern) {
    const std::string subject = text.value_or("");
    // Without a final star this is plain equality, so a dot then stands only for itself.
    if (!pattern.ends_with('*')) return subject == pattern;
    // Only the dot has a meaning in the prefix: every other character is matched as itself.
    std::string expression;
    for (const char c : pattern.substr(0, pattern.size() - 1)) {
        if (c == '.') {
            expression += '.';
        } else {
            // Escaping keeps these characters literal, including a star before the last position:
            // "a+b.*" becomes the expression "a\+b." and accepts "a+bXyz" but not "aabX".
            if (std::string("\\^$|()[]{}*+?").find(c) != std::string::npos) expression += '\\';
            expression += c;
        }
    }
    // Only the beginning has to match; whatever follows in the subject is ignored. The pattern "*"
    // leaves just "^", which accepts even an empty text.
    return std::regex_search(subject, std::regex("^" + expression), std::regex_constants::match_continuous);
}

void mapAdd(Value& a, const Value& b) {
    if (!b.is_object()) return;
    // Anything that is not a record is discarded and replaced by an empty one before adding.
    if (!a.is_object()) a = Value::object();
    for (const auto& [key, value] : b.items()) {
        if (!value.is_number()) continue;
        const Value& current = a[key];
        // A missing or non-numeric entry counts as 0, and sums are stored as doubles: {x: 5} plus
        // {x: 3, y: 2} gives {x: 8, y: 2}.
        a[key] = (current.is_number() ? current.get<double>() : 0) + value.get<double>();
    }
}

// This caps from above: with limit 10 an entry of 12 becomes 10 and 7 stays. Entries that are not
// numbers are left as they are.
void mapMax(Value& a, double limit) {
    if (!a.is_object()) return;
    for (auto& [key, value] : a.items())
        if (value.is_number() && value.get<double>() > limit) value = limit;
}

Value filter(const Value& map, const std::function<bool(const Value&)>& pred) {
    if (map.is_array()) {
        Value result = Value::array();
        for (const auto& element : map)
            if (!pred || pred(element)) result.push_back(element);
        return result;
    }
    Value result = Value::object();
    if (!map.is_object()) return result;
    for (const auto& [key, value] : map.items())
        if (!pred || pred(value)) result[key] = value;
    return result;
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : text) {
        if (c != sep) {
            piece += c;
        } else if (!piece.empty()) {
            pieces.push_back(std::move(piece));
            // A moved-from string has unspecified content, so it must be cleared before the next
            // piece is collected.
            piece.clear();
        }
    }
    // The last piece has no separator after it and would be lost without this step: "a,,b," gives
    // "a" and "b".
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

std::optional<std::string> periodToText(double seconds) {
    const double s = seconds + 60;
    const double days = rnd(s / 86400);
    // Days were rounded to the nearest, so this remainder can be negative, and the tests for hours
    // below then leave it out. Twelve hours give 43260 s, which round to 1 day with -12 hours
    // left, and the text is "1 day".
    const double hours = rnd(s / 3600 - days * 24);
    const double minutes = rnd(s / 60 - days * 1440 - hours * 60);
    std::string text;
    if (days > 1) text = wholeText(days) + " " + _T("days");
    else if (days == 1) text = "1 " + _T("day");
    if (days > 0 && hours > 0) text.append(" ").append(_T("and")).append(" ");
    if (hours > 1) text += wholeText(hours) + " " + _T("hours");
    else if (hours == 1) text += "1 " + _T("hour");
    if (!text.empty()) return text;
    // Reached only when days and hours are both 0, so minutes never follow them. 600 s become 660
    // and give "11 minutes"; an input of 0 leaves 1 minute and no text.
    if (minutes > 1) return wholeText(minutes) + " " + _T("minutes");
    return std::nullopt;
}

Value mergeTables(const Value& a, const Value& b) {
    const Value empty = Value::array();
    const Value& first = a.is_array() ? a : empty;
    const Value& second = b.is_array() ? b : empty;
    const bool firstLonger = first.size() >= second.size();
    Value result = qvlib::utils::Util::deepcopy(firstLonger ? first : second);
    // The longer list comes first whichever argument it was, so [1] merged with [2, 3] is [2, 3,
    // 1].
    for (const auto& element : firstLonger ? second : first) result.push_back(element);
    return result;
}

Value bubblesort(const Value& list, const std::string& field) {
    // Records hold no functions here, so the deep copy has nothing to leave out.
    Value sorted = list.is_array() ? qvlib::utils::Util::deepcopy(list) : Value::array();
    const auto key = [&field](const Value& element) {
        const Value* value = element.is_object() && element.contains(field) ? &element[field] : nullptr;
        // A record without a numeric field sorts as 0, ahead of positive keys and behind negative
        // ones.
        return value && value->is_number() ? value->get<double>() : 0.0;
    };
    // Each pass carries the largest remaining key to the end, so the next pass can stop one
    // element earlier.
    for (std::size_t pass = sorted.size(); pass > 1; --pass) {
        bool swapped = false;
        for (std::size_t i = 0; i + 1 < pass; ++i) {
            // The strict comparison leaves equal keys in their order; swapping on equality would
            // also keep the loop from ending early.
            if (key(sorted[i + 1]) < key(sorted[i])) {
                std::swap(sorted[i], sorted[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    return sorted;
}

std::string getSafeImage(const std::string& name, const std::string& fallback) {
    // While the skin is not enabled its index is not asked and the fallback is returned for every
    // name.
    return kestrune::enabled() && imagedata_kestrune::getImageData().contains(name) ? name : fallback;
}

std::string getSafeAnimation(const std::string& path, const std::string& fallback) {
    return hasAnimationData(path) ? path : fallback;
}

std::string getPlatform(bool sim) {
    const auto& system = platform::runtime::Runtime::getInstance().system();
    if (system.platformName == "iPhone OS") return "ios";
    if (system.platformName == "Android") return "android";
    const std::string os = system.model.starts_with("iP") ? "ios" : "android";
    // Only this branch looks at sim; on the two platforms named above the flag has no effect. A
    // model "iPad" gives "ios_sim" with it and "ios" without.
    return sim ? os + "_sim" : os;
}

Value copyArrayReferences(const Value& list) { return list.is_array() ? list : Value::array(); }

Value toArray(const Value& map, const std::function<bool(const Value& a, const Value& b)>& less) {
    Value values = Value::array();
    if (map.is_object() || map.is_array()) {
        for (const Value& value : map) values.push_back(value);
    }
    // less must be a strict ordering, false for equal values, as std::stable_sort requires; equal
    // values keep the order of the source.
    if (less) std::stable_sort(values.begin(), values.end(), less);
    return values;
}

namespace {

// The first entry whose key passes, replaced by each later passing entry that `better` prefers.
std::optional<Value> chooseElem(const Value& t, const KeyOf& key, const std::function<bool(double)>& passes,
                                const std::function<bool(double, double)>& better) {
    if (!(t.is_object() || t.is_array()) || !key) return std::nullopt;
    std::optional<Value> chosen;
    double chosenKey = 0;
    for (const Value& entry : t) {
        const double k = key(entry);
        // chosenKey means nothing until an entry is chosen, so that is tested first. For minElem
        // with threshold 10, keys 4, 12, 15, 12 yield the first 12. A NaN key fails both threshold
        // tests.
        if (!passes(k) || (chosen && !better(k, chosenKey))) continue;
        chosen = entry;
        chosenKey = k;
    }
    return chosen;
}

void printTree(const platform::display::DisplayObject& object, int level) {
    std::string type = "obj";
    if (const auto* widget = dynamic_cast<const widgets::Widget*>(&object)) {
        if (const auto it = widget->layoutData.find("widgetType"); it != widget->layoutData.end() && it->is_string())
            type = it->get<std::string>();
    }
    qvlib::logging::log().msg(std::string(2 * static_cast<std::size_t>(level), ' ') + type);
    if (const auto* group = dynamic_cast<const platform::display::Group*>(&object)) {
        for (const auto& child : group->children()) printTree(*child, level + 1);
    }
}

}  // namespace

std::optional<Value> minElem(const Value& t, const KeyOf& key, double threshold) {
    return chooseElem(t, key, [threshold](double k) { return k >= threshold; }, std::less<double>());
}

std::optional<Value> maxElem(const Value& t, const KeyOf& key, double threshold) {
    return chooseElem(t, key, [threshold](double k) { return k <= threshold; }, std::greater<double>());
}

bool makeScreenshot(const std::string& name) {
    auto& stage = platform::display::Stage::getInstance();
    const auto capture = platform::headless::HeadlessDevice::create(stage.pixelWidth(), stage.pixelHeight());
    const auto file = platform::files::Files::getInstance().pathFor(platform::files::BaseDir::documents, name + ".png");
    if (!capture || !file) {
        qvlib::logging::log().err("makeScreenshot: no capture for", name);
        return false;
    }
    std::error_code error;
    // The error is not examined here; a directory that could not be made shows up as a failed save
    // below.
    std::filesystem::create_directories(file->parent_path(), error);
    auto& drawing = capture->drawing();
    drawing.beginFrame({0, 0, 0, 1});
    stage.render(drawing);
    const bool written = drawing.savePng(file->string());
    // The result is kept until here so that the frame is ended on failure as well as on success.
    drawing.endFrame();
    if (!written) qvlib::logging::log().err("makeScreenshot: could not write", file->string());
    return written;
}

void printGroupTree(const platform::display::DisplayObject& group) { printTree(group, 1); }

}  // namespace pellux::common::util

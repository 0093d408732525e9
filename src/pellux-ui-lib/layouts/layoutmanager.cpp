/*
 * Resolves layout ids to copies of table entries and turns their offsets, anchors and fractional
 * sizes into coordinates. Both getLayout and getDataFor start at lookup, which walks the dotted id
 * and remembers what it finds. getLayout then resolves sizes alone, while getDataFor also places
 * the entry, on the screen or through convertToParent. The table is empty until setLayout merges
 * the default groups, built in the constructor, into the program's table. Callers may alter what
 * they receive, since results are returned by value.
 */
#include "pellux-ui-lib/layouts/layoutmanager.h"

#include <cmath>
#include <cstdlib>

#include "pellux-ui-lib/layouts/default_layouts.h"
#include "platform/display/stage.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace pellux::layouts {

namespace {

using LayoutManagerSlot = platform::Singleton<LayoutManager>;

// Accepts a number, or a text that is a number with optional blanks after it. "0.5 " gives 0.5,
// whereas "50%" and an empty text give no value, which lets resolveSize leave such a size as it
// is.
std::optional<double> readNumber(const Value& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    while (*end == ' ' || *end == '\t' || *end == '\n') ++end;
    // An end still at the start means strtod parsed nothing; a character left over means the text
    // is more than a number.
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    return number;
}

// Merges `source` into `target`: records recursively (creating missing ones), plain values only
// where the target has none.
void mergeMissing(Value& target, const Value& source) {
    for (const auto& [key, value] : source.items()) {
        if (value.is_object()) {
            Value& slot = target[key];
            // Indexing has just created a null slot if the key was missing, so null here means
            // "fill it". A plain value already in the target blocks the whole source record.
            if (!slot.is_object()) {
                if (!slot.is_null()) continue;
                slot = Value::object();
            }
            mergeMissing(slot, value);
        } else if (!target.contains(key)) {
            target[key] = value;
        }
    }
}

// Missing coordinates count as 0, which keeps the placement sums below free of special cases.
double number(const Value& entry, const char* key) { return qvlib::numberField(entry, key).value_or(0.0); }

// Fractions of the reference width and height at which the anchor point lies.
struct AnchorFactors {
    double x;  // 0 left edge, 0.5 centre, 1 right edge
    double y;
};

// Gives no value for an unknown or non-text alignment, and callers then leave out the anchor step.
// "left" and "right" are short forms understood just inside a parent; on the screen they anchor
// nothing.
std::optional<AnchorFactors> anchorOf(const Value& alignment, bool insideParent) {
    if (!alignment.is_string()) return std::nullopt;
    static const std::map<std::string, AnchorFactors> anchors = {
        {"topLeft", {0, 0}},       {"topCenter", {0.5, 0}},    {"topRight", {1, 0}},
        {"centerLeft", {0, 0.5}},  {"center", {0.5, 0.5}},     {"centerRight", {1, 0.5}},
        {"bottomLeft", {0, 1}},    {"bottomCenter", {0.5, 1}}, {"bottomRight", {1, 1}},
    };
    const std::string& name = alignment.get_ref<const std::string&>();
    if (insideParent && name == "left") return AnchorFactors{0, 0.5};
    if (insideParent && name == "right") return AnchorFactors{1, 0.5};
    const auto it = anchors.find(name);
    if (it == anchors.end()) return std::nullopt;
    return it->second;
}

// The contains checks matter: indexing a missing field would add it to the entry as null.
void resolveSizes(Value& entry, double width, double height) {
    if (entry.contains("width")) entry["width"] = resolveSize(entry["width"], width);
    if (entry.contains("height")) entry["height"] = resolveSize(entry["height"], height);
}

}  // namespace

// With a reference of 320, "0.333" gives 106.56, rounded to 107, while ["0.5", -10] gives 150. The
// list form is not rounded, and a plain number is taken as points.
Value resolveSize(const Value& size, double reference) {
    if (size.is_string()) {
        if (const auto fraction = readNumber(size)) return std::floor(reference * *fraction + 0.5);
        return size;
    }
    if (size.is_array() && size.size() == 2) {
        const auto fraction = readNumber(size[0]);
        if (fraction && size[1].is_number()) return reference * *fraction + size[1].get<double>();
    }
    return size;
}

// The new manager has its default groups ready but an empty table, so an id such as
// "numpad.button1" gives null until setLayout has run.
LayoutManager& LayoutManager::getInstance() {
    return LayoutManagerSlot::get([] {
        const auto& stage = platform::display::Stage::getInstance();
        return std::make_unique<LayoutManager>(ScreenMetrics{stage.contentWidth, stage.contentHeight,
                                                             stage.screenOriginX(), stage.screenOriginY(),
                                                             stage.contentScaleX(), stage.contentScaleY()});
    });
}

// The replacement starts with an empty table and cache, so setLayout has to be called on it again.
void LayoutManager::install(const ScreenMetrics& metrics) {
    LayoutManagerSlot::install(std::make_unique<LayoutManager>(metrics));
}

void LayoutManager::resetForTests() { LayoutManagerSlot::reset(); }

// Members are initialised in the order of their declaration, and defaultLayouts reads metrics_,
// screenWidth_ and screenHeight_ through *this. These must stay declared before defaultGroups_.
// The origin counts on both sides: a content width of 320 with originX -20 makes a screen of 360.
LayoutManager::LayoutManager(const ScreenMetrics& metrics)
    : metrics_(metrics),
      screenWidth_(metrics.contentWidth - 2 * metrics.originX),
      screenHeight_(metrics.contentHeight - 2 * metrics.originY),
      defaultGroups_(defaultLayouts(*this)) {}

void LayoutManager::setLayout(Value table) {
    // Anything but a record is replaced by an empty one, so the defaults then form the whole
    // table.
    if (!table.is_object()) table = Value::object();
    mergeMissing(table, defaultGroups_);
    table_ = std::move(table);
}

// Inline entries bypass table and cache. An id that leads nowhere, or through a value that is not
// a record, gives null and is not cached.
Value LayoutManager::lookup(const Value& idOrEntry) const {
    if (idOrEntry.is_object()) return idOrEntry;
    if (!idOrEntry.is_string()) return nullptr;
    const std::string& id = idOrEntry.get_ref<const std::string&>();
    if (const auto cached = cache_.find(id); cached != cache_.end()) return cached->second;

    const Value* node = &table_;
    std::size_t pos = 0;
    while (pos < id.size()) {
        const std::size_t dot = id.find('.', pos);
        const std::size_t end = dot == std::string::npos ? id.size() : dot;
        // Empty segments are skipped, so "a..b" names the same value as "a.b", and an empty id
        // names the whole table.
        if (end > pos) {
            if (!node->is_object()) return nullptr;
            const auto it = node->find(id.substr(pos, end - pos));
            if (it == node->end()) return nullptr;
            node = &*it;
        }
        pos = end + 1;
    }
    cache_.emplace(id, *node);
    return *node;
}

// Leaves x, y and alignment untouched, unlike getDataFor.
Value LayoutManager::getLayout(const Value& idOrEntry, const SizeProvider* provider) const {
    Value copy = lookup(idOrEntry);
    if (!copy.is_object()) return copy;
    const std::string id = idOrEntry.is_string() ? idOrEntry.get<std::string>() : "";
    for (const char* field : {"width", "height"}) {
        const auto it = copy.find(field);
        if (it == copy.end()) continue;
        // A one-element list matches no size form, so it is logged with the layout id and left as
        // it stands.
        if (it->is_array() && it->size() == 1) {
            qvlib::logging::log().err(std::string(field[0] == 'w' ? "Width" : "Height") +
                           " is a single-element table value in layout " + id);
            continue;
        }
        if (!it->is_string() && !it->is_array()) continue;
        const bool isWidth = field[0] == 'w';
        // A provider that reports no size counts as 0, so a fraction of it becomes 0; the screen
        // stands in just when no provider is passed.
        const double reference = provider ? (isWidth ? provider->getWidth() : provider->getHeight()).value_or(0)
                                          : (isWidth ? screenWidth_ : screenHeight_);
        *it = resolveSize(*it, reference);
    }
    return copy;
}

Value LayoutManager::getDataFor(const Value& idOrEntry, const SizeProvider* parent,
                                const SizeProvider* widget) const {
    if (parent) {
        const std::string id = idOrEntry.is_string() ? idOrEntry.get<std::string>() : "";
        return convertToParent(lookup(idOrEntry), *parent, widget, id);
    }
    Value copy = lookup(idOrEntry);
    if (!copy.is_object()) return copy;
    // Screen anchors ignore the widget's own size. On a screen 360 wide with originX -20,
    // "topCenter" with x 0 gives 180 and, after the origin is added, 160: the middle of a
    // 320-point content area.
    if (const auto anchor = anchorOf(copy.value("alignment", Value()), false)) {
        if (copy.contains("x")) copy["x"] = screenWidth_ * anchor->x + number(copy, "x");
        if (copy.contains("y")) copy["y"] = screenHeight_ * anchor->y + number(copy, "y");
    }
    // The origin is added even without a known anchor, so such offsets count from the real
    // screen's top left corner.
    if (copy.contains("x")) copy["x"] = number(copy, "x") + metrics_.originX;
    if (copy.contains("y")) copy["y"] = number(copy, "y") + metrics_.originY;
    resolveSizes(copy, screenWidth_, screenHeight_);
    return copy;
}

// Works in coordinates from the parent's top left corner first, then shifts them to its centre.
// Sizes the parent does not report count as 0.
Value LayoutManager::convertToParent(const Value& entry, const SizeProvider& parent, const SizeProvider* widget,
                                     const std::string& id) const {
    if (!entry.is_object()) return entry;
    Value copy = entry;
    const double parentWidth = parent.getWidth().value_or(0);
    const double parentHeight = parent.getHeight().value_or(0);
    std::optional<double> width;
    std::optional<double> height;
    if (widget) {
        width = widget->getWidth();
        height = widget->getHeight();
    }
    // A missing own size is logged but does not stop placement; it counts as 0, which puts the
    // widget's centre on the edge plus its offset.
    if (copy.contains("alignment") && widget) {
        if (!width) qvlib::logging::log().msg("width option missing in element with layout id", id);
        if (!height) qvlib::logging::log().msg("height option missing in element with layout id", id);
    }
    // Edge anchors pull the widget in by half its own size; centre anchors align centres.
    const auto anchor = anchorOf(copy.value("alignment", Value()), true);
    // For a parent 200 wide, a widget 50 wide and an offset of 10, the left anchor gives 35, the
    // centre 110 and the right 185. Subtracting half the parent afterwards yields -65, 10 and 85.
    // Comparing with 0 and 1 exactly works because the factors are literals from anchorOf.
    const auto place = [](double factor, double offset, double parentSize, double ownSize) {
        if (factor == 0) return offset + ownSize / 2;
        if (factor == 1) return parentSize + offset - ownSize / 2;
        return parentSize / 2 + offset;
    };
    if (copy.contains("x")) {
        double x = number(copy, "x");
        if (anchor) x = place(anchor->x, x, parentWidth, width.value_or(0));
        x -= parentWidth / 2;
        // Applied after anchoring, so repeated items step evenly from the first place: index 2
        // with an offset of 80 adds 160.
        if (copy.contains("iterationOffsetX") && copy.contains("iterationIndex"))
            x += number(copy, "iterationIndex") * number(copy, "iterationOffsetX");
        copy["x"] = x;
    }
    if (copy.contains("y")) {
        double y = number(copy, "y");
        if (anchor) y = place(anchor->y, y, parentHeight, height.value_or(0));
        y -= parentHeight / 2;
        if (copy.contains("iterationOffsetY") && copy.contains("iterationIndex"))
            y += number(copy, "iterationIndex") * number(copy, "iterationOffsetY");
        copy["y"] = y;
    }
    // Fractions refer to the parent here, not to the screen as in getDataFor.
    resolveSizes(copy, parentWidth, parentHeight);
    return copy;
}

}  // namespace pellux::layouts

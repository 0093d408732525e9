// The layout manager: holds the program's layout table, resolves dotted layout ids ("default.center")
// to private copies of their entries, resolves fractional sizes and places entries on the real
// screen or inside a parent by one of nine anchors.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "qvlib/value.h"

namespace pellux::layouts {

// Anything that reports a width and a height: every widget, and every parent given for placement.
// An absent answer means the object reports no size.
class SizeProvider {
public:
    virtual ~SizeProvider() = default;
    virtual std::optional<double> getWidth() const = 0;
    virtual std::optional<double> getHeight() const = 0;
};

// The display geometry the manager is built from: content size, screen origin (negative where
// the device shows more than the design surface) and content scale.
struct ScreenMetrics {
    double contentWidth = 320;
    double contentHeight = 480;
    double originX = 0;
    double originY = 0;
    double contentScaleX = 1;
    double contentScaleY = 1;
};

class LayoutManager {
public:
    // The manager of the process, built from the display's geometry on first use.
    static LayoutManager& getInstance();
    // Replaces the manager of the process by one built for `metrics` (start-up and tests).
    static void install(const ScreenMetrics& metrics);
    static void resetForTests();

    explicit LayoutManager(const ScreenMetrics& metrics);

    // Merges the toolkit's default groups into `table` without replacing anything and makes it
    // the table of every later lookup.
    void setLayout(Value table);

    // A copy of the value an id (or inline entry) names, `width` and `height` resolved against
    // `provider` (the real screen when absent). Null when the id names nothing.
    Value getLayout(const Value& idOrEntry, const SizeProvider* provider = nullptr) const;
    // Without a parent: the copy placed on the real screen. With one: `convertToParent`.
    Value getDataFor(const Value& idOrEntry, const SizeProvider* parent = nullptr,
                     const SizeProvider* widget = nullptr) const;
    // The copy of `entry` placed inside `parent`, relative to the parent's centre.
    Value convertToParent(const Value& entry, const SizeProvider& parent, const SizeProvider* widget,
                          const std::string& id) const;

    double screenWidth() const { return screenWidth_; }
    double screenHeight() const { return screenHeight_; }
    double screenLeft() const { return metrics_.originX; }
    double screenTop() const { return metrics_.originY; }
    double screenRight() const { return metrics_.originX + screenWidth_; }
    double screenBottom() const { return metrics_.originY + screenHeight_; }
    Value screenResolution() const { return {{"width", screenWidth_}, {"height", screenHeight_}}; }
    const ScreenMetrics& metrics() const { return metrics_; }
    const Value& table() const { return table_; }

private:
    // The table's value under `idOrEntry` (an inline entry is itself), or null.
    Value lookup(const Value& idOrEntry) const;

    ScreenMetrics metrics_;
    double screenWidth_;
    double screenHeight_;
    Value defaultGroups_;
    Value table_ = Value::object();
    mutable std::map<std::string, Value> cache_;
};

// Resolves a size field against a reference size: a number stays, a numeric text is a rounded
// fraction, a (fraction, offset) list is fraction × reference + offset; anything else stays.
Value resolveSize(const Value& size, double reference);

}  // namespace pellux::layouts

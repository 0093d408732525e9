/*
 * Turns the editor's element registry into two texts, a definition module and a layout JSON. Both
 * start from the top-level entries and follow the names under children, looking each one up in the
 * registry, so nested elements are written from their own entries. A path of names travels down
 * the recursion to stop cycles. The module export updates the stored definitions on its way,
 * whereas the JSON export works on copies.
 */
#include "ui/screens/debug/editor_export.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>

#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace ui::screens::debug::editor_export {

namespace {

// Name of the function that the module text calls around each txt value.
const std::string kTextLookup = "_T";

using Entry = EditorScreen::Entry;

// Fourteen significant digits drop binary rounding noise: 0.1 + 0.2 comes out as 0.3, and 100 as
// 100 without a decimal point. The longest result, with sign and exponent, fits the buffer.
std::string numberLiteral(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%.14g", number);
    return text;
}

// Declared ahead because records and values call each other.
std::string literal(const Value& value);

// A record on one line: a layout's five fields first, then the others.
std::string recordLiteral(const Value& record) {
    std::string text = "{";
    // A record counts as a layout when it has x, y and alignment. A missing width or height is
    // then written as nil, so the five fields keep their places.
    const bool layout = record.contains("x") && record.contains("y") && record.contains("alignment");
    static const char* const layoutFields[] = {"x", "y", "width", "height", "alignment"};
    if (layout) {
        for (const char* field : layoutFields) {
            text += std::string(" ") + field + " = " + (record.contains(field) ? literal(record[field]) : "nil") + ",";
        }
    }
    for (const auto& [key, value] : record.items()) {
        // Skips the fields the loop above has already written; in a record that is no layout
        // nothing is skipped.
        const bool written = layout && std::find(std::begin(layoutFields), std::end(layoutFields), key) != std::end(layoutFields);
        if (!written) text += " " + key + " = " + literal(value) + ",";
    }
    return text + "}";
}

std::string literal(const Value& value) {
    if (value.is_string()) return quoted(value.get<std::string>());
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return numberLiteral(value.get<double>());
    // A nested object with a type is taken for an element definition and written as an empty table
    // instead of being spelled out.
    if (value.is_object()) return value.contains("type") ? "{}" : recordLiteral(value);
    if (value.is_array()) {
        std::string text = "{";
        // Indexes are shifted to start at 1: ["a", "b"] becomes { [1] = "a", [2] = "b",}.
        for (std::size_t i = 0; i < value.size(); ++i) text += " [" + std::to_string(i + 1) + "] = " + literal(value[i]) + ",";
        return text + "}";
    }
    return "nil";
}

// Loaded elements keep their names, so two entries can share one; the earliest registered wins.
const Entry* firstNamed(const std::vector<Entry>& registry, const std::string& name) {
    for (const Entry& entry : registry) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// The element's place among all display children of its parent, counted from 1.
std::optional<double> displayPosition(const platform::display::Group& view) {
    const auto* parent = view.parent();
    if (!parent) return std::nullopt;
    // Siblings that are not in the registry count too, so the positions of exported elements can
    // have gaps.
    const auto& children = parent->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == &view) return static_cast<double>(i + 1);
    }
    return std::nullopt;
}

// The names from a top-level element down to the one being written. A definition can name
// itself or one of its parents as a child; following that would nest without end, so the child is
// left out with a log line.
using Path = std::vector<std::string>;

// When a name is found the path cannot be empty, so back() is valid and names the element whose
// child is refused.
bool closesCycle(const Path& path, const std::string& child) {
    if (std::find(path.begin(), path.end(), child) == path.end()) return false;
    qvlib::logging::log().warn("editor export: the child", child, "of", path.back(),
                               "is that element or one of its parents; it is left out");
    return true;
}

void writeBlock(std::string& text, const std::vector<Entry>& registry, const Entry& entry, const std::string& indent,
                Path& path) {
    // The registry is const, yet this reference allows writing: the position and place set below
    // stay in the stored definition.
    Value& data = entry.data();
    if (const auto view = entry.view()) {
        if (const auto position = displayPosition(*view)) data["zOrder"] = *position;
        Value& layout = data["layout"];
        // A null layout turns into an object on the first write. A layout of another kind, such as
        // a string, is left alone, as indexing it by name would throw.
        if (layout.is_object() || layout.is_null()) {
            layout["x"] = view->x;
            layout["y"] = view->y;
        }
    }
    // The block's own name stands two spaces left of its fields: an indent of 4 gives 2, and a
    // child's indent of 8 gives 6. The indent must therefore hold at least two characters.
    const std::string outer = indent.substr(0, indent.size() - 2);
    text += outer + entry.name + " = {\n";
    // These three come first in fixed order; the loop below skips them so that none appears twice.
    for (const char* field : {"type", "layout", "zOrder"}) {
        text += indent + field + " = " + literal(qvlib::member(data, field)) + ",\n";
    }
    for (const auto& [key, value] : data.items()) {
        if (key == "type" || key == "layout" || key == "zOrder") continue;
        if (key == "txt") {
            // written as a lookup call so the exported module stays translatable
            text += indent + "txt = " + kTextLookup + "(" + literal(value) + "),\n";
        } else if (key == "children" && value.is_object()) {
            text += indent + "children = {\n";
            // The name is on the path only while its children are written. The same element may
            // thus appear under two different parents, but not below itself.
            path.push_back(entry.name);
            // Only the child's name is used; its content comes from the registry entry of that
            // name. A child without an entry is left out.
            for (const auto& [child, definition] : value.items()) {
                if (closesCycle(path, child)) continue;
                if (const Entry* found = firstNamed(registry, child)) {
                    writeBlock(text, registry, *found, indent + "    ", path);
                }
            }
            path.pop_back();
            text += indent + "},\n";
        } else {
            text += indent + key + " = " + literal(value) + ",\n";
        }
    }
    text += outer + "},\n";
}

Value element(const std::vector<Entry>& registry, const Entry& entry, Path& path);

Value childList(const std::vector<Entry>& registry, const Value& children, Path& path) {
    qvlib::logging::log().msg("children is", children.dump());
    Value list = Value::array();
    for (const auto& [child, definition] : children.items()) {
        if (closesCycle(path, child)) continue;
        if (const Entry* found = firstNamed(registry, child)) list.push_back(element(registry, *found, path));
    }
    return list;
}

Value element(const std::vector<Entry>& registry, const Entry& entry, Path& path) {
    // A copy, so that turning children into a list and adding the id leaves the stored definition
    // unchanged.
    Value copy = entry.data();
    if (const Value& children = qvlib::member(copy, "children"); children.is_object()) {
        path.push_back(entry.name);
        // childList finishes its list before the assignment replaces the object that children
        // refers to.
        copy["children"] = childList(registry, children, path);
        path.pop_back();
    }
    if (const auto view = entry.view(); view && (copy["layout"].is_object() || copy["layout"].is_null())) {
        copy["layout"]["x"] = view->x;
        copy["layout"]["y"] = view->y;
    }
    // The entry's name overrides an id that the definition may already carry.
    copy["id"] = entry.name;
    return copy;
}

}  // namespace

// Quotes, backslashes and line ends are escaped; other bytes, including those of UTF-8 letters,
// pass through. A text of a"b becomes "a\"b".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

std::string moduleText(const std::vector<Entry>& registry) {
    for (const Entry& entry : registry) {
        Value& data = entry.data();
        const Value& id = qvlib::member(data, "id");
        const Value& helpId = qvlib::member(data, "helpId");
        const Value& tutorialId = qvlib::member(data, "tutorialId");
        // With id "a", helpId "b" and tutorialId "b", only tutorialId goes. It is handled before
        // helpId because its test reads helpId through a reference that the second erase would
        // end.
        if (data.contains("tutorialId") && (tutorialId == helpId || tutorialId == id)) data.erase("tutorialId");
        if (data.contains("helpId") && helpId == qvlib::member(data, "id")) data.erase("helpId");
    }
    std::string text = "\nreturn {\n";
    for (const Entry& entry : registry) {
        Path path;
        // Child entries are skipped here because they are written inside their parent's block.
        if (!entry.isChild) writeBlock(text, registry, entry, "    ", path);
    }
    return text + "}\n";
}

// The path starts empty for each top-level element, so a name used under one does not block it
// under the next.
Value loaData(const std::vector<Entry>& registry) {
    Value layout = Value::array();
    for (const Entry& entry : registry) {
        Path path;
        if (!entry.isChild) layout.push_back(element(registry, entry, path));
    }
    return {{"actions", Value::object()}, {"layout", layout}};
}

std::string loaJson(const std::vector<Entry>& registry) { return loaData(registry).dump(2); }

}  // namespace ui::screens::debug::editor_export

// The pieces the editor's layout templates are made of: inline layouts, the artwork kept beside
// the app (a folder "loagfx" two levels above the resources) and placeholder texts that pass
// through `_T`, so that while the view editor runs they show as written.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace ui::editor::template_parts {

Value at(double x, double y, double width = 0, double height = 0);
// A "default_image" of the artwork file.
Value image(const std::string& file, double x, double y, double zOrder);
// A "default_label" showing the placeholder "%DEBUG_ONLY " + text (160 x 20 when the layout
// gives no size).
Value label(const std::string& text, Value layout, double fontSize, double zOrder);
// A backend animation that starts by itself.
Value animation(const std::string& name, double x, double y, double scale, double zOrder);
// The event's header: bold, orange with a dark shadow.
Value header(const std::string& text, double x, double y, double width);
// A countdown label of the booster layouts (100 x 20 unless told).
Value timer(const std::string& text, double x, double y, double width = 100);
// The booster layouts' token with its count beside it, and the rarity row's caption.
Value tokenImage(double y);
Value tokenCount(double y);
Value containsLabel(double y);
// The warning strip of a booster on sale and its text.
Value warningStrip(double y);
Value warning(double y);
Value withColor(Value label, double r, double g, double b);
// A module of one root element holding all others as its children.
Value rooted(const std::string& name, Value root, Value children);

}  // namespace ui::editor::template_parts

// The view editor's two exports of its element registry: a definition module text (each
// top-level element a block, children nested under `children`, texts through `_T`) and the
// JSON of a server-driven layout ({actions, layout}). Both write fields in key order, so the
// same registry always gives the same text; texts are escaped, so every export reads back.
#pragma once

#include <string>
#include <vector>

#include "ui/screens/debug/editor_screen.h"

namespace ui::screens::debug::editor_export {

// Also writes each element's display position among its siblings (`zOrder`) and its place
// (`layout.x`, `layout.y`) into its definition, and drops the id defaults the view factory fills in.
std::string moduleText(const std::vector<EditorScreen::Entry>& registry);
Value loaData(const std::vector<EditorScreen::Entry>& registry);
std::string loaJson(const std::vector<EditorScreen::Entry>& registry);

// A text as a quoted literal of the module text.
std::string quoted(const std::string& text);

}  // namespace ui::screens::debug::editor_export

// What the developer's --input script names on screen: a widget by its tutorial id or its help id
// (as the widget manager knows them, the slider's cards "slider_card_<cid>" among them), and a
// screen or overlay by its module path while it is on top of the screen board and no fade runs.
#pragma once

#include <string>

namespace ui::screens::dev {

// Installs the targets into the engine's input script (start-up does).
void installScriptTargets();

// Whether the screen or overlay at `path` is on top of the board, with no fade running.
bool isOnTop(const std::string& path);

}  // namespace ui::screens::dev

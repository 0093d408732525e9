// The screens and overlays a developer asked for with --open, opened once the home screen shows:
// one after the other, each when the one before it is on top and no fade is running. A path
// ending in "_overlay" or below "ui.screens.overlays." opens as an overlay, a path of the scene
// manager as its scene (with the JSON as the change's `params`), any other as a screen. A path
// nobody registered is logged and skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/app/options.h"

namespace ui::screens::dev {

void openWhenHomeShows(std::vector<platform::app::OpenRequest> requests);

// Whether the module at `path` opens as an overlay.
bool isOverlayPath(const std::string& path);

}  // namespace ui::screens::dev

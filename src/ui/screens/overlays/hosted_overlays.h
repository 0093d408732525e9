// Registers the overlays that host one popup or effect, each under its module path.
#pragma once

namespace ui::screens::overlays {

void registerHostedOverlays();

}  // namespace ui::screens::overlays

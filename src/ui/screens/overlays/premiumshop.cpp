#include "ui/screens/overlays/premiumshop.h"

#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::overlays::premiumshop {

void registerOverlay() { standin::registerOverlayScreen(overlayPath); }

}  // namespace ui::screens::overlays::premiumshop

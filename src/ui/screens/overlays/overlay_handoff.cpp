#include "ui/screens/overlays/overlay_handoff.h"

#include "platform/singleton.h"

namespace ui::screens::overlays {

OverlayHandoff& OverlayHandoff::getInstance() { return platform::Singleton<OverlayHandoff>::get(); }

}  // namespace ui::screens::overlays

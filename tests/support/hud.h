// The HUD's real status and menu bars, as start-up installs them, for tests that fly objects into
// the bars or press their buttons: the skin's image index, layouts, text metrics and component
// types they are built from, then the bar factory. The bars appear at the HUD's next reset.
#pragma once

#include "pellux-ui-lib/common/table_metrics.h"
#include "support/fixture.h"
#include "ui/components/component_types.h"
#include "ui/components/hud/hud_bars.h"
#include "ui/layouts/layouts.h"

namespace support {

inline void installHudBars() {
    installSkinImageIndex();
    ui::layouts::loadLayouts();
    pellux::common::testing::installTableMetrics();
    ui::components::registerComponentTypes();
    ui::components::hud::installHudBars();
}

}  // namespace support

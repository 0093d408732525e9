/*
 * Reuses the shared buy button entries, so a change there applies here too.
 */
#include "ui/layouts/iphone/comp_booster_buy_button.h"
#include "ui/layouts/iphone/component_layouts.h"

namespace ui::layouts::iphone {

Value closedBoosterLayout() { return boosterBuyButton(); }

}  // namespace ui::layouts::iphone

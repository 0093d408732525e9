/*
 * Centres the league list with no offset and a zero size.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::league {

Value leagueListLayout() { return {{"list", box(0, 0, 0, 0, "center")}}; }

}  // namespace ui::layouts::iphone::league

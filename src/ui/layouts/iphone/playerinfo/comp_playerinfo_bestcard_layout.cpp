#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::playerinfo {

// The 72 x 102 card at 1.35 times its size.
Value bestcardLayout() { return {{"cardImage", box(0, 0, 97.2, 137.7, "center")}}; }

}  // namespace ui::layouts::iphone::playerinfo

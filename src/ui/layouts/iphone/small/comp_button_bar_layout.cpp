/*
 * Returns an empty object, so the group exists without entries.
 */
#include "ui/layouts/iphone/small/comp_button_bar_layout.h"

namespace ui::layouts::iphone::small {

Value compButtonBarLayout() { return Value::object(); }

}  // namespace ui::layouts::iphone::small

/*
 * Passes the call on to the iPhone table's installer.
 */
#include "ui/layouts/layouts.h"

#include "ui/layouts/iphone/iphone.h"

namespace ui::layouts {

void loadLayouts() { iphone::installLayoutTable(); }

}  // namespace ui::layouts

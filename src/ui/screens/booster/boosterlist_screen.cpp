#include "ui/screens/booster/boosterlist_screen.h"

#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::booster {

void registerScreen() { standin::registerBaseScreen(screenPath); }

}  // namespace ui::screens::booster

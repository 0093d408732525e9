#include "ui/screens/map2/map2_screen.h"

#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::map2 {

void registerScreen() { standin::registerBaseScreen(screenPath); }

}  // namespace ui::screens::map2

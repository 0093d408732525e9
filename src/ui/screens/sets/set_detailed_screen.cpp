#include "ui/screens/sets/set_detailed_screen.h"

#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::sets::set_detailed_screen {

void registerScreen() { standin::registerBaseScreen(screenPath); }

}  // namespace ui::screens::sets::set_detailed_screen

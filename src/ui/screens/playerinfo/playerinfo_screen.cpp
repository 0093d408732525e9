#include "ui/screens/playerinfo/playerinfo_screen.h"

#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::playerinfo {

void registerScreen() { standin::registerBaseScreen(screenPath); }

}  // namespace ui::screens::playerinfo

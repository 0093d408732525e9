#include "ui/screens/league/league_screen.h"

#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::league {

void registerScreen() { standin::registerBaseScreen(screenPath); }

}  // namespace ui::screens::league

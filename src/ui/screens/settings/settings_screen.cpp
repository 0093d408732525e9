#include "ui/screens/settings/settings_screen.h"

#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::settings {

void registerScreen() { standin::registerBaseScreen(screenPath); }

}  // namespace ui::screens::settings

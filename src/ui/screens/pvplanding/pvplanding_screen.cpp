#include "ui/screens/pvplanding/pvplanding_screen.h"

#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::pvplanding {

void registerScreen() { standin::registerBaseScreen(screenPath); }

}  // namespace ui::screens::pvplanding

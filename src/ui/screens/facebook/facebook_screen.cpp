#include "ui/screens/facebook/facebook_screen.h"

#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::facebook {

void registerScreen() { standin::registerBaseScreen(screenPath); }

}  // namespace ui::screens::facebook

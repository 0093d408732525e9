#include "ui/screens/dev/dev_screens.h"

#include "ui/common/screenregistry.h"
#include "ui/screens/dev/framework_screen.h"
#include "ui/screens/dev/tap_screen.h"
#include "ui/screens/dev/toolkit_screen.h"
#include "ui/screens/dev/widgets_screen.h"

namespace ui::screens::dev {

void registerScreens() {
    common::ScreenRegistry::getInstance().add(
        FrameworkScreen::path, [](const Value&, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            return FrameworkScreen::create();
        });
    common::ScreenRegistry::getInstance().add(
        TapScreen::path, [](const Value&, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            return TapScreen::create();
        });
    common::ScreenRegistry::getInstance().add(
        ToolkitScreen::path, [](const Value&, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            return ToolkitScreen::create();
        });
    common::ScreenRegistry::getInstance().add(
        WidgetsScreen::path, [](const Value&, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            return WidgetsScreen::create();
        });
}

}  // namespace ui::screens::dev

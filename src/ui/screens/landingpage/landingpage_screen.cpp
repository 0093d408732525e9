#include "ui/screens/landingpage/landingpage_screen.h"

#include "ui/common/screenregistry.h"
#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::landingpage {

void registerScreens() {
    common::ScreenRegistry::getInstance().add(screenPath, [](const Value&, const common::ScreenCallbacks&) {
        return std::make_shared<standin::BaseScreen>();
    });
}

}  // namespace ui::screens::landingpage

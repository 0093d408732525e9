#include "ui/screens/landingpage/landingpage_screen.h"

#include "ui/common/screenhelper.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::landingpage {

void registerScreens() {
    common::ScreenRegistry::getInstance().add(screenPath, [](const Value&, const common::ScreenCallbacks&) {
        return common::screenhelper::createNewScreen();
    });
}

}  // namespace ui::screens::landingpage

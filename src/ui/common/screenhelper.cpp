#include "ui/common/screenhelper.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"

namespace ui::common::screenhelper {

ScreenGroup::ScreenGroup() : view_(platform::display::Group::create()) {
    placeAt(*view_, "default.center");
}

std::shared_ptr<ScreenGroup> createNewScreen() {
    auto screen = std::make_shared<ScreenGroup>();
    screen->insert(screen->getView());
    return screen;
}

void placeAt(platform::display::DisplayObject& object, const std::string& layoutId) {
    const Value place = pellux::layouts::LayoutManager::getInstance().getDataFor(layoutId);
    if (place.contains("x") && place["x"].is_number()) object.x = place["x"].get<double>();
    if (place.contains("y") && place["y"].is_number()) object.y = place["y"].get<double>();
}

}  // namespace ui::common::screenhelper

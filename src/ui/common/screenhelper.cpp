#include "ui/common/screenhelper.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"

namespace ui::common::screenhelper {

Screen::Screen() : view_(platform::display::Group::create()) {
    placeAt(*view_, "default.center");
    insert(view_);
}

ScreenPtr createNewScreen() { return std::make_shared<Screen>(); }

void placeAt(platform::display::DisplayObject& object, const std::string& layoutId) {
    const Value place = pellux::layouts::LayoutManager::getInstance().getDataFor(layoutId);
    if (place.contains("x") && place["x"].is_number()) object.x = place["x"].get<double>();
    if (place.contains("y") && place["y"].is_number()) object.y = place["y"].get<double>();
}

}  // namespace ui::common::screenhelper

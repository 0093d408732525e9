// Builds the display group of a new screen: the group, and inside it the screen's view, a
// container placed at the layout position "default.center".
#pragma once

#include <memory>
#include <string>

#include "platform/display/display_object.h"

namespace ui::common::screenhelper {

class ScreenGroup : public platform::display::Group {
public:
    ScreenGroup();
    const platform::display::GroupPtr& getView() const { return view_; }

private:
    platform::display::GroupPtr view_;
};

std::shared_ptr<ScreenGroup> createNewScreen();

// Moves the object to the position of the layout entry `layoutId` on the screen.
void placeAt(platform::display::DisplayObject& object, const std::string& layoutId);

}  // namespace ui::common::screenhelper

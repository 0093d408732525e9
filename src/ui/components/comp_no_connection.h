// The single no-connection banner, hidden at first; `show` and `hide` only switch its
// visibility. Its band, icon and text are filled in by the common components.
#pragma once

#include "platform/display/display_object.h"

namespace ui::components {

class CompNoConnection {
public:
    static CompNoConnection& getInstance();
    static void resetForTests();

    void show() { group_->isVisible = true; }
    void hide() { group_->isVisible = false; }
    bool isVisible() const { return group_->isVisible; }
    void toFront() { group_->toFront(); }
    const platform::display::GroupPtr& getViewObject() const { return group_; }

private:
    CompNoConnection();
    platform::display::GroupPtr group_;
};

}  // namespace ui::components

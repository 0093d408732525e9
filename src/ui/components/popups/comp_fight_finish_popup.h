// An empty popup: a container with the component lifecycle that draws nothing and has no callback.
#pragma once

#include <memory>

#include "platform/display/display_object.h"
#include "qvlib/value.h"

namespace ui::components::popups {

class CompFightFinishPopup {
public:
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
    };
    static std::shared_ptr<CompFightFinishPopup> create(const Create& create);
    void update() {}
    void enter() {}
    void exit() {}
    void destroy() {}

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }

private:
    std::weak_ptr<platform::display::Group> view_;
};

}  // namespace ui::components::popups

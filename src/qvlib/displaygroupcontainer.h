// Gives an object a display group of its own.
#pragma once

#include "platform/display/display_object.h"

namespace qvlib {

class DisplayGroupContainer {
public:
    DisplayGroupContainer() : displaygroup(platform::display::Group::create()) {}
    virtual ~DisplayGroupContainer() = default;
    const platform::display::GroupPtr& getViewObject() const { return displaygroup; }

    platform::display::GroupPtr displaygroup;
};

}  // namespace qvlib

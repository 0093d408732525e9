// A press and release on the first toolkit button found under a view (depth first), for views
// that hold their button somewhere inside.
#pragma once

#include <gtest/gtest.h>

#include "pellux-ui-lib/widgets/button.h"
#include "platform/display/display_object.h"

namespace support {

inline pellux::widgets::ButtonPtr findButton(const platform::display::GroupPtr& group) {
    if (!group) return nullptr;
    if (auto button = std::dynamic_pointer_cast<pellux::widgets::Button>(group)) return button;
    for (const auto& child : group->children()) {
        if (auto button = findButton(std::dynamic_pointer_cast<platform::display::Group>(child))) return button;
    }
    return nullptr;
}

inline void pressButtonIn(const platform::display::GroupPtr& view) {
    const auto button = findButton(view);
    ASSERT_TRUE(button);
    const platform::display::ObjectPtr hit = button->collider ? button->collider : platform::display::ObjectPtr(button);
    for (auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
        platform::display::TouchEvent event;
        event.phase = phase;
        event.target = hit;
        hit->dispatchTouch(event);
    }
}

}  // namespace support

/*
 * Shows the texture memory in use as a label on the stage, refreshed by a repeating timer until a
 * touch ending on the label hides it.
 */
#include "pellux-ui-lib/common/performance.h"

#include <cstdio>

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/widgets/label.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"

namespace pellux::common {

Performance& Performance::getInstance() {
    return platform::Singleton<Performance, platform::SingletonTier::display>::get();
}

std::string Performance::textureText(double bytes) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", bytes / 1024 / 1024);
    return std::string(text).substr(0, 4) + " MB";
}

void Performance::show() {
    if (isShown()) return;
    auto group = platform::display::Group::create();
    const auto label = widgets::createLabel(components::parts::options(
        {{"layout", "hud.mem"}, {"style", "middle"}, {"txt", ""}, {"txtAlign", "center"}}, nullptr));
    // Nothing is on the stage or stored yet, so a failed label leaves the display hidden and
    // `show` can be called again.
    if (!label) return;
    group->insert(label);
    platform::display::Stage::getInstance().root().insert(group);
    group_ = group;
    label_ = label;
    label->addTouchListener([](const platform::display::TouchEvent& event) {
        if (event.phase == platform::display::TouchPhase::ended) getInstance().hide();
        return true;
    });
    // Fills the empty text at once; the timer's first call comes only after a delay.
    refresh();
    lifetime_.repeatWithDelay(refreshMs, 0, *this, &Performance::refresh);
}

void Performance::refresh() {
    const auto shown = label();
    if (!shown) return;
    widgets::WidgetOptions call;
    call.data = {{"txt", textureText(static_cast<double>(platform::runtime::Runtime::getInstance().textureMemoryUsed()))}};
    shown->update(call);
}

// Stops the timer before removing the group. The group is held weakly, so one already gone is
// skipped.
void Performance::hide() {
    lifetime_.cancelAll();
    if (const auto group = group_.lock()) group->removeSelf();
    group_.reset();
    label_.reset();
}

}  // namespace pellux::common

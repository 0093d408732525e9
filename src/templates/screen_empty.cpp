/*
 * Builds a screen, then ties its lifetime and its `destroy` to the screen's own view; `exit`
 * cancels pending work and clears the flag, so `enter` can run again.
 */
#include "templates/screen_empty.h"

#include "util/util.h"

namespace templates {

std::shared_ptr<ScreenEmpty> ScreenEmpty::create(const Value& params) {
    auto screen = std::make_shared<ScreenEmpty>();
    screen->build(params);
    screen->lifetime_.bindTo(*screen);
    util::destroyOnRemoval(*screen, screen);
    return screen;
}

void ScreenEmpty::enter() {
    if (entered_) return;
    entered_ = true;
}

void ScreenEmpty::exit() {
    if (!entered_) return;
    lifetime_.cancelAll();
    entered_ = false;
}

}  // namespace templates

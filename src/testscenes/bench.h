// What the developer's test scenes share: the backdrop they stand on and the button look of the
// two benches.
#pragma once

#include <functional>
#include <string>

#include "pellux-ui-lib/widgets/button.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace testscenes::bench {

inline constexpr const char* backgroundImage = "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg";
inline constexpr double backgroundScale = 1.25;

// A group in the scene's view with its origin at the design centre, where the layouts place
// their entries from (as on the screens of the board).
platform::display::GroupPtr content(const platform::display::GroupPtr& sceneView);

// A container at `layout` in `parent` showing the full-screen background, scaled 1.25 both ways.
pellux::widgets::WidgetPtr backdrop(const platform::display::GroupPtr& parent, const Value& layout);

// A big button at the layout entry, drawn from the big button picture of the sheet at scale 0.9, that sounds
// on press and calls `onPress` on release (pass it through the owner's lifetime).
pellux::widgets::ButtonPtr button(const platform::display::GroupPtr& parent, const Value& layout,
                                  const std::string& text, std::function<void()> onPress);

}  // namespace testscenes::bench

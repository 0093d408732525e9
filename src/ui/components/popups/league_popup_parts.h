// What the two league popups (entering a league, finishing one) are made of alike: bold and
// shadowed labels, the promotion frame with its background and top ornament, the long oval
// button widened by 1.3, and the click catcher that stands behind the popup while it is shown.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/value.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::popups::league_popup {

// `extra` with the bold font.
Value bold(Value extra);
// `extra` with the bold font and a black shadow 1.5 points right and down.
Value shadowed(Value extra);
// A bold label at `layout` that breaks its text into lines inside its box, centred.
pellux::widgets::WidgetPtr textBlock(const platform::display::GroupPtr& view, const std::string& layout, Value extra);
// The background, the top ornament and the promotion frame at the group's entries "background",
// "borderTop" and "border".
void dressFrame(const platform::display::GroupPtr& view, const std::string& group);
// The long oval button at the group's "enterLeagueBtn", showing `text` (none when empty); a
// press calls `press`.
std::shared_ptr<widgets::DefaultButton> enterButton(const platform::display::GroupPtr& view, const std::string& group,
                                                    const std::string& text, std::function<void()> press);
// Makes the catcher swallow the taps beside the popup, behind it.
void holdBehind(const std::shared_ptr<CompClickCatcher>& catcher);
// Stops the catcher: it lets taps pass and no longer hears them.
void release(const std::shared_ptr<CompClickCatcher>& catcher);

}  // namespace ui::components::popups::league_popup

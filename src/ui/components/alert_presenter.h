// The desktop's native alerts: each alert is drawn as a modal over everything on the stage, in
// the window and headless alike (so snapshots show it): a dimmed screen that takes every touch,
// and a panel with the title, the text and the alert's buttons. Alerts open at the same time
// show one after the other, the oldest first.
//
// The player answers with a tap on a button, or with a key: Enter presses the first button (the
// default), Escape or Backspace (the back key) the last one (the cancel; the only one when there
// is one). While an alert shows, no key reaches the game. The buttons carry the tutorial ids
// "alert_button_1", "alert_button_2", ... in their order (registered with the widget manager), so
// input scripts and tests can address them like any other widget.
#pragma once

namespace ui::components {

// Start-up installs the presenter before the lifecycle starts.
void installAlertPresenter();

}  // namespace ui::components

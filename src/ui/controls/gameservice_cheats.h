// The debug build's four cheat buttons of the game-service controls, in a row at
// "ctrlGameCenter.cheatBtn1" to "ctrlGameCenter.cheatBtn4": "S = 0" and "S = 100" set the
// leaderboard score, "A = 0" and "A = 1" unlock the achievement at 0 and 100 percent (without a
// completion banner). The ids come from the product configuration; a button whose id is not
// configured logs a line and sets nothing.
#pragma once

#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace ui::controls::gameservice_cheats {

struct Ids {
    std::string leaderboard;
    std::string achievement;
};

// Adds the buttons to `view` in a debug build (nothing in a release build); their taps go through
// `lifetime`. With `logOutcome` each answer of the game network writes "score = N" or
// "achievement = N".
void addButtons(const pellux::widgets::WidgetPtr& view, const platform::runtime::Lifetime& lifetime, const Ids& ids,
                bool logOutcome);

}  // namespace ui::controls::gameservice_cheats

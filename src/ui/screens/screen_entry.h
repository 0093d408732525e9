// What entering a base screen of the menu bar does: the back key's only handler pops the screen,
// and the HUD shows, unlocked, with the screen's button highlighted.
#pragma once

#include <string>

#include "platform/runtime/lifetime.h"

namespace ui::screens {

// Clears the back key's handlers and pushes one that pops the top screen, held by the screen's
// lifetime.
void popOnBackKey(platform::runtime::Lifetime& lifetime);
// Shows and unlocks the HUD with the button `highlight` highlighted.
void showHudFor(const std::string& highlight);
// Both, with overlays allowed between them.
void enterBaseScreen(platform::runtime::Lifetime& lifetime, const std::string& highlight);

}  // namespace ui::screens

// Plain screens for module paths whose own screens are still to come: empty, and no more. A base
// stand-in behaves as every base screen does in `enter`: the
// back key goes back one screen, overlays may show, and the HUD is shown, unlocked and brought up
// to date. An overlay stand-in closes on a tap or the back key.
#pragma once

#include <string>

#include "ui/common/screenhelper.h"

namespace ui::screens::standin {

class BaseScreen : public common::screenhelper::Screen {
public:
    void enter() override;
};

class OverlayScreen : public common::screenhelper::Screen {
public:
    OverlayScreen();
    void enter() override;
    void exit() override;

private:
    bool pressed_ = false;
};

// Registers the stand-in under the module path with the screen registry.
void registerBaseScreen(const std::string& path);
void registerOverlayScreen(const std::string& path);

}  // namespace ui::screens::standin

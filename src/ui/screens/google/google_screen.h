// The Google screen: the Google control over the whole screen with both HUD bars shown. The
// control's back-key handler pops it. Nothing in the game opens it.
#pragma once

#include <memory>

#include "ui/common/screenhelper.h"
#include "ui/controls/ctrl_google.h"

namespace ui::screens::google {

constexpr const char* screenPath = "ui.screens.google.google_screen";

class GoogleScreen : public common::screenhelper::Screen {
public:
    static std::shared_ptr<GoogleScreen> create();
    void enter() override;
    void refresh() override {}
    void exit() override;

    std::shared_ptr<controls::CtrlGoogle> controller() const { return controller_.lock(); }

private:
    std::weak_ptr<controls::CtrlGoogle> controller_;
};

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::google

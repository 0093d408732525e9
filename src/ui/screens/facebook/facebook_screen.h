// The social-network screen: the social controller over the whole screen with both HUD bars
// shown. The controller's back-key handler pops it; an overlay closing above it ends any wait of
// the controller.
#pragma once

#include <memory>

#include "ui/common/screenhelper.h"
#include "ui/components/facebook/ctrl_facebook.h"

namespace ui::screens::facebook {

constexpr const char* screenPath = "ui.screens.facebook.facebook_screen";

class FacebookScreen : public common::screenhelper::Screen {
public:
    static std::shared_ptr<FacebookScreen> create();
    void enter() override;
    void refresh() override;
    void exit() override;

    std::shared_ptr<components::facebook::CtrlFacebook> controller() const { return controller_.lock(); }

private:
    std::weak_ptr<components::facebook::CtrlFacebook> controller_;
};

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::facebook

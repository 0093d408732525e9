// The loading screen on display from the end of BOOTUP until the first game screen opens: the
// intro card art with the app version over it. While it is shown the back key leaves the app,
// the display does not dim and overlays wait; its music plays the content-update theme.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::serversync {

constexpr const char* screenPath = "ui.screens.serversync.serversync_screen";

class ServersyncScreen final : public common::screenhelper::Screen {
public:
    static constexpr const char* backgroundImage = "assets/gfx/nosheet_backgrounds/introcards/intro_load.jpg";
    static constexpr double backgroundScale = 1.25;

    // The parameters are not used.
    static std::shared_ptr<ServersyncScreen> create(const Value& params = Value());

    void enter() override;
    void exit() override;
    void destroy();

    const pellux::widgets::WidgetPtr& versionLabel() const { return label_; }

private:
    void build();
    pellux::widgets::WidgetPtr label_;
};

// Registers the screen's module path with the screen registry.
void registerScreens();

}  // namespace ui::screens::serversync

// A developer test screen of one piece at a time, by the param `part`: "cloud" (the default) the
// cloud account's dialog with its three buttons, "rings" the shop's loading rings, "arrow" the
// tutorial arrow pointing from a fixed box to one that slides to and fro.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/common/screenhelper.h"
#include "ui/components/popups/comp_cloud_popup.h"
#include "ui/effects/fx_loading_shop.h"
#include "ui/effects/fx_tutorial_arrow.h"

namespace ui::screens::dev {

class OnlinePopupsScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.online_popups_screen";

    static std::shared_ptr<OnlinePopupsScreen> create(const Value& params);

    void enter() override;
    void exit() override;

private:
    void build(const std::string& part);
    void buildArrow();
    void slide(double toX);

    std::shared_ptr<components::popups::CompCloudPopup> cloud_;
    std::shared_ptr<effects::FxLoadingShop> rings_;
    std::shared_ptr<effects::FxTutorialArrow> arrow_;
    platform::display::GroupPtr target_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev

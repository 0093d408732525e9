// The arena's rename overlay: hosts the rename popup, which closes it after its ok button, its
// close button or a tap beside it. While it is shown the back key closes it alone (the popup has
// no back handler of its own), and the screen below stays. When the popup cannot be shown the
// overlay shows nothing and closes once entered.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_name_popup.h"

namespace ui::screens::overlays::changenamev2 {

constexpr const char* overlayPath = "ui.screens.overlays.changenamev2";

class ChangeNameV2Overlay : public common::screenhelper::Screen {
public:
    ChangeNameV2Overlay();
    void enter() override;
    void exit() override;

    std::shared_ptr<components::CompNamePopup> popup() const { return popup_.lock(); }

private:
    void close();

    std::weak_ptr<components::CompNamePopup> popup_;
    bool backHandled_ = false;
    platform::runtime::Lifetime lifetime_;
};

void registerOverlay();

}  // namespace ui::screens::overlays::changenamev2

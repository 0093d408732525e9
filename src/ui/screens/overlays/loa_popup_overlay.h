// The overlay that shows a server-driven layout. Params: the backend's layout message
// {`loaEntry` {`id`, `layout`, `actions`}, `backButtonActionId`}. The back key runs the actions
// of the element `backButtonActionId` names (and acknowledges them), else nothing; the overlay
// closes only through an action of the layout. Without an entry it shows nothing and closes once
// it has entered.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"
#include "ui/components/loa_default_comp.h"

namespace ui::screens::overlays::loa_popup_overlay {

constexpr const char* overlayPath = "ui.screens.overlays.loa_popup_overlay";

class LoaPopupOverlay : public common::screenhelper::Screen {
public:
    explicit LoaPopupOverlay(const Value& params);
    void enter() override;
    void exit() override;

    std::shared_ptr<components::LoaDefaultComp> layout() const { return layout_.lock(); }

private:
    void close();

    Value backButtonActionId_;
    Value layoutId_;
    std::weak_ptr<components::LoaDefaultComp> layout_;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path with the screen registry.
void registerOverlay();

}  // namespace ui::screens::overlays::loa_popup_overlay

#include "ui/screens/overlays/enter_league.h"

#include "ui/controls/ctrl_league_enter.h"
#include "ui/screens/overlays/hosting_overlay.h"

namespace ui::screens::overlays::enter_league {

namespace {

using controls::CtrlLeagueEnter;

class EnterLeagueOverlay : public HostingOverlay {
public:
    EnterLeagueOverlay(const Value& params, const common::ScreenCallbacks&) : HostingOverlay(overlayPath) {
        // Every text is optional; without any params nothing shows.
        if (!params.is_object() || params.empty()) return;
        control_ = CtrlLeagueEnter::create({.parent = getView(), .params = params});
        if (!control_) return;
        setHosting(true);
    }

private:
    // The controller pushes and pops its own back handler.
    void onEnter() override { control_->enter(); }
    void onExit() override { control_->exit(); }

    std::shared_ptr<CtrlLeagueEnter> control_;
};

}  // namespace

void registerOverlay() { registerHostingOverlay<EnterLeagueOverlay>(overlayPath); }

}  // namespace ui::screens::overlays::enter_league

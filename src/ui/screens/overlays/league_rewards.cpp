/*
 * Hosts the league reward controller, which is built in the constructor from the unchanged params.
 * The hosting base decides from `setHosting` whether the hooks run, so both can use the controller
 * without a null check.
 */
#include "ui/screens/overlays/league_rewards.h"

#include "ui/controls/ctrl_league_reward.h"
#include "ui/screens/overlays/hosting_overlay.h"

namespace ui::screens::overlays::league_rewards {

namespace {

using controls::CtrlLeagueReward;

class LeagueRewardsOverlay : public HostingOverlay {
public:
    LeagueRewardsOverlay(const Value& params, const common::ScreenCallbacks&) : HostingOverlay(overlayPath) {
        // Data without rewards still shows the rank and the next league; without any, nothing shows.
        if (!params.is_object() || params.empty()) return;
        control_ = CtrlLeagueReward::create({.parent = getView(), .params = params});
        if (!control_) return;
        setHosting(true);
    }

private:
    void onEnter() override {
        // The back key goes through the base's `close`, so pressing it while the controller is
        // also closing pops one overlay.
        pushBackHandler([this] { close(); });
        control_->enter();
    }
    void onExit() override { control_->exit(); }

    std::shared_ptr<CtrlLeagueReward> control_;
};

}  // namespace

void registerOverlay() { registerHostingOverlay<LeagueRewardsOverlay>(overlayPath); }

}  // namespace ui::screens::overlays::league_rewards

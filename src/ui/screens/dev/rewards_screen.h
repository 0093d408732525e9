// A developer test screen of the fight and quest results: it plays the won/lost banner for a
// victory, a defeat and a draw, then the reveal of each reward type (coins, gems, both potions, a
// booster token, a card, a card sold at once for a full card pool, a card piece), one after
// another and over again, with the step's name at the top.
#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/display/autohd.h"
#include "qvlib/value.h"
#include "ui/common/screenhelper.h"
#include "ui/components/reward_comp.h"
#include "ui/effects/fx_wonlost.h"

namespace ui::screens::dev {

class RewardsScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.rewards_screen";
    // The pause between two steps.
    static constexpr double pauseMs = 400;

    static std::shared_ptr<RewardsScreen> create();
    void enter() override;
    void exit() override;

    // The steps in turn: a banner's result ("victory", …) or a reward record.
    static std::vector<Value> steps();
    std::size_t currentStep() const { return step_; }

private:
    void build();
    void play();
    void next();

    std::size_t step_ = 0;
    std::shared_ptr<qvlib::display::FixedText> title_;
    std::shared_ptr<effects::FxWonLost> banner_;
    std::shared_ptr<components::RewardComp> reveal_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev

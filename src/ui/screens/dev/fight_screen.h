// A developer test screen of the fight view: it plays the scripted intro fight from the resources
// and then a boss fight of the backend. For the boss fight it reports the map's quests up to the
// first one with a boss as fully tapped, asks for that boss's deck and sends the fight with the
// player's first deck; the answer is played as it comes.
#pragma once

#include <memory>
#include <string>

#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_fight_v3.h"

namespace ui::screens::dev {

class FightScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.fight_screen";

    static std::shared_ptr<FightScreen> create();
    void enter() override;
    void exit() override;

    const std::shared_ptr<components::CompFightV3>& fight() const { return fight_; }
    // "intro", "boss", "done" or "failed".
    const std::string& phase() const { return phase_; }

private:
    void build();
    void playIntro();
    void requestBossFight();
    void onBossDeck(const Value& message);
    void onBossResult(const Value& message);
    void showFight(const components::CompFightV3::Params& params);
    void setPhase(const std::string& phase);

    std::shared_ptr<components::CompFightV3> fight_;
    std::string phase_ = "intro";
    Value questId_;
    Value bossDeck_;
    Value bossMessage_;
    components::CompFightV3::DeckCards playerCards_{};
    qvlib::EventListener serverListener_;
};

}  // namespace ui::screens::dev

// A simulated fight played back: on entry the backend simulates a fight between two decks (the
// player's five strongest cards on both sides, player 2's in reverse order) and the fight view on
// "fight.screen" plays its answer over a remote background, with the HUD hidden. Leaving stops
// listening, exits the fight view and shows the HUD again.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "platform/scenes/scene_manager.h"
#include "qvlib/eventlistener.h"
#include "ui/components/comp_fight_v3.h"
#include "ui/screens/test/testscreens/fight_simulation.h"

namespace testscenes {

inline constexpr const char* testPath = "testscenes.test";

class Test : public platform::scenes::Scene {
public:
    static constexpr double player1Health = 1650;
    static constexpr double player2Health = 1250;
    static constexpr const char* background = "/assets/backgrounds/testscene_fight.png?w=1600&h=2560";

    void handle(const platform::scenes::SceneEvent& event) override;

    const std::shared_ptr<ui::components::CompFightV3>& fight() const { return fight_; }
    // Whether the fight has been played to its end.
    bool played() const { return played_; }
    // The background picture on the backend's asset host ("remoteAsset://host/...").
    static std::string backgroundImage();

private:
    void build();
    void enter();
    void exit();
    void onSimulation(const Value& message);

    std::shared_ptr<ui::components::CompFightV3> fight_;
    ui::screens::test::testscreens::SimulatedFight simulated_{.player1Health = player1Health, .player2Health = player2Health};
    bool entered_ = false;
    bool played_ = false;
    qvlib::EventListener serverListener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace testscenes

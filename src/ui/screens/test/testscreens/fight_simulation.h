// A fight the backend simulates for the developer's fight tests: two decks with their health,
// sent as a simulation, then the fight view dressed with the two players and the answer played
// back in it.
#pragma once

#include <functional>

#include "game/fight/visualization.h"
#include "qvlib/eventlistener.h"
#include "ui/components/comp_fight_v3.h"

namespace ui::screens::test::testscreens {

struct SimulatedFight {
    components::CompFightV3::DeckCards player1{};
    components::CompFightV3::DeckCards player2{};
    double player1Health = 0;
    double player2Health = 0;

    // Lets the listener hear the answer ("fightSimulationReceived") and sends the decks.
    void request(qvlib::EventListener& listener) const;
    // The players' names and pictures, the decks and the health, for the answer.
    void dress(components::CompFightV3& fight) const;
};

// Plays the answer's playback in the fight view, with its skip button; `done` at the end.
void playSimulation(components::CompFightV3& fight, const game::fight::Playback& playback, std::function<void()> done);

}  // namespace ui::screens::test::testscreens

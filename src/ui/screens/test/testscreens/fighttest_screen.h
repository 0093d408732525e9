// The fight test: the backend simulates a fight between two fixed decks and the fight view plays
// it. The cards are made anew as local cards of the named templates on every entry; a name the
// game data lacks leaves its slot empty. Player 1 fights with deck B; player 2 with deck A in
// reverse order, so that the view shows deck A in its listed order on player 2's side.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_fight_v3.h"
#include "ui/screens/test/testscreens/fight_simulation.h"

namespace ui::screens::test::testscreens {

constexpr const char* fightTestPath = "ui.screens.test.testscreens.fighttest_screen";

class FightTestScreen : public common::screenhelper::Screen {
public:
    static constexpr double cardLevel = 54;
    static constexpr double playerHealth = 10000;
    // Long names of templates of the local backend's game data.
    static constexpr std::array<const char*, 5> deckA = {"Neutral Champion 4", "Elfen Champion 8",
                                                         "Untote Champion 12", "Elfen Champion 8",
                                                         "Neutral Champion 4"};
    static constexpr std::array<const char*, 5> deckB = {"Neutral Champion 4", "Untote Champion 12",
                                                         "Orks Champion 20", "Untote Champion 12",
                                                         "Orks Champion 20"};

    static std::shared_ptr<FightTestScreen> create();
    void enter() override;
    void exit() override;

    const std::shared_ptr<components::CompFightV3>& fight() const { return fight_; }
    // Whether the simulated fight has played to its end.
    bool played() const { return played_; }

private:
    void build();
    void onSimulation(const Value& message);

    std::shared_ptr<components::CompFightV3> fight_;
    qvlib::EventListener serverListener_;
    SimulatedFight simulated_{.player1Health = playerHealth, .player2Health = playerHealth};
    bool entered_ = false;
    bool played_ = false;
};

// A local card of the template with that long name, raised to the level; nullptr (logged) when
// no template has the name.
game::CardPtr makeTestCard(const std::string& longName, double level);

}  // namespace ui::screens::test::testscreens

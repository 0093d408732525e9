/*
 * Carries a simulated fight from two local decks to the fight view. request() sends the decks and
 * health, dress() puts the same values into the view, and playSimulation() feeds it the answer, so
 * the view shows the cards that were fought with as long as the struct is not changed in between.
 */
#include "ui/screens/test/testscreens/fight_simulation.h"

#include "qvlib/valuefields.h"
#include "server/server.h"

namespace ui::screens::test::testscreens {

namespace {

using components::CompFightV3;
using qvlib::member;

// The deck entries the backend fights with: {card_template_id, level, xp}, null where no card is.
Value deckEntries(const CompFightV3::DeckCards& cards) {
    Value entries = Value::array();
    for (const auto& card : cards) {
        // An empty slot still gets an entry, so later cards keep their position: cards in slots 0
        // and 2 give entry, null, entry.
        entries.push_back(card ? Value{{"card_template_id", member(*card, "card_template_id")},
                                       {"level", member(*card, "level")},
                                       {"xp", member(*card, "xp")}}
                               : Value());
    }
    return entries;
}

}  // namespace

void SimulatedFight::request(qvlib::EventListener& listener) const {
    auto& backend = server::ServerInterface::getInstance();
    // Subscribing comes before sending, so the answer cannot arrive unheard.
    listener.subscribeTo(backend, "fightSimulationReceived");
    backend.simulateFight(deckEntries(player1), player1Health, deckEntries(player2), player2Health);
}

void SimulatedFight::dress(CompFightV3& fight) const {
    fight.update({.player1Name = "Player1", .player1Image = "assets/gfx/hud/rewardcards/card_money01_thumb.png"});
    fight.update({.player2Name = "Player2", .player2Image = "assets/gfx/hud/rewardcards/card_gem01_thumb.png"});
    fight.update(
        {.player1Deck = player1, .player2Deck = player2, .player1Health = player1Health, .player2Health = player2Health});
}

void playSimulation(CompFightV3& fight, const game::fight::Playback& playback, std::function<void()> done) {
    // The view gets the events and the final state before it is entered and played.
    fight.update({.visualizationData = playback.visualization, .finalState = playback.finalState});
    fight.enter();
    fight.enableSkipBtn();
    fight.play(std::move(done));
}

}  // namespace ui::screens::test::testscreens

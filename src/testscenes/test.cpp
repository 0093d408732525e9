/*
 * Builds the fight view when the scene is created, then on entry hides the HUD, fills both decks
 * and asks for a simulation, whose answer comes back through serverListener_ and ends in
 * playSimulation(). The steps are asynchronous and share entered_: exit() clears it, so an answer
 * or a fade that finishes after the scene was left does nothing. enter() has no effect unless
 * build() has made fight_.
 */
#include "testscenes/test.h"

#include "game/cardmanager.h"
#include "game/fight/visualization.h"
#include "game/hudmanager.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "testscenes/bench.h"
#include "ui/components/card_decoration.h"

namespace testscenes {

using platform::scenes::SceneEventName;
using ui::components::CompFightV3;

std::string Test::backgroundImage() {
    std::string host = server::ServerInterface::getInstance().getUrl();
    if (const auto scheme = host.find("://"); scheme != std::string::npos) host.erase(0, scheme + 3);
    if (const auto path = host.find('/'); path != std::string::npos) host.erase(path);
    return server::RemoteAssetManager::getPrefix() + host + background;
}

void Test::handle(const platform::scenes::SceneEvent& event) {
    switch (event.name) {
        case SceneEventName::createScene:
            build();
            break;
        case SceneEventName::enterScene:
            enter();
            break;
        case SceneEventName::exitScene:
            exit();
            break;
        default:
            break;
    }
}

void Test::build() {
    const auto holder = ui::components::card_parts::container(bench::content(view()), "default.center", backgroundImage());
    if (!holder) return;
    fight_ = CompFightV3::create({holder, "fight.screen"});
    serverListener_.setHandler("fightSimulationReceivedHandler", lifetime_.guard([this](qvlib::EventDispatcher&, const Value& message) {
        onSimulation(message);
    }));
    lifetime_.bindTo(*view());
}

void Test::enter() {
    if (entered_ || !fight_) return;
    entered_ = true;
    played_ = false;
    // The fight view takes the whole screen, as on the fight screens.
    game::HudManager::getInstance().hideHud();
    const auto best = game::CardManager::getInstance().getBestFiveCards();
    auto& player1 = simulated_.player1;
    auto& player2 = simulated_.player2;
    // Emptied first, so that a slot without a card does not keep the one of an earlier entry.
    player1 = {};
    player2 = {};
    for (std::size_t slot = 0; slot < best.size() && slot < player1.size(); ++slot) {
        player1[slot] = best[slot];
        // With five slots, card 0 goes to player 2's slot 4 and card 4 to slot 0; with three
        // cards, slots 0 and 1 stay empty.
        player2[player2.size() - 1 - slot] = best[slot];
    }
    simulated_.request(serverListener_);
}

void Test::exit() {
    // An exit without an entry must not show a HUD this scene never hid.
    if (!entered_) return;
    entered_ = false;
    serverListener_.unsubscribeFrom(server::ServerInterface::getInstance(), "fightSimulationReceived");
    if (fight_) fight_->exit();
    game::HudManager::getInstance().showHud();
}

void Test::onSimulation(const Value& message) {
    if (!entered_ || !fight_) return;
    simulated_.dress(*fight_);
    // The playback is captured by value, as the message is only a reference; the state is checked
    // again because the scene may be left during the fade.
    fight_->fadeInHud(lifetime_.guard([this, playback = game::fight::fromMessage(message)] {
        if (!entered_ || !fight_) return;
        ui::screens::test::testscreens::playSimulation(*fight_, playback, lifetime_.guard([this] { played_ = true; }));
    }));
}

}  // namespace testscenes

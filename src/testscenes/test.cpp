#include "testscenes/test.h"

#include "game/cardmanager.h"
#include "game/fight/visualization.h"
#include "game/hudmanager.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "testscenes/bench.h"
#include "ui/components/card_decoration.h"

namespace testscenes {

namespace {

using platform::scenes::SceneEventName;
using qvlib::member;
using ui::components::CompFightV3;

// The deck entries the backend fights with: {card_template_id, level, xp}, null where no card is.
Value deckEntries(const CompFightV3::DeckCards& cards) {
    Value entries = Value::array();
    for (const auto& card : cards) {
        entries.push_back(card ? Value{{"card_template_id", member(*card, "card_template_id")},
                                       {"level", member(*card, "level")},
                                       {"xp", member(*card, "xp")}}
                               : Value());
    }
    return entries;
}

}  // namespace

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
    player1_ = {};
    player2_ = {};
    for (std::size_t slot = 0; slot < best.size() && slot < player1_.size(); ++slot) {
        player1_[slot] = best[slot];
        player2_[player2_.size() - 1 - slot] = best[slot];
    }
    auto& backend = server::ServerInterface::getInstance();
    serverListener_.subscribeTo(backend, "fightSimulationReceived");
    backend.simulateFight(deckEntries(player1_), player1Health, deckEntries(player2_), player2Health);
}

void Test::exit() {
    if (!entered_) return;
    entered_ = false;
    serverListener_.unsubscribeFrom(server::ServerInterface::getInstance(), "fightSimulationReceived");
    if (fight_) fight_->exit();
    game::HudManager::getInstance().showHud();
}

void Test::onSimulation(const Value& message) {
    if (!entered_ || !fight_) return;
    const auto playback = game::fight::fromMessage(message);
    fight_->update({.player1Name = "Player1", .player1Image = "assets/gfx/hud/rewardcards/card_money01_thumb.png"});
    fight_->update({.player2Name = "Player2", .player2Image = "assets/gfx/hud/rewardcards/card_gem01_thumb.png"});
    fight_->update({.player1Deck = player1_,
                    .player2Deck = player2_,
                    .player1Health = player1Health,
                    .player2Health = player2Health});
    fight_->fadeInHud(lifetime_.guard([this, playback] { playBack(playback); }));
}

void Test::playBack(const game::fight::Playback& playback) {
    if (!entered_ || !fight_) return;
    fight_->update({.visualizationData = playback.visualization, .finalState = playback.finalState});
    fight_->enter();
    fight_->enableSkipBtn();
    fight_->play(lifetime_.guard([this] { played_ = true; }));
}

}  // namespace testscenes

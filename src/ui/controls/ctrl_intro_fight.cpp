/*
 * Builds a fight view in its own container, shifts the view's two card rows onto layout places and
 * hands it one update holding decks, health and the scripted playback. All of that happens during
 * creation, so playing only fades in the HUD and starts the prepared fight. Creation returns a
 * control only when the fight view exists; play and enter rely on that and use it without a check.
 */
#include "ui/controls/ctrl_intro_fight.h"

#include "game/cardmanager.h"
#include "game/fight/visualization.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/valuefields.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using components::CompFightV3;

CompFightV3::DeckCards deckCards(const Value& entries) {
    CompFightV3::DeckCards cards{};
    if (!entries.is_array()) return cards;
    // The index is kept: a list of card, null, card fills slots 0 and 2 and leaves slot 1 empty.
    // Entries beyond the deck's size are ignored.
    for (std::size_t i = 0; i < entries.size() && i < cards.size(); ++i)
        if (entries[i].is_object()) cards[i] = game::CardManager::getInstance().createEnemyCard(entries[i]);
    return cards;
}

}  // namespace

std::shared_ptr<CtrlIntroFight> CtrlIntroFight::create(const Options& options) {
    auto data = std::make_shared<pellux::widgets::WidgetOptions>();
    data->parent = options.parent;
    data->data = {{"layout", "default.center"}};
    const auto view = pellux::widgets::Ui::createContainer(data);
    if (!view) return nullptr;
    const auto handle = view->own(std::make_shared<CtrlIntroFight>());
    handle->view_ = view;
    handle->lifetime_.bindTo(*view);
    handle->build(options.script);
    util::destroyOnRemoval(*view, handle);
    return handle->fight_ ? handle : nullptr;
}

void CtrlIntroFight::build(const Value& script) {
    fight_ = CompFightV3::create({getViewObject(), "fight.screen"});
    if (!fight_) return;
    // The fight view's rows: player 2 (the boss) at the top, the player at the bottom.
    placeRow(1, bossDeckLayout);
    placeRow(0, playerDeckLayout);
    // The rows now stand over the health bars: each player's health stays readable in front.
    for (const auto& bar : fight_->board().healthBars)
        if (const auto view = bar ? bar->getViewObject() : nullptr) view->toFront();

    const auto playback = game::fight::fromIntroScript(script);
    CompFightV3::Params params;
    params.player1Deck = deckCards(qvlib::member(script, "player1Deck"));
    params.player2Deck = deckCards(qvlib::member(script, "player2Deck"));
    const Value name = game::UserManager::getInstance().getUserName();
    if (name.is_string()) params.player1Name = name.get<std::string>();
    // A script without a numeric health gives that player 100.
    params.player1Health = qvlib::numberField(script, "player1Health").value_or(100);
    params.player2Health = qvlib::numberField(script, "player2Health").value_or(100);
    params.visualizationData = playback.visualization;
    params.finalState = playback.finalState;
    fight_->update(params);
}

void CtrlIntroFight::placeRow(std::size_t row, const char* layout) {
    const auto fightView = fight_->getViewObject();
    if (!fightView) return;
    auto& slots = fight_->board().slots[row];
    double sum = 0;
    int count = 0;
    for (const auto& slot : slots) {
        if (const auto view = slot.getViewObject()) {
            sum += view->y;
            ++count;
        }
    }
    if (count == 0) return;
    const Value place = pellux::layouts::LayoutManager::getInstance().getDataFor(layout, fightView.get());
    // One shift for the whole row keeps the spacing between slots. With slots at y 100 and 140 the
    // centre is 120; a layout y of 200 gives a shift of 80, so they land at 180 and 220. A layout
    // without y falls back to the centre itself, and nothing moves.
    const double shift = qvlib::numberOr(qvlib::member(place, "y"), sum / count) - sum / count;
    for (const auto& slot : slots)
        if (const auto view = slot.getViewObject()) view->y += shift;
}

void CtrlIntroFight::play(std::function<void()> onDone) {
    fight_->fadeInHud();
    fight_->play(std::move(onDone));
}

void CtrlIntroFight::enter() { fight_->enter(); }

void CtrlIntroFight::exit() {
    lifetime_.cancelAll();
    // The removal hook is set even when the fight view failed, so this can run without one.
    if (fight_) fight_->exit();
}

}  // namespace ui::controls

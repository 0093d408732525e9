// A developer screen of the card effects. It opens with the card reveal, which replays by itself
// (reveal, a short pause, close, again); the buttons along the bottom play the result shine (stopped
// after 2500 ms), the enhance and the evolve sequences and a booster draw of three cards, each
// with cards of the game data's first templates. Taps move the sequences on. Every end is logged
// as "card effects: " followed by the event or callback.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/effects/fx_cardspawn.h"

namespace ui::screens::dev {

class CardEffectsScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.card_effects_screen";
    static constexpr double revealPauseMs = 1500;

    static std::shared_ptr<CardEffectsScreen> create();
    void enter() override;
    void exit() override;

    const std::shared_ptr<effects::FxCardSpawn>& reveal() const { return reveal_; }

private:
    void build();
    void addButton(const std::string& caption, double x, void (CardEffectsScreen::*action)());
    game::CardPtr sampleCard(std::size_t index, int level) const;
    std::shared_ptr<components::CompCardV3> makeCard(const game::CardPtr& record, double x, double y);
    // Removes the effect on show (the reveal only pauses) and keeps the new one's view.
    void replaceEffect(const platform::display::GroupPtr& view);

    void startReveal();
    void stopReveal();
    void revealed();
    void closeReveal();
    void playShine();
    void playEnhance();
    void playEvolve();
    void playBooster();
    void nextBoosterCard(qvlib::EventDispatcher& effect);

    std::shared_ptr<effects::FxCardSpawn> reveal_;
    std::shared_ptr<components::CompCardV3> revealCard_;
    platform::display::GroupPtr stage_;  // where the effects play, below the buttons
    std::weak_ptr<platform::display::Group> effect_;
    std::vector<game::CardPtr> booster_;
    qvlib::EventListener listener_;
    platform::runtime::Lifetime::Id revealStep_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev

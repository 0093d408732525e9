// A developer test screen of the quest effects: an explosion, a glow flash, a lightning bolt, a
// crack over a locked button, the card glows pulsing and flashing, and the quest mini deck over
// the player's deck, which flashes a slot red each cycle and, once per entry, takes a card of the
// collection that fits. Every effect plays again each cycle while the screen is entered.
#pragma once

#include <memory>

#include "platform/display/shapes.h"
#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_minideck.h"
#include "ui/effects/fx_cardglow.h"
#include "ui/effects/fx_crack.h"
#include "ui/effects/fx_explosion.h"
#include "ui/effects/fx_flash.h"
#include "ui/effects/fx_lightning.h"
#include "ui/effects/fx_minideckglow.h"

namespace ui::screens::dev {

class EffectsScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.effects_screen";
    static constexpr double cycleMs = 2000;

    static std::shared_ptr<EffectsScreen> create();

    void enter() override;
    void exit() override;

private:
    void build();
    void play();
    void offerCard();

    std::shared_ptr<effects::FxExplosion> explosion_;
    std::shared_ptr<effects::FxFlash> flash_;
    std::shared_ptr<effects::FxLightning> lightning_;
    std::shared_ptr<effects::FxCrack> crack_;
    std::shared_ptr<platform::display::Rect> lockedButton_;
    std::shared_ptr<effects::FxCardGlow> pulseGlow_;
    std::shared_ptr<effects::FxCardGlow> onceGlow_;
    std::shared_ptr<effects::FxMiniDeckGlow> slotGlow_;
    std::shared_ptr<components::CompMiniDeck> miniDeck_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev

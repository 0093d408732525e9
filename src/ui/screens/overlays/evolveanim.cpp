#include "ui/screens/overlays/evolveanim.h"

#include "game/hudmanager.h"
#include "ui/screens/overlays/animation_overlay.h"
#include "ui/screens/overlays/overlay_handoff.h"

namespace ui::screens::overlays::evolveanim {

namespace {

using effects::FxEvolve2;

class EvolveAnimOverlay : public AnimationOverlay<FxEvolve2> {
public:
    EvolveAnimOverlay(const Value& params, const common::ScreenCallbacks&) : AnimationOverlay(overlayPath) {
        const auto start = OverlayHandoff::getInstance().take<FxEvolve2::StartOptions>(params);
        if (!start || !start->fusionCard1 || !start->fusionCard2 || !start->resultCard) return;
        const auto effect = FxEvolve2::create({.parent = getView()});
        if (!effect) return;
        // The effect takes the cards over; the animation runs from here.
        effect->start(*start);
        host(effect);
    }

private:
    // The fusion locked the HUD when it sent the fusion.
    void afterClose() override { game::HudManager::getInstance().unlockHud(); }
};

}  // namespace

void registerOverlay() { registerHostingOverlay<EvolveAnimOverlay>(overlayPath); }

void push(FxEvolve2::StartOptions options) {
    OverlayHandoff::getInstance().pushWith(overlayPath, std::move(options));
}

}  // namespace ui::screens::overlays::evolveanim

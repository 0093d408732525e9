/*
 * Moves an effect's start options from the caller to the overlay that plays them. `push` leaves
 * them with the handoff and opens the overlay, and the constructor takes them back through its
 * params.
 */
#include "ui/screens/overlays/enhanceanim2.h"

#include "ui/screens/overlays/animation_overlay.h"
#include "ui/screens/overlays/overlay_handoff.h"

namespace ui::screens::overlays::enhanceanim2 {

namespace {

using effects::FxEnhance2;

class EnhanceAnimOverlay : public AnimationOverlay<FxEnhance2> {
public:
    EnhanceAnimOverlay(const Value& params, const common::ScreenCallbacks&) : AnimationOverlay(overlayPath) {
        auto start = OverlayHandoff::getInstance().take<FxEnhance2::StartOptions>(params);
        // Without options or a card to enhance nothing is hosted, and no effect is created.
        if (!start || !start->enhanceCard) return;
        const auto effect = FxEnhance2::create({.parent = getView()});
        if (!effect) return;
        // The animation runs from here, before the overlay is on the board.
        effect->start(std::move(*start));
        host(effect);
    }
};

}  // namespace

void registerOverlay() { registerHostingOverlay<EnhanceAnimOverlay>(overlayPath); }

void push(FxEnhance2::StartOptions options) {
    OverlayHandoff::getInstance().pushWith(overlayPath, std::move(options));
}

}  // namespace ui::screens::overlays::enhanceanim2

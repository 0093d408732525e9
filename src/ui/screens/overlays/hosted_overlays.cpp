/*
 * Gathers the registrations of nine overlay modules in one call, so that each can be opened by its
 * path. Nothing is built here: the factories run when an overlay is opened. A new hosted overlay
 * needs its include and its call added here.
 */
#include "ui/screens/overlays/hosted_overlays.h"

#include "ui/screens/overlays/cardspawn.h"
#include "ui/screens/overlays/drawcardsanim.h"
#include "ui/screens/overlays/enhanceanim2.h"
#include "ui/screens/overlays/enter_league.h"
#include "ui/screens/overlays/evolveanim.h"
#include "ui/screens/overlays/league_rewards.h"
#include "ui/screens/overlays/piecestolen.h"
#include "ui/screens/overlays/unlock_feature_popup_overlay.h"
#include "ui/screens/overlays/warning_popup.h"

namespace ui::screens::overlays {

void registerHostedOverlays() {
    warning_popup::registerOverlay();
    unlock_feature_popup_overlay::registerOverlay();
    piecestolen::registerOverlay();
    enhanceanim2::registerOverlay();
    evolveanim::registerOverlay();
    drawcardsanim::registerOverlay();
    league_rewards::registerOverlay();
    enter_league::registerOverlay();
    cardspawn::registerOverlay();
}

}  // namespace ui::screens::overlays

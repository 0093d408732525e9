/*
 * Hosts one popup that is built in the constructor and closed by its own callback or the back key.
 * The constructor reaches setHosting(true) only once the popup exists. The enter and exit hooks
 * use the popup without a check, so they may run only for an overlay that got that far.
 */
#include "ui/screens/overlays/piecestolen.h"

#include "game/hudmanager.h"
#include "ui/components/comp_cardpiece_stolen_popup.h"
#include "ui/screens/overlays/hosting_overlay.h"
#include "ui/screens/overlays/overlay_params.h"

namespace ui::screens::overlays::piecestolen {

namespace {

using components::CompCardpieceStolenPopup;

class PieceStolenOverlay : public HostingOverlay {
public:
    PieceStolenOverlay(const Value& params, const common::ScreenCallbacks&) : HostingOverlay(overlayPath) {
        // A notification without its card still tells the player what happened.
        if (!params.is_object() || params.empty()) return;
        // The id may be null here and is still handed to the popup.
        const Value& templateId = qvlib::member(params, "card_template_id");
        const Value& layout = qvlib::member(params, "layout");
        popup_ = CompCardpieceStolenPopup::create(
            {.layout = layout.is_null() ? Value("default.center") : layout, .parent = getView()});
        if (!popup_) return;
        // A missing text becomes an empty one, and the lifetime guard ties the callback's bare
        // this to the overlay.
        popup_->setData({.txt = textOf(params, "txt").value_or(""),
                         .card_template_id = templateId,
                         .cb = lifetime().guard([this] { close(); })});
        setHosting(true);
    }

private:
    void onEnter() override {
        popup_->enter();
        // Paired with unlockHud in onExit; a lock without it would outlast the overlay.
        game::HudManager::getInstance().lockHud();
        pushBackHandler([this] { close(); });
    }
    void onExit() override {
        popup_->exit();
        game::HudManager::getInstance().unlockHud();
    }

    std::shared_ptr<CompCardpieceStolenPopup> popup_;
};

}  // namespace

void registerOverlay() { registerHostingOverlay<PieceStolenOverlay>(overlayPath); }

}  // namespace ui::screens::overlays::piecestolen

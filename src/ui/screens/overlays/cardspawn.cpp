/*
 * Reveals a card through a chain of callbacks. The constructor takes the handed-over objects and
 * starts the effect, whose end arms the back key and the tap catcher; a tap then runs the closing
 * effect, and its end closes the overlay and reports the card. Hosting is switched on only when
 * card, view object, catcher and effect all exist.
 */
#include "ui/screens/overlays/cardspawn.h"

#include "qvlib/logging/logger.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/effects/fx_cardspawn.h"
#include "ui/screens/overlays/hosting_overlay.h"
#include "ui/screens/overlays/overlay_handoff.h"

namespace ui::screens::overlays::cardspawn {

namespace {

using components::CompClickCatcher;
using effects::FxCardSpawn;

class CardSpawnOverlay : public HostingOverlay {
public:
    CardSpawnOverlay(const Value& params, const common::ScreenCallbacks&) : HostingOverlay(overlayPath) {
        auto objects = OverlayHandoff::getInstance().take<Objects>(params);
        if (!objects || !objects->card || !objects->card->getViewObject()) {
            qvlib::logging::getLogger("NAVIGATION").warn("No data given for cardspawn animation");
            return;
        }
        objects_ = std::move(*objects);
        // The empty callback keeps the catcher active but idle during the reveal, until revealed()
        // gives it a real one.
        catcher_ = CompClickCatcher::create({.parent = getView()}, {.callback = [] {}, .active = true});
        effect_ = FxCardSpawn::create({.parent = getView()});
        if (!catcher_ || !effect_) return;
        if (objects_.playSoundEffect) objects_.playSoundEffect();
        const auto card = objects_.card->getViewObject();
        // Set before start(), so the effect receives a card that is visible but almost transparent
        // and enlarged.
        card->alpha = 0.01;
        card->xScale = card->yScale = 1.5;
        card->isVisible = true;
        effect_->start(objects_.card, lifetime().guard([this] { revealed(); }));
        setHosting(true);
    }

private:
    void onEnter() override {
        pushNopBackHandler();
        effect_->enter();
        catcher_->enter();
    }
    void onExit() override {
        effect_->exit();
        catcher_->exit();
    }
    void revealed() {
        replaceBackHandler([this] {
            // Copied to a local first, so the call after close() reads no member of an overlay
            // that may be gone.
            const auto cancelCb = objects_.cancelCb;
            close();
            if (cancelCb) cancelCb();
        });
        catcher_->update({.callback = lifetime().guard([this] { handBack(); })});
    }
    void handBack() {
        // Switched off first, so a second tap cannot start the closing effect again.
        catcher_->setActive(false);
        effect_->close(lifetime().guard([this] {
            const auto card = objects_.card;
            const auto cb = objects_.cb;
            close();
            if (cb) cb(card);
        }));
    }

    Objects objects_;
    std::shared_ptr<CompClickCatcher> catcher_;
    std::shared_ptr<FxCardSpawn> effect_;
};

}  // namespace

void registerOverlay() { registerHostingOverlay<CardSpawnOverlay>(overlayPath); }

void push(Objects objects) {
    OverlayHandoff::getInstance().pushWith(overlayPath, std::move(objects));
}

}  // namespace ui::screens::overlays::cardspawn

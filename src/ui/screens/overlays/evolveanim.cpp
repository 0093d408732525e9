#include "ui/screens/overlays/evolveanim.h"

#include "game/hudmanager.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/eventlistener.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/screens/overlays/hosting_overlay.h"
#include "ui/screens/overlays/overlay_handoff.h"

namespace ui::screens::overlays::evolveanim {

namespace {

using effects::FxEvolve2;

class EvolveAnimOverlay : public HostingOverlay {
public:
    EvolveAnimOverlay(const Value&, const common::ScreenCallbacks&) : HostingOverlay(overlayPath) {
        const auto start = OverlayHandoff::getInstance().take<FxEvolve2::StartOptions>(overlayPath);
        if (!start || !start->fusionCard1 || !start->fusionCard2 || !start->resultCard) return;
        effect_ = FxEvolve2::create({.parent = getView()});
        if (!effect_) return;
        // The effect takes the cards over; the animation runs from here.
        effect_->start(*start);
        listener_.setHandler(std::string(FxEvolve2::doneEvent) + "Handler",
                             [this](qvlib::EventDispatcher&, const Value&) { done(); });
        listener_.subscribeTo(*effect_, FxEvolve2::doneEvent);
        setHosting(true);
    }

private:
    void onEnter() override {
        pushNopBackHandler();
        effect_->enter();
    }
    void onExit() override {
        listener_.unsubscribeFrom(*effect_);
        effect_->exit();
    }
    void done() {
        qvlib::audio::AudioEngine::getInstance().playMusic("music_ambient");
        close();
        game::HudManager::getInstance().unlockHud();
    }

    std::shared_ptr<FxEvolve2> effect_;
    qvlib::EventListener listener_;
};

}  // namespace

void registerOverlay() { registerHostingOverlay<EvolveAnimOverlay>(overlayPath); }

void push(FxEvolve2::StartOptions options) {
    OverlayHandoff::getInstance().put(overlayPath, std::move(options));
    common::NavControllerV3::getInstance().pushOverlay(overlayPath);
}

}  // namespace ui::screens::overlays::evolveanim

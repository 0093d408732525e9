#include "ui/screens/overlays/enhanceanim2.h"

#include "qvlib/audio/audioengine.h"
#include "qvlib/eventlistener.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/screens/overlays/hosting_overlay.h"
#include "ui/screens/overlays/overlay_handoff.h"

namespace ui::screens::overlays::enhanceanim2 {

namespace {

using effects::FxEnhance2;

class EnhanceAnimOverlay : public HostingOverlay {
public:
    EnhanceAnimOverlay(const Value&, const common::ScreenCallbacks&) : HostingOverlay(overlayPath) {
        auto start = OverlayHandoff::getInstance().take<FxEnhance2::StartOptions>(overlayPath);
        if (!start || !start->enhanceCard) return;
        effect_ = FxEnhance2::create({.parent = getView()});
        if (!effect_) return;
        // The animation runs from here, before the overlay is on the board.
        effect_->start(std::move(*start));
        listener_.setHandler(std::string(FxEnhance2::doneEvent) + "Handler",
                             [this](qvlib::EventDispatcher&, const Value&) { done(); });
        listener_.subscribeTo(*effect_, FxEnhance2::doneEvent);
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
    }

    std::shared_ptr<FxEnhance2> effect_;
    qvlib::EventListener listener_;
};

}  // namespace

void registerOverlay() { registerHostingOverlay<EnhanceAnimOverlay>(overlayPath); }

void push(FxEnhance2::StartOptions options) {
    OverlayHandoff::getInstance().put(overlayPath, std::move(options));
    common::NavControllerV3::getInstance().pushOverlay(overlayPath);
}

}  // namespace ui::screens::overlays::enhanceanim2

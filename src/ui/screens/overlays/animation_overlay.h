// An overlay that plays one card animation: it hosts the effect, which has already started, blocks
// the back key while it runs, and plays the ambient music and closes when the effect reports its
// end (`Fx::doneEvent`).
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "qvlib/audio/audioengine.h"
#include "qvlib/eventlistener.h"
#include "ui/screens/overlays/hosting_overlay.h"

namespace ui::screens::overlays {

template <class Fx>
class AnimationOverlay : public HostingOverlay {
protected:
    explicit AnimationOverlay(std::string path) : HostingOverlay(std::move(path)) {}

    // Hosts the running effect and listens for its end.
    void host(std::shared_ptr<Fx> effect) {
        effect_ = std::move(effect);
        listener_.setHandler(std::string(Fx::doneEvent) + "Handler",
                             [this](qvlib::EventDispatcher&, const Value&) { done(); });
        listener_.subscribeTo(*effect_, Fx::doneEvent);
        setHosting(true);
    }
    // After the ambient music and the close; nothing by default.
    virtual void afterClose() {}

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
        afterClose();
    }

    std::shared_ptr<Fx> effect_;
    qvlib::EventListener listener_;
};

}  // namespace ui::screens::overlays

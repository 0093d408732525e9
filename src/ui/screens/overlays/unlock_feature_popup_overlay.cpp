/*
 * Wraps the unlocked-feature popup in an overlay. The constructor fills the popup from the record,
 * and both the popup's button and the back key lead to confirm(), the one place that runs the
 * opener's callback and closes.
 */
#include "ui/screens/overlays/unlock_feature_popup_overlay.h"

#include "game/hudmanager.h"
#include "qvlib/audio/audioengine.h"
#include "ui/components/popups/view_unlocked_feature_popup.h"
#include "ui/screens/overlays/hosting_overlay.h"
#include "ui/screens/overlays/overlay_params.h"

namespace ui::screens::overlays::unlock_feature_popup_overlay {

namespace {

using components::popups::ViewUnlockedFeaturePopup;

// Fits the HUD manager to the two-argument callback the popup takes; the third argument is empty
// because nothing has to follow here.
void receiveInHud(const std::string& target, const platform::display::ObjectPtr& object) {
    game::HudManager::getInstance().receiveObject(target, object, [] {});
}

class UnlockFeaturePopupOverlay : public HostingOverlay {
public:
    UnlockFeaturePopupOverlay(const Value& params, const common::ScreenCallbacks& callbacks)
        : HostingOverlay(overlayPath), okCallback_(callbackOf(callbacks, "okCallback")) {
        const Value& record = qvlib::member(params, "featureUnlockedPopup");
        if (!record.is_object()) return;
        popup_ = ViewUnlockedFeaturePopup::create(
            {.parent = getView(), .showCloseXBtn = false, .transparentClickCatcher = true});
        if (!popup_) return;
        popup_->update({.headerTxt = textOf(record, "headerTxt"),
                        .textBody = textOf(record, "textBody"),
                        .warningImageSrc = textOf(record, "warningImageSrc"),
                        .okCallback = lifetime().guard([this] { confirm(); }),
                        .flyToDeck = flagOf(record, "flyToDeck").value_or(false),
                        .receiveObject = receiveInHud});
        // Reached only with a popup made and filled. onEnter() and onExit() use popup_ without a
        // check, so they rely on running only when hosting is on.
        setHosting(true);
    }

private:
    void onEnter() override {
        pushBackHandler([this] { confirm(); });
        qvlib::audio::AudioEngine::getInstance().playEffect("ui_unlock");
        popup_->enter();
    }
    void onExit() override { popup_->exit(); }

    void confirm() {
        // The button and the back key can both fire before the overlay is gone; once closing has
        // been requested, the opener's callback does not run again.
        if (closeRequested()) return;
        if (okCallback_) okCallback_();
        close();
    }

    std::function<void()> okCallback_;
    std::shared_ptr<ViewUnlockedFeaturePopup> popup_;
};

}  // namespace

void registerOverlay() { registerHostingOverlay<UnlockFeaturePopupOverlay>(overlayPath); }

}  // namespace ui::screens::overlays::unlock_feature_popup_overlay

/*
 * Hosts a ready-made promotion popup. The constructor gives it the record and a close callback,
 * and onEnter() adds the back key, so both ways out end in close().
 */
#include "ui/screens/overlays/promotion_popup_overlay.h"

#include "qvlib/valuefields.h"
#include "ui/components/popups/comp_promotion_popup.h"
#include "ui/screens/overlays/hosting_overlay.h"

namespace ui::screens::overlays::promotion_popup_overlay {

namespace {

using components::popups::CompPromotionPopup;

class PromotionPopupOverlay : public HostingOverlay {
public:
    PromotionPopupOverlay(const Value& params, const common::ScreenCallbacks&) : HostingOverlay(overlayPath) {
        const Value& record = qvlib::member(params, "promotionPopup");
        if (!record.is_object()) return;
        // The popup's pointer is not kept, only whether there was one: null leaves hosting off,
        // just as a record that is not an object does.
        setHosting(CompPromotionPopup::create({.parent = getView(),
                                               .record = record,
                                               .closeCallback = lifetime().guard([this] { close(); })}) != nullptr);
    }

private:
    void onEnter() override {
        pushBackHandler([this] { close(); });
    }
};

}  // namespace

void registerOverlay() { registerHostingOverlay<PromotionPopupOverlay>(overlayPath); }

}  // namespace ui::screens::overlays::promotion_popup_overlay

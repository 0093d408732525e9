/*
 * Wraps the warning popup in an overlay: the constructor turns the record and the opener's
 * callbacks into the popup's options, and enter and exit are passed on to it.
 */
#include "ui/screens/overlays/warning_popup.h"

#include "ui/components/popups/view_warning_popup.h"
#include "ui/screens/overlays/hosting_overlay.h"
#include "ui/screens/overlays/overlay_params.h"

namespace ui::screens::overlays::warning_popup {

namespace {

using components::popups::ViewWarningPopup;

class WarningPopupOverlay : public HostingOverlay {
public:
    WarningPopupOverlay(const Value& params, const common::ScreenCallbacks& callbacks) : HostingOverlay(overlayPath) {
        const Value& record = qvlib::member(params, "warningPopup");
        if (!record.is_object()) return;
        // The opener's callbacks go to the popup unchanged, without a close() added here, so
        // closing after a button press is left to them. An absent bigButton stays absent instead
        // of becoming false.
        ViewWarningPopup::Options options{.textBody = textOf(record, "textBody"),
                                          .waningImageSrc = textOf(record, "waningImageSrc"),
                                          .textButton = textOf(record, "textButton"),
                                          .okBtnIcon = textOf(record, "okBtnIcon"),
                                          .bigButton = flagOf(record, "bigButton"),
                                          .okCallback = callbackOf(callbacks, "okCallback"),
                                          .cancelCallback = callbackOf(callbacks, "cancelCallback")};
        popup_ = ViewWarningPopup::create({.parent = getView(), .transparentClickCatcher = true, .options = options});
        // onEnter() and onExit() use popup_ unchecked, so hosting may be on only when it exists.
        setHosting(popup_ != nullptr);
    }

private:
    void onEnter() override {
        popup_->enter();
        pushBackHandler([this] { close(); });
    }
    void onExit() override { popup_->exit(); }

    std::shared_ptr<ViewWarningPopup> popup_;
};

}  // namespace

void registerOverlay() { registerHostingOverlay<WarningPopupOverlay>(overlayPath); }

}  // namespace ui::screens::overlays::warning_popup

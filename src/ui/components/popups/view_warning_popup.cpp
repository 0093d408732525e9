/*
 * Feeds a warning's options to the shared image-and-text popup, through one translation used by
 * both creation and updates. The picture is asked for away from the headline position, so it
 * stands below the text.
 */
#include "ui/components/popups/view_warning_popup.h"

namespace ui::components::popups {

namespace {

// `headerTxt`, `flyToDeck` and `receiveObject` are not set, as a warning has no such options; a
// new option must be added here to have an effect.
ImageTextPopup::Merge asMerge(const ViewWarningPopup::Options& options) {
    return {.textBody = options.textBody,
            .imageSrc = options.waningImageSrc,
            .textButton = options.textButton,
            .okBtnIcon = options.okBtnIcon,
            .bigButton = options.bigButton,
            .okCallback = options.okCallback,
            .cancelCallback = options.cancelCallback};
}

}  // namespace

std::shared_ptr<ViewWarningPopup> ViewWarningPopup::create(const Create& create) {
    return build<ViewWarningPopup>({.layout = create.layout,
                                    .parent = create.parent,
                                    .showCloseXBtn = create.showCloseXBtn,
                                    .transparentClickCatcher = create.transparentClickCatcher},
                                   asMerge(create.options), {.imageBelowHeadline = false});
}

void ViewWarningPopup::update(const Options& options) { mergeAndApply(asMerge(options)); }

}  // namespace ui::components::popups

/*
 * Translates the options of the unlocked-feature notice into the merge record of the shared
 * image-and-text popup, which does the building and updating. Creation and updates use the same
 * translation, so an option takes effect in both only if it is copied there.
 */
#include "ui/components/popups/view_unlocked_feature_popup.h"

namespace ui::components::popups {

namespace {

// The picture changes its name on the way, from `warningImageSrc` to `imageSrc`. Optional fields
// are copied as they are, so an absent one reaches the merge still absent.
ImageTextPopup::Merge asMerge(const ViewUnlockedFeaturePopup::Options& options) {
    return {.headerTxt = options.headerTxt,
            .textBody = options.textBody,
            .imageSrc = options.warningImageSrc,
            .textButton = options.textButton,
            .okBtnIcon = options.okBtnIcon,
            .bigButton = options.bigButton,
            .okCallback = options.okCallback,
            .cancelCallback = options.cancelCallback,
            .flyToDeck = options.flyToDeck,
            .receiveObject = options.receiveObject};
}

}  // namespace

std::shared_ptr<ViewUnlockedFeaturePopup> ViewUnlockedFeaturePopup::create(const Create& create) {
    return build<ViewUnlockedFeaturePopup>({.layout = create.layout,
                                            .parent = create.parent,
                                            .showCloseXBtn = create.showCloseXBtn,
                                            .transparentClickCatcher = create.transparentClickCatcher},
                                           asMerge(create.options), {.imageBelowHeadline = true});
}

void ViewUnlockedFeaturePopup::update(const Options& options) { mergeAndApply(asMerge(options)); }

}  // namespace ui::components::popups

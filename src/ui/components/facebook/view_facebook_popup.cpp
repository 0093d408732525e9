/*
 * Assembles the right container first, hands it to a two-container popup made with default header
 * settings, then applies the caller's fields through the same `update` that later changes use.
 * `update` passes frame fields on to that popup and writes the text and button itself. The popup's
 * view owns the object, which holds only weak handles back, so they form no ownership cycle and
 * the methods check for null.
 */
#include "ui/components/facebook/view_facebook_popup.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/components/facebook/view_facebook_with_reward_text_popup.h"

namespace ui::components::facebook {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

std::shared_ptr<ViewFacebookPopup> ViewFacebookPopup::create(const Create& create) {
    // The container gets no parent here; the popup takes it as its right side below. The button
    // and label are created inside it first.
    auto holder = std::make_shared<WidgetOptions>();
    holder->data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}}};
    const auto right = pellux::widgets::createContainer(holder);
    if (!right) return nullptr;
    WidgetOptions button;
    button.parent = right;
    button.data = {{"layout", "viewFacebookPopup.rightFacebookBtn"}, {"txt", ""}};
    const auto built = factory::uifactory2::createLongOvalButton(button);
    WidgetOptions label;
    label.parent = right;
    label.data = {{"layout", "viewFacebookPopup.textRightLbl"},
                  {"txt", ""},
                  {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                  {"fontSize", 15},
                  {"fitText", true}};
    const auto text = factory::uifactory2::createLabel(label);

    // These are only the defaults: `create.params` is applied at the end and replaces them, so a
    // given header text wins over `headerText`. The close callback is left out because it too
    // arrives with the params.
    const auto frame = components::popups::ViewTwoContainerDefaultPopup::create(
        {.layout = create.layout,
         .parent = create.parent,
         .headerLabelLayout = Value("viewFacebookPopup.headerLabelLayout"),
         .transparentClickCatcher = create.transparentClickCatcher,
         .options = {.backgroundImgSrc = backgroundImage,
                     .headerTxt = _T(headerText),
                     .headerTxtColor = paletteColour("mana"),
                     .headerFontSize = headerFontSize,
                     .closeXBtnCallback = std::nullopt,
                     .rightContainer = right}});
    // Without a view there is nothing to own the object, so creation gives null.
    if (!frame || !frame->getViewObject()) return nullptr;
    const auto made = frame->getViewObject()->own(std::make_shared<ViewFacebookPopup>());
    made->popup_ = frame;
    made->label_ = text;
    made->button_ = built.get<widgets::DefaultButton>();
    // The three handles must be set before this call; `update` skips a part whose handle is empty,
    // and the caller's text or callback would be lost without a sign.
    made->update(create.params);
    return made;
}

void ViewFacebookPopup::update(const Update& params) {
    if (const auto frame = popup()) {
        frame->update({.backgroundImgSrc = params.backgroundImgSrc,
                       .headerTxt = params.headerTxt,
                       .headerTxtColor = params.headerTxtColor,
                       .headerFontSize = params.headerFontSize,
                       .closeXBtnCallback = params.closeXBtnCallback,
                       .clickCatcherCallback = params.clickCatcherCallback,
                       .leftContainer = params.leftContainer,
                       .rightContainer = params.rightContainer});
    }
    // The text is written whenever `textRight` is given, so a caller who wants only a new colour
    // must repeat the text. Colour and size are sent only when present.
    if (const auto text = textRight(); text && params.textRight) {
        WidgetOptions call;
        call.data = {{"txt", params.textRight->txt}};
        if (params.textRight->txtColor) call.data["txtColor"] = *params.textRight->txtColor;
        if (params.textRight->fontSize) call.data["fontSize"] = *params.textRight->fontSize;
        text->update(call);
    }
    if (const auto shown = button(); shown && params.faceBookBtn) {
        WidgetOptions call;
        call.data = {{"txt", params.faceBookBtn->txt}};
        shown->update(call);
        // The callback is copied into the lambda, as `params` may be gone by the time of the
        // press. An empty function leaves the earlier callback in place, though the text is still
        // replaced.
        if (const auto callback = params.faceBookBtn->callback) {
            shown->setCallback([callback](WidgetOptions&) { callback(); });
        }
    }
}

void ViewFacebookPopup::enter() {
    if (const auto frame = popup()) frame->enter();
    update({});
}

void ViewFacebookPopup::exit() {
    // The button's callback is not touched here, so `enter` has no need to set it again.
    if (const auto frame = popup()) frame->exit();
}

WidgetPtr ViewFacebookPopup::getViewObject() const {
    const auto frame = popup();
    return frame ? frame->getViewObject() : nullptr;
}

}  // namespace ui::components::facebook

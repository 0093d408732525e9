#include "ui/components/facebook/view_facebook_popup.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/components/facebook/view_facebook_with_reward_text_popup.h"
#include "util/util.h"

namespace ui::components::facebook {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

constexpr double columnX = 75;

Value at(double x, double y) { return {{"x", x}, {"y", y}, {"alignment", "center"}}; }

}  // namespace

std::shared_ptr<ViewFacebookPopup> ViewFacebookPopup::create(const Create& create) {
    auto made = std::make_shared<ViewFacebookPopup>();
    auto holder = std::make_shared<WidgetOptions>();
    holder->data = {{"layout", at(0, 0)}};
    const auto content = pellux::widgets::createContainer(holder);
    if (!content) return nullptr;
    if (create.leftContainer) {
        create.leftContainer->changeParent(content);
        create.leftContainer->x = -columnX;
        create.leftContainer->y = 0;
    }
    WidgetOptions label;
    label.parent = content;
    label.data = {{"layout", "viewFacebookPopup.textRightLbl"}, {"txt", create.textRight}, {"fontSize", 15}, {"fitText", true}};
    if (const auto text = factory::uifactory2::createLabel(label)) text->x += columnX;
    WidgetOptions button;
    button.parent = content;
    button.data = {{"layout", "viewFacebookPopup.rightFacebookBtn"}, {"txt", create.buttonTxt}};
    button.cb = [callback = create.buttonCallback](WidgetOptions&) {
        if (const auto call = callback) call();
    };
    const auto built = factory::uifactory2::createLongOvalButton(button);
    if (const auto view = built.getView()) view->x += columnX;
    made->button_ = built.get<widgets::DefaultButton>();

    popups::CompDynamicDefaultPopup::Options options;
    options.headerTxt = _T(headerText);
    options.headerTxtColor = paletteColour("mana");
    options.headerFontSize = headerFontSize;
    options.headerLabelLayout = "viewFacebookPopup.headerLabelLayout";
    options.backgroundImgSrc = backgroundImage;
    options.content = content;
    options.showCloseXBtn = true;
    options.closeXBtnCallback = create.closeXBtnCallback;
    options.clickCatcherCallback = create.clickCatcherCallback ? create.clickCatcherCallback : [] {};
    return onFrame(std::move(made), create.layout, create.parent, options);
}

}  // namespace ui::components::facebook

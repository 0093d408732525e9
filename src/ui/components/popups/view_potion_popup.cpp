/*
 * Builds the potion dialog by filling two loose containers and handing them to a two-box popup,
 * which moves them into its boxes. The parts are made first and the popup last, so a failed popup
 * leaves nothing attached to the caller's parent by this code. The finished object is owned by the
 * popup's view and refers to its parts weakly; later calls pass through to that popup and do
 * nothing once it is gone.
 */
#include "ui/components/popups/view_potion_popup.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/widgets/container.h"

namespace ui::components::popups {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

// Makes a container without a parent, so only the returned pointer holds it here until the popup
// takes it into a box. The layout is an inline table instead of a named entry.
WidgetPtr holder() {
    auto options = std::make_shared<WidgetOptions>();
    options->data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}}};
    return pellux::widgets::createContainer(options);
}

}  // namespace

std::shared_ptr<ViewPotionPopup> ViewPotionPopup::create(const Create& create) {
    const auto left = holder(), right = holder();
    // Both halves are needed as parents for the widgets below, so the build stops before anything
    // else is made.
    if (!left || !right) return nullptr;

    WidgetOptions image;
    image.parent = left;
    image.data = {{"layout", "viewPotionPopup.potionImg"}, {"img", create.potionImg}};
    const auto potion = factory::uifactory2::createImage(image);
    const auto count = small::ViewTextWithBorder::create(
        {.layout = "viewPotionPopup.potionAmountWithBorder",
         .parent = left,
         .options = {.text = {.txt = create.potionCount, .fontSize = create.countFontSize},
                     .backgroundImg = small::Background(std::string(countFrame))}});

    WidgetOptions label;
    label.parent = right;
    label.data = {{"layout", "viewPotionPopup.textRightLbl"}, {"txt", create.text}, {"fontSize", 15}, {"fitText", true}};
    factory::uifactory2::createLabel(label);
    WidgetOptions press;
    press.parent = right;
    press.data = {{"layout", "viewPotionPopup.okayBtn"}, {"txt", create.buttonTxt}, {"tutorialId", okId}};
    // The callback is copied into the closure, so the button does not depend on the create
    // parameters living on. An empty function is skipped, as calling one would throw. The local
    // copy keeps the function alive while it runs, even if it removes the button.
    press.cb = [callback = create.buttonCallback](WidgetOptions&) {
        if (const auto call = callback) call();
    };
    const auto button = factory::uifactory2::createLongOvalButton(press).get<widgets::DefaultButton>();

    // Background, header font size, button paddings and the two containers are given only here;
    // update() hands over just the header text, its colour and the two callbacks.
    ViewTwoContainerDefaultPopup::Options look{.backgroundImgSrc = std::string(backgroundImage),
                                               .headerTxt = create.options.headerTxt,
                                               .headerTxtColor = create.options.headerTxtColor,
                                               .headerFontSize = headerFontSize,
                                               .closeXBtnCallback = create.options.closeXBtnCallback,
                                               .clickCatcherCallback = create.options.clickCatcherCallback,
                                               .paddingButtons = {.top = -5, .bottom = 10},
                                               .buttonCreateFunction = &factory::uifactory2::createLongOvalButton,
                                               .leftContainer = left,
                                               .rightContainer = right};
    const auto popup = ViewTwoContainerDefaultPopup::create({.layout = create.layout, .parent = create.parent, .options = look});
    if (!popup || !popup->getViewObject()) return nullptr;
    // Ownership goes to the view, so the object lives as long as the widget tree that shows it.
    const auto made = popup->getViewObject()->own(std::make_shared<ViewPotionPopup>());
    made->popup_ = popup;
    made->button_ = button;
    made->count_ = count;
    made->potion_ = potion;
    return made;
}

void ViewPotionPopup::update(const Options& options) {
    // The buttons stay those of the build: an update passes none.
    if (const auto shown = popup())
        shown->update({.headerTxt = options.headerTxt,
                       .headerTxtColor = options.headerTxtColor,
                       .closeXBtnCallback = options.closeXBtnCallback,
                       .clickCatcherCallback = options.clickCatcherCallback});
}

// Null once the inner popup is gone, so callers must check the result.
WidgetPtr ViewPotionPopup::getViewObject() const {
    const auto shown = popup();
    return shown ? shown->getViewObject() : nullptr;
}

void ViewPotionPopup::enter() {
    if (const auto shown = popup()) shown->enter();
}

void ViewPotionPopup::exit() {
    if (const auto shown = popup()) shown->exit();
}

}  // namespace ui::components::popups

/*
 * Builds a one-button text popup from the inside out: a container, a label in it, then a frame
 * around both. The frame's view owns the popup, while the popup keeps weak pointers to frame and
 * label. The header, the text and the button are supplied by setTexts, and setCallback may come
 * before or after it.
 */
#include "ui/controls/league_popup.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "ui/common/nav_controllerv3.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using pellux::widgets::WidgetOptions;

}  // namespace

std::shared_ptr<LeaguePopup> LeaguePopup::create(const Params& params) {
    auto holder = std::make_shared<WidgetOptions>();
    holder->data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}}};
    const auto content = pellux::widgets::createContainer(holder);
    if (!content) return nullptr;
    WidgetOptions text;
    text.parent = content;
    text.data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 250}, {"height", 160}, {"alignment", "center"}}},
                 {"txt", ""},
                 {"fontSize", 16},
                 {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                 {"fitText", true}};
    const auto label = factory::uifactory2::createLabel(text);
    const auto frame = components::popups::CompDynamicDefaultPopup::create(
        {.layout = params.layout,
         .parent = params.parent,
         .options = {.enableHeaderBorder = true,
                     .content = content,
                     .paddingContent = {.top = 10, .bottom = 4},
                     .paddingButtons = {.top = 5, .bottom = 10}}});
    if (!frame || !frame->getViewObject()) return nullptr;
    const auto view = frame->getViewObject();
    // A frame made without a parent would belong to no display tree, so it goes to the stage's
    // root.
    if (!view->parent()) platform::display::Stage::getInstance().root().insert(view);
    const auto popup = view->own(std::make_shared<LeaguePopup>());
    popup->frame_ = frame;
    popup->label_ = label;
    popup->lifetime_.bindTo(*view);
    util::destroyOnRemoval(*view, popup);
    return popup;
}

void LeaguePopup::setTexts(const std::string& header, const std::string& text, const std::string& button) {
    if (const auto shown = label()) {
        WidgetOptions call;
        call.data = {{"txt", text}};
        shown->update(call);
    }
    if (const auto shown = frame()) {
        const auto press = lifetime_.guard([this] {
            // The action is read at the press, so a later setCallback takes effect without new
            // texts. It runs from a local copy, because the action may replace onButton_ or close
            // the popup while it is still running.
            const auto onButton = onButton_;
            if (onButton) onButton();
        });
        shown->update({.headerTxt = header, .buttons = {{button, press}}});
    }
}

void LeaguePopup::enter() {
    if (const auto shown = frame()) shown->enter();
}

void LeaguePopup::exit() {
    if (const auto shown = frame()) shown->exit();
}

void LeaguePopup::closeTopOverlay() {
    // The empty function exists for its capture: holding the view also holds the popup, which the
    // view owns. It has to be queued before popOverlay, which may drop the last other reference to
    // the view.
    util::onNextTick([keep = getViewObject()] {});
    common::NavControllerV3::getInstance().popOverlay();
}

pellux::widgets::WidgetPtr LeaguePopup::getViewObject() const {
    const auto shown = frame();
    return shown ? shown->getViewObject() : nullptr;
}

}  // namespace ui::controls

/*
 * Assembles the rename popup in create() and then runs on the frame's callbacks. The content goes
 * into the frame first, the frame's view takes ownership of the popup, and the buttons and native
 * field follow because they depend on both. Frame and field are held weakly, so the methods check
 * that they still exist. Ok and both ways of dismissing the popup end in close(), which gives
 * control to the overlay's callback.
 */
#include "ui/components/comp_name_popup.h"

#include "game/usermanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "qvlib/loca/localizationmanager.h"
#include "util/playername.h"
#include "util/util.h"

namespace ui::components {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

constexpr double fieldWidth = 200;
constexpr double fieldHeight = 24;

// The native field stays where it is made, in screen coordinates, so it is made once the frame
// has put the content in its place: over the content's centre.
pellux::widgets::InputPtr fieldOver(const WidgetPtr& content) {
    // The centre arrives in content coordinates, while the layout wants an offset from the middle
    // of the stage, hence the half sizes subtracted below: on a stage 320 wide, a centre at x 160
    // gives 0 and one at 200 gives 40.
    const auto centre = content->localToContent({0, 0});
    auto fieldOptions = std::make_shared<WidgetOptions>();
    fieldOptions->parent = content;
    fieldOptions->data = {{"layout", {{"x", centre.x - platform::display::Stage::contentWidth / 2},
                                      {"y", centre.y - platform::display::Stage::contentHeight / 2},
                                      {"width", fieldWidth},
                                      {"height", fieldHeight},
                                      {"alignment", "center"}}}};
    return pellux::widgets::createInput(fieldOptions);
}

// A user name that is not a string counts as empty, both for the prefill and for the comparison in
// onOk().
std::string currentName() {
    const Value name = game::UserManager::getInstance().getUserName();
    return name.is_string() ? name.get<std::string>() : "";
}

}  // namespace

std::shared_ptr<CompNamePopup> CompNamePopup::create(const Options& options) {
    auto holderOptions = std::make_shared<WidgetOptions>();
    holderOptions->data = {{"layout", {{"x", 0}, {"y", 0}, {"width", fieldWidth}, {"height", fieldHeight + 10},
                                       {"alignment", "center"}}}};
    const auto content = pellux::widgets::createContainer(holderOptions);
    if (!content) return nullptr;
    const auto frame = popups::CompDynamicDefaultPopup::create(
        {.layout = options.layout,
         .parent = options.parent,
         .transparentClickCatcher = true,
         .options = {.headerTxt = _T("Change your name"),
                     .content = content,
                     .paddingContent = {.top = 10, .bottom = 6},
                     .paddingButtons = {.top = 5, .bottom = 10},
                     .showCloseXBtn = true}});
    if (!frame || !frame->getViewObject()) return nullptr;
    const auto view = frame->getViewObject();
    const auto popup = view->own(std::make_shared<CompNamePopup>());
    popup->frame_ = frame;
    popup->closeOverlayCallback_ = options.closeOverlayCallback;
    popup->lifetime_.bindTo(*view);
    // The callbacks capture a raw pointer, so the frame holding them does not keep the popup
    // alive; the guard ties them to lifetime_ instead.
    const auto close = popup->lifetime_.guard([raw = popup.get()] { raw->close(); });
    // The buttons come in a second step because their callbacks need the popup, which itself needs
    // the frame's view. This stays ahead of fieldOver(), which reads the content's position just
    // once.
    frame->update({.buttons = {{_T("Ok"), popup->lifetime_.guard([raw = popup.get()] { raw->onOk(); })}},
                   .closeXBtnCallback = close,
                   .clickCatcherCallback = close});
    if (const auto field = fieldOver(content)) {
        WidgetOptions prefill;
        prefill.data = {{"txt", currentName()}};
        field->update(prefill);
        popup->field_ = field;
    }
    util::destroyOnRemoval(*view, popup);
    return popup;
}

WidgetPtr CompNamePopup::getViewObject() const {
    const auto shown = frame();
    return shown ? shown->getViewObject() : nullptr;
}

WidgetPtr CompNamePopup::okButton() const {
    const auto shown = frame();
    const auto bar = shown ? shown->buttonBar() : nullptr;
    const auto buttons = bar ? bar->buttons() : std::vector<WidgetPtr>{};
    return buttons.empty() ? nullptr : buttons.front();
}

void CompNamePopup::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto shown = frame()) shown->enter();
    if (const auto input = field()) input->setFocus(true);
}

// Clearing entered_ first makes a repeated call do nothing, so destroy() may follow an explicit
// exit().
void CompNamePopup::exit() {
    if (!entered_) return;
    entered_ = false;
    if (const auto input = field()) {
        input->setFocus(false);
        input->exit();
    }
    if (const auto shown = frame()) shown->exit();
}

void CompNamePopup::onOk() {
    const auto input = field();
    // The text is cut before it is checked, so the name validated and compared is exactly the one
    // sent. A missing field or text counts as empty, and a rejected or unchanged name still closes
    // the popup.
    const std::string name = util::playername::cut(input ? input->getText().value_or("") : "");
    if (util::isValidName(name) && name != currentName()) game::UserManager::getInstance().changeUserName(name);
    close();
}

// Runs a local copy because the member dies with the popup while the call is still going on. No
// member may be touched afterwards, which is why onOk() calls this last.
void CompNamePopup::close() {
    // The callback removes the overlay, and with it this popup.
    const auto callback = closeOverlayCallback_;
    if (callback) callback();
}

}  // namespace ui::components

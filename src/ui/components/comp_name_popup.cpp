#include "ui/components/comp_name_popup.h"

#include "game/usermanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/loca/localizationmanager.h"
#include "util/playername.h"
#include "util/util.h"

namespace ui::components {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

constexpr double fieldWidth = 200;
constexpr double fieldHeight = 24;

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
    auto fieldOptions = std::make_shared<WidgetOptions>();
    fieldOptions->parent = content;
    fieldOptions->data = {{"layout", {{"x", 0}, {"y", 0}, {"width", fieldWidth}, {"height", fieldHeight},
                                      {"alignment", "center"}}}};
    const auto field = pellux::widgets::createInput(fieldOptions);
    if (field) {
        WidgetOptions prefill;
        prefill.data = {{"txt", currentName()}};
        field->update(prefill);
    }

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
    popup->field_ = field;
    popup->closeOverlayCallback_ = options.closeOverlayCallback;
    popup->lifetime_.bindTo(*view);
    const auto close = popup->lifetime_.guard([raw = popup.get()] { raw->close(); });
    frame->update({.buttons = {{_T("Ok"), popup->lifetime_.guard([raw = popup.get()] { raw->onOk(); })}},
                   .closeXBtnCallback = close,
                   .clickCatcherCallback = close});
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
    const std::string name = util::playername::cut(input ? input->getText().value_or("") : "");
    if (util::isValidName(name) && name != currentName()) game::UserManager::getInstance().changeUserName(name);
    close();
}

void CompNamePopup::close() {
    // The callback removes the overlay, and with it this popup.
    const auto callback = closeOverlayCallback_;
    if (callback) callback();
}

}  // namespace ui::components

/*
 * Shows a dialog with a text field, a live preview and two buttons, and reports the outcome as an
 * event instead of changing the name itself. Building and running are separate: create makes the
 * widgets, enter starts the preview's refresh on each frame and takes over the back button, and
 * exit undoes both. The preview and the Ok event shorten the text with the same function, so the
 * name sent is cut just as the player saw it. Neither button closes the dialog here; that is up to
 * whoever hears the events.
 */
#include "ui/components/comp_name_input.h"

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/runtime/runtime.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/comp_default_popup.h"
#include "util/playername.h"
#include "util/util.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using platform::runtime::Runtime;

using pellux::components::parts::partOptions;

WidgetPtr shadowedLabel(const WidgetPtr& parent, const char* layout, const std::string& text,
                        std::optional<double> fontSize = std::nullopt) {
    auto options = partOptions(parent, {{"layout", layout}, {"style", "defaultCenterBold"}, {"txt", text}});
    if (fontSize) options->data["fontSize"] = *fontSize;
    options->renderer = &pellux::renderer::shadowedlabelrenderer;
    return Ui::createLabel(options);
}

// The two entries are tuned to the point at which a platform puts the field: the Android input
// centres its box there, a native field (on Windows Phone, and the desktop's) puts its top-left
// corner there.
const char* fieldLayout() {
    // Go by the platform, not by the entry's name: Android uses the entry ending in Ios, and all
    // other platforms the one ending in Windows.
    return Runtime::getInstance().system().platformName == "Android" ? "nameInput.inputfieldIos"
                                                                    : "nameInput.inputfieldWindows";
}

}  // namespace

std::shared_ptr<CompNameInput> CompNameInput::create(const Options& options) {
    auto containerOptions = partOptions(
        options.parent,
        {{"layout", options.layout},
         {"color", pellux::common::Styles::getInstance().colors().value("grayTransparent", Value())}});
    containerOptions->renderer = &pellux::renderer::rectrenderer;
    const auto view = Ui::createContainer(containerOptions);
    if (!view) return nullptr;
    // The grey area swallows every touch.
    view->isHitTestable = true;
    view->addTouchListener([](const platform::display::TouchEvent&) { return true; });
    auto input = std::make_shared<CompNameInput>();
    input->view_ = view;
    input->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(input));
    // Needs view_ set and the lifetime bound, because build fetches the view through getViewObject
    // and guards the button callbacks with the lifetime.
    handle->build(options);
    util::destroyOnRemoval(*view, handle);
    return handle;
}

void CompNameInput::build(const Options& options) {
    const auto view = getViewObject();
    WidgetOptions frame;
    frame.parent = view;
    frame.data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}},
                  {"x", options.x},
                  {"y", options.y},
                  {"width", options.width},
                  {"height", options.height}};
    frame.data.update(CompDefaultPopup::frameImages());
    const auto box = pellux::components::create(frame);
    // Without the frame there is no label, field or button. The other methods cope, since they
    // test the label and the field before use.
    if (!box) return;
    shadowedLabel(box, "nameInput.textLabel", _T("Change your name"));
    preview_ = shadowedLabel(box, "nameInput.newNameLabel", _T("Your name will be:"), 10);

    const auto field = Ui::createInput(partOptions(box, {{"layout", fieldLayout()}}));
    if (field) {
        // The old name is filled in first, so the preview and Ok work from it until the player
        // types.
        field->update(*partOptions({}, {{"txt", options.oldName}}));
        field->setFocus(true);
        field_ = field;
    }

    WidgetOptions ok;
    ok.parent = box;
    ok.data = {{"layout", "nameInput.sendButton"},
               {"borderImg", "assets/gfx/hud/commons/hud_bigbutton03_frame.png"},
               {"fillImg", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"},
               {"txt", _T("Ok")}};
    // The guard ties the callback, which captures a bare `this`, to the dialog's lifetime.
    ok.cb = lifetime_.guard([this](WidgetOptions&) { onOk(); });
    okButton_ = widgets::DefaultButton::create(ok);

    WidgetOptions cancel;
    cancel.parent = box;
    cancel.data = {{"layout", "levelUp.cancelBtnBg"},
                   {"eventid", "comp_levelup_cancel_button"},
                   {"borderImg", "assets/gfx/hud/commons/hud_smallbutton_frame.png"},
                   {"fillImg", "assets/gfx/hud/commons/hud_smallbutton_fill.png"},
                   {"activeIcn", "assets/gfx/hud/icons/close_icon.png"},
                   {"beganSound", "ui_button_circular"},
                   {"ret", true}};
    cancel.cb = lifetime_.guard([this](WidgetOptions&) { onCancel(); });
    cancelButton_ = widgets::DefaultButton::create(cancel);
}

void CompNameInput::enter() {
    // Keeps enter and exit paired. A second enter would add another frame listener and another
    // back-button function, while one exit takes off only one of each.
    if (entered_) return;
    entered_ = true;
    auto& runtime = Runtime::getInstance();
    const auto id = runtime.addFrameListener(lifetime_.guard([this] { refreshPreview(); }));
    // The removal is handed to the lifetime under an id, which exit cancels to take the listener
    // off. It captures only the listener's id and so does not depend on this object.
    previewListener_ = lifetime_.hold([id] { Runtime::getInstance().removeFrameListener(id); });
    // The back button pops the overlay directly and does not go through onCancel, so this path
    // sends no cancel event of its own.
    ui::common::BackButtonManager::getInstance().pushCustomFn(
        [] { ui::common::NavControllerV3::getInstance().popOverlay(); });
}

void CompNameInput::exit() {
    if (!entered_) return;
    entered_ = false;
    // The preview stops first, so that no refresh reads the field once it is being shut down.
    lifetime_.cancel(previewListener_);
    if (const auto input = field()) {
        input->setFocus(false);
        input->exit();
    }
    // No function is named here, so this call must stay matched with the one push in enter.
    ui::common::BackButtonManager::getInstance().popFn();
}

std::string CompNameInput::previewText() const {
    const auto label = preview_.lock();
    return CompDefaultPopup::textOf(label);
}

void CompNameInput::refreshPreview() {
    const auto label = preview_.lock();
    if (!label) return;
    const auto input = field();
    // The field is read anew on each frame, so no change event is needed. A missing field or text
    // gives an empty name in the preview.
    const std::string text = input ? input->getText().value_or("") : "";
    WidgetOptions call;
    call.data = {{"txt", _T("Your name will be: #name#", {{"name", util::playername::cut(text)}})}};
    label->update(call);
}

void CompNameInput::onOk() {
    const auto input = field();
    const auto text = input ? input->getText() : std::nullopt;
    // The test sees the full text, before it is cut. The dereference below relies on it refusing
    // an empty optional, which is what a missing field gives. On refusal nothing is sent and the
    // dialog stays open for another try.
    if (!util::isValidName(text)) return;
    emit("playerNameChanged", {{"name", "playerNameChanged"}, {"data", util::playername::cut(*text)}});
}

void CompNameInput::onCancel() { emit("playerNameChangeCancelled", {{"name", "playerNameChangeCancelled"}}); }

}  // namespace ui::components

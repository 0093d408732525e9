/*
 * Shows a text, a picture and a button on a dynamic popup frame and rebuilds them when the text or
 * the picture is updated. Subclasses start at build(), which hands a blank object to assemble();
 * later updates go through mergeAndApply(), where merge() stores the given fields and apply()
 * rebuilds if needed and passes the content and the cancel callback to the frame. The widgets are
 * held by weak pointers, so they are locked at each use and may be gone by then.
 */
#include "ui/components/popups/image_text_popup.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "qvlib/loca/localizationmanager.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::components::popups {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

Value centredBox(double width, double height) {
    return {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"alignment", "center"}};
}

WidgetPtr fittedLabel(const WidgetPtr& parent, const std::string& text, double width, double height, double fontSize) {
    WidgetOptions options;
    options.parent = parent;
    options.data = {{"layout", centredBox(width, height)},
                    {"txt", text},
                    {"fontSize", fontSize},
                    {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                    {"fitText", true}};
    return factory::uifactory2::createLabel(options);
}

// Puts `lower` below `upper` when both exist.
void stackBelow(const WidgetPtr& upper, const WidgetPtr& lower, double gap) {
    if (upper && lower) util::gfxutil::positionDispObjectBelowDisplayObject(upper, lower, gap);
}

}  // namespace

// The members must be filled before mergeAndApply(): without `view_`, buildContent() clears
// `rebuild_` and returns with nothing built, and without `frame_`, apply() stops before the frame
// gets the content. The result is nullptr when the frame or its view cannot be made.
std::shared_ptr<ImageTextPopup> ImageTextPopup::assemble(std::shared_ptr<ImageTextPopup> blank, const Create& create,
                                                         const Merge& first, Stacking stacking) {
    const auto frame = CompDynamicDefaultPopup::create(
        {.layout = create.layout,
         .parent = create.parent,
         .transparentClickCatcher = create.transparentClickCatcher,
         .options = {.header = false,
                     .paddingContent = {.top = 16, .bottom = 8, .left = 16, .right = 16},
                     .enableFullBackground = true,
                     .showCloseXBtn = create.showCloseXBtn}});
    if (!frame || !frame->getViewObject()) return nullptr;
    const auto view = frame->getViewObject();
    // A view that got no parent would hang on nothing, so the stage's root takes it.
    if (!view->parent()) platform::display::Stage::getInstance().root().insert(view);
    const auto popup = view->own(std::move(blank));
    popup->view_ = view;
    popup->frame_ = frame;
    popup->stacking_ = stacking;
    // Set before the first merge, so a `first` without a button text shows "Ok" and one with a
    // text replaces it.
    popup->stored_.textButton = ::_T("Ok");
    popup->lifetime_.bindTo(*view);
    popup->mergeAndApply(first);
    util::destroyOnRemoval(*view, popup);
    return popup;
}

void ImageTextPopup::mergeAndApply(const Merge& update) {
    merge(update);
    apply();
}

// Text and picture raise `rebuild_`; the other fields just wait in `stored_`. After an update with
// `textButton` = "Go" alone the button still reads "Ok"; a later one with a `textBody` builds
// everything anew, and the button then reads "Go".
void ImageTextPopup::merge(const Merge& update) {
    if (update.headerTxt) stored_.headerTxt = update.headerTxt;
    if (update.textBody) {
        stored_.textBody = update.textBody;
        rebuild_ = true;
    }
    if (update.imageSrc) {
        stored_.imageSrc = update.imageSrc;
        rebuild_ = true;
    }
    if (update.textButton) stored_.textButton = *update.textButton;
    if (update.okBtnIcon) stored_.okBtnIcon = *update.okBtnIcon;
    if (update.bigButton) stored_.bigButton = *update.bigButton;
    if (update.okCallback) stored_.okCallback = *update.okCallback;
    if (update.cancelCallback) stored_.cancelCallback = *update.cancelCallback;
    // Assigned without a check, so an update that changes the text alone also switches the flight
    // off and drops the receiver.
    stored_.flyToDeck = update.flyToDeck;
    stored_.receiveObject = update.receiveObject;
}

void ImageTextPopup::apply() {
    if (rebuild_) buildContent();
    const auto shown = frame();
    if (!shown) return;
    const auto cancel = lifetime_.guard([this] { this->cancel(); });
    // The content is passed at each apply because a rebuild puts a new container in place of the
    // one the frame was given before.
    shown->update({.content = content_.lock(), .closeXBtnCallback = cancel, .clickCatcherCallback = cancel});
}

void ImageTextPopup::buildContent() {
    rebuild_ = false;
    util::safeRemoveObject(content_.lock());
    content_.reset();
    const auto view = view_.lock();
    if (!view) return;
    auto holder = std::make_shared<WidgetOptions>();
    holder->parent = view;
    holder->data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}}};
    const auto content = pellux::widgets::createContainer(holder);
    if (!content) return;
    content_ = content;

    WidgetPtr headline, text, image;
    // The headline appears in this stacking alone; with the other one `headerTxt` is stored but
    // not shown.
    if (stacking_.imageBelowHeadline && stored_.headerTxt)
        headline = fittedLabel(content, *stored_.headerTxt, 235, 30, 24);
    if (stored_.textBody) text = fittedLabel(content, *stored_.textBody, 235, 180, 15);
    if (stored_.imageSrc) {
        WidgetOptions picture;
        picture.parent = content;
        picture.data = {{"layout", centredBox(0, 0)}, {"img", *stored_.imageSrc}};
        image = factory::uifactory2::createImage(picture);
    }
    WidgetOptions press;
    press.parent = content;
    press.data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}},
                  {"txt", stored_.textButton},
                  {"tutorialId", buttonId}};
    if (!stored_.okBtnIcon.empty()) press.data["activeIcn"] = stored_.okBtnIcon;
    press.cb = lifetime_.guard([this](WidgetOptions&) { confirm(); });
    const auto made = stored_.bigButton ? factory::uifactory2::createLongOvalButton(press)
                                        : factory::uifactory2::createOvalButton(press);
    const WidgetPtr button = made.getWidget();
    headline_ = headline;
    text_ = text;
    image_ = image;
    button_ = made.get<widgets::DefaultButton>();

    // The parts are placed from top to bottom because each is set against the one above it, which
    // must already be in its final place.
    if (stacking_.imageBelowHeadline) {
        stackBelow(headline, image, 10);
        stackBelow(image, text, 5);
        stackBelow(text, button, 15);
    } else {
        stackBelow(text, image, 15);
        stackBelow(image, button, 15);
    }
}

void ImageTextPopup::confirm() {
    // The flight takes the picture over: it leaves the popup and outlives it.
    if (const auto image = image_.lock(); image && stored_.flyToDeck && stored_.receiveObject)
        stored_.receiveObject("deck", image);
    // Cleared at each press, so element("image") gives null until the next rebuild and a second
    // press does not hand the same picture over again.
    image_.reset();
    // Copied first, because the callback may remove the popup or store another callback while it
    // runs.
    const auto okCallback = stored_.okCallback;
    if (okCallback) okCallback();
}

void ImageTextPopup::cancel() {
    const auto cancelCallback = stored_.cancelCallback;
    if (cancelCallback) cancelCallback();
}

void ImageTextPopup::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto shown = frame()) shown->enter();
    apply();
}

void ImageTextPopup::exit() {
    if (!entered_) return;
    entered_ = false;
    if (const auto shown = frame()) shown->exit();
}

WidgetPtr ImageTextPopup::getViewObject() const { return view_.lock(); }

WidgetPtr ImageTextPopup::element(const std::string& name) const {
    if (name == "headline") return headline_.lock();
    if (name == "text") return text_.lock();
    if (name == "image") return image_.lock();
    if (name == "button") return button_.lock() ? button_.lock()->getViewObject() : nullptr;
    return nullptr;
}

}  // namespace ui::components::popups

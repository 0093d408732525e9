/*
 * Builds a self-sizing frame around a content container that holds two iron boxes, and moves the
 * caller's widgets into those boxes. Creation runs from the inside out: content, boxes, frame,
 * then the popup object, which is handed to the frame's view and keeps weak references to the
 * parts. Both creation and later updates go through apply(), which passes the options to the frame
 * before it fills the boxes. Entering and exiting are guarded by one flag, so repeated calls have
 * no effect.
 */
#include "ui/components/popups/view_two_container_default_popup.h"

#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "ui/components/popups/frame_pieces.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::components::popups {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

// Passed as the border offset of the header plate and of both boxes, so the three share one look.
constexpr double ironInset = 20;

// An iron-framed box on the layout entry, inside `parent` when one is given.
WidgetPtr ironBox(const char* layout, const WidgetPtr& parent) {
    WidgetOptions options;
    options.parent = parent;
    options.data = {{"layout", layout},
                    {"border", ironFrame().border},
                    {"corner", ironFrame().corner},
                    {"background", ironFill},
                    {"borderOffset", ironInset}};
    return factory::uifactory2::createSlicedBorder(options);
}

// Either pointer may be null: an absent widget means the box keeps what it has, and an expired box
// leaves the widget where it is. The position is zeroed after the move because the old coordinates
// belonged to the former parent.
void moveInto(const WidgetPtr& widget, const WidgetPtr& box) {
    if (!widget || !box) return;
    widget->changeParent(box);
    widget->x = 0;
    widget->y = 0;
}

}  // namespace

std::shared_ptr<ViewTwoContainerDefaultPopup> ViewTwoContainerDefaultPopup::create(const Create& create) {
    auto holderOptions = std::make_shared<WidgetOptions>();
    holderOptions->data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}}};
    const auto content = pellux::widgets::createContainer(holderOptions);
    if (!content) return nullptr;
    // The plate has no parent of its own: the frame's header adopts it.
    const auto plate = ironBox("viewTwoContainerDefaultPopup.header", nullptr);
    const auto left = ironBox("viewTwoContainerDefaultPopup.containerLeft", content);
    const auto right = ironBox("viewTwoContainerDefaultPopup.containerRight", content);
    // Called once both boxes are inside, so the centre is taken from the filled content.
    util::gfxutil::setCenterReferencePoint(content);

    // Only what the frame needs for its first build stands here; the caller's header text,
    // callbacks and widgets follow through apply() below. Without a layout from the caller the
    // header label gets a centred box of 220 by 30.
    CompDynamicDefaultPopup::Options look{
        .headerLabelLayout = create.headerLabelLayout.value_or(
            Value{{"x", 0}, {"y", 0}, {"width", 220}, {"height", 30}, {"alignment", "center"}}),
        .headerBorderOffset = 0,
        .content = content,
        .paddingHeader = {.top = 7, .bottom = 3},
        .paddingContent = {.bottom = 12, .left = 10, .right = 10},
        .enableFullBackground = true,
        .borderOffset = 0,
        .showCloseXBtn = true};
    // When the plate could not be made the frame is built without a header background instead of
    // failing. The explicit copy leaves the local pointer intact.
    if (plate) look.headerBackground = small::Background(WidgetPtr(plate));
    const auto frame = CompDynamicDefaultPopup::create({.layout = create.layout,
                                                         .parent = create.parent,
                                                         .transparentClickCatcher = create.transparentClickCatcher,
                                                         .options = look});
    if (!frame || !frame->getViewObject()) return nullptr;
    // The boxes stand off the content's centre (the right one is wider); centred, they keep
    // clear of the frame's rim on both sides, as the frame's Windows Phone rule has it.
    content->x = 0;
    const auto view = frame->getViewObject();
    // A view without a parent, as when the caller gave none, goes to the stage root, so the popup
    // is still displayed.
    if (!view->parent()) platform::display::Stage::getInstance().root().insert(view);
    const auto popup = view->own(std::make_shared<ViewTwoContainerDefaultPopup>());
    popup->frame_ = frame;
    popup->left_ = left;
    popup->right_ = right;
    // Must follow the three assignments above, since apply() finds the frame and the boxes through
    // those weak references and would skip them if they were empty.
    popup->apply(create.options);
    util::destroyOnRemoval(*view, popup);
    return popup;
}

// Frame and boxes are handled separately: even if the frame is gone, a widget is still moved when
// its box is alive. No resize is requested from the frame.
void ViewTwoContainerDefaultPopup::apply(const Options& options) {
    // The frame re-places its parts but keeps the background, border, shield and close X of its
    // first build.
    if (const auto shown = frame()) {
        shown->update({.headerTxt = options.headerTxt,
                       .headerTxtColor = options.headerTxtColor,
                       .headerFontSize = options.headerFontSize,
                       .buttons = options.buttons,
                       .buttonCreateFunction = options.buttonCreateFunction,
                       .paddingButtons = options.paddingButtons,
                       .backgroundImgSrc = options.backgroundImgSrc,
                       .closeXBtnCallback = options.closeXBtnCallback,
                       .clickCatcherCallback = options.clickCatcherCallback,
                       .resize = false});
    }
    // The containers are not stored as options, so an update without them leaves the boxes'
    // contents alone.
    moveInto(options.leftContainer, leftBox());
    moveInto(options.rightContainer, rightBox());
}

WidgetPtr ViewTwoContainerDefaultPopup::getViewObject() const {
    const auto shown = frame();
    return shown ? shown->getViewObject() : nullptr;
}

void ViewTwoContainerDefaultPopup::enter() {
    // A second enter() without an exit() between them stops here, so the frame is entered once per
    // round.
    if (entered_) return;
    entered_ = true;
    if (const auto shown = frame()) shown->enter();
    // Empty options still make the frame place its parts again after entering; with null
    // containers nothing moves between the boxes.
    apply({});
}

void ViewTwoContainerDefaultPopup::exit() {
    // destroy() also lands here, so destroying a popup that was never entered, or was already
    // left, does nothing.
    if (!entered_) return;
    entered_ = false;
    if (const auto shown = frame()) shown->exit();
}

}  // namespace ui::components::popups

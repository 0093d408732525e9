/*
 * Builds one request row from layout names under "viewFacebookRequestListEntry." and fills it from
 * optional fields. `create` makes the container, hands it the ownership of the entry, builds the
 * widgets and then applies the first `update`; the button gets its press callback only in `enter`.
 * Texts are changed in place, while a new picture means a new widget put at the old one's index.
 * The row's parts are held weakly and checked before use, because the view owns them.
 */
#include "ui/components/facebook/view_facebook_request_list_entry.h"

#include <algorithm>

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/components/facebook/iron_frame.h"
#include "ui/components/popups/frame_pieces.h"
#include "util/util.h"
#include "ui/components/shown_text.h"
#include "ui/controls/control_on_view.h"

namespace ui::components::facebook {

namespace {

using pellux::widgets::WidgetOptions;

constexpr const char* rewardPlate = "assets/gfx/hud/popupframe/rewardframe/reward_frame.png";
// Shrinks the button's image on both axes; it is passed as `imgxscale` and `imgyscale`, apart from
// the label's text.
constexpr double acceptImageScale = 0.7;

std::string layoutOf(const char* name) { return std::string("viewFacebookRequestListEntry.") + name; }

// A name the palette lacks gives a null value, not an error.
Value palette(const char* name) { return pellux::common::Styles::getInstance().colors().value(name, Value()); }

WidgetOptions entryAt(const pellux::widgets::WidgetPtr& view, const char* layout, Value data = Value::object()) {
    WidgetOptions options;
    options.parent = view;
    data["layout"] = layoutOf(layout);
    options.data = std::move(data);
    return options;
}

// Shared by the name (size 15), the body text (11) and the reward caption (14), which differ only
// in size, colour and horizontal alignment.
Value labelStyle(double fontSize, const Value& colour, const char* alignment) {
    return {{"txt", ""},
            {"font", pellux::common::Fonts::getInstance().getBoldFont()},
            {"fontSize", fontSize},
            {"txtColor", colour},
            {"txtAlignHorizontal", alignment},
            {"txtAlignVertical", "center"},
            {"fitText", true}};
}

}  // namespace

std::shared_ptr<ViewFacebookRequestListEntry> ViewFacebookRequestListEntry::create(const Create& create) {
    const auto view = controls::newLayoutContainer(create.parent, create.layout);
    if (!view) return nullptr;
    // The view owns the entry and the entry refers back weakly, so removing the view can free
    // both.
    const auto entry = view->own(std::make_shared<ViewFacebookRequestListEntry>());
    // `build` fetches the view through this handle, so it must be set first; `update` in turn
    // needs the widgets that `build` makes.
    entry->view_ = view;
    entry->rewardId_ = create.rewardId;
    entry->lifetime_.bindTo(*view);
    entry->build();
    entry->update(create.params);
    util::destroyOnRemoval(*view, entry);
    return entry;
}

void ViewFacebookRequestListEntry::build() {
    const auto view = getViewObject();
    createIronFrame(view, layoutOf("border"));
    // Made without an image name, as a place holder: it fixes the picture's position among the
    // children, just below the white border created next. `replacePicture` later reuses that
    // index.
    picture_ = factory::uifactory2::createImage(entryAt(view, "facebookProfilePicture"));
    const auto& white = components::popups::smallWhiteFrame();
    factory::uifactory2::createSlicedBorder(
        entryAt(view, "facebookProfilePictureBorder", {{"border", white.border}, {"corner", white.corner}}));
    name_ = factory::uifactory2::createLabel(entryAt(view, "facebookName", labelStyle(15, palette("playerGold"), "left")));
    body_ = factory::uifactory2::createLabel(entryAt(view, "txtBodyLbl", labelStyle(11, palette("white"), "left")));
    accept_ = factory::uifactory2::createLongOvalButton(
                  entryAt(view, "acceptBtn",
                     {{"txt", _T("Take Reward")}, {"imgxscale", acceptImageScale}, {"imgyscale", acceptImageScale}}))
                  .get<widgets::DefaultButton>();
    // The caption is set here once and no handle is kept, so `update` cannot change it.
    Value reward = labelStyle(14, palette("white"), "center");
    reward["txt"] = _T("Reward");
    factory::uifactory2::createLabel(entryAt(view, "rewardLbl", std::move(reward)));
    createIronFrame(view, layoutOf("rewardBorder"));
    rewardImage_ = factory::uifactory2::createImage(entryAt(view, "rewardImg"));
    const auto amount = small::ViewTextWithBorder::create(
        {.layout = layoutOf("amountTxtWithBackground"),
         .parent = view,
         .options = {.text = {.txt = amountPlaceholder, .txtColor = palette("mana"), .fontSize = amountFontSize},
                     .backgroundImg = std::string(rewardPlate)}});
    // Scales the finished piece, plate and text together: a font size of 20 shows as 20 * 0.7 =
    // 14.
    if (amount && amount->getViewObject()) {
        amount->getViewObject()->xScale = amountScale;
        amount->getViewObject()->yScale = amountScale;
    }
    amount_ = amount;
}

// The new picture takes the old one's place among the view's children, so the stacking stays.
void ViewFacebookRequestListEntry::replacePicture(std::weak_ptr<pellux::widgets::Widget>& slot, const char* layout,
                                                  const std::string& name, double scale) {
    const auto view = getViewObject();
    if (!view) return;
    const auto& children = view->children();
    // The index must be taken before the old picture is removed, since afterwards it can no longer
    // be found. With the picture at index 1 of 6 children, removal leaves 5, and the new one goes
    // to 1, still under its border. If the old one is not among the children, the index is their
    // count and the new picture goes on top.
    const auto old = slot.lock();
    const auto found = std::find(children.begin(), children.end(), old);
    const std::size_t index = found == children.end() ? children.size() : static_cast<std::size_t>(found - children.begin());
    if (old) old->removeSelf();
    const auto picture = factory::uifactory2::createImage(entryAt(view, layout, {{"img", name}}));
    if (!picture) return;
    // Multiplies, so a scale set at creation is kept: 1 becomes 0.5 for a reward picture, and the
    // friend's picture, with factor 1, stays as created.
    picture->xScale *= scale;
    picture->yScale *= scale;
    // The picture was created with the view as its parent; this puts it at the remembered index
    // instead.
    view->insert(index, picture);
    slot = picture;
}

void ViewFacebookRequestListEntry::update(const Params& params) {
    if (params.facebookName) setShownText(nameLabel(), *params.facebookName);
    if (params.txtBody) setShownText(bodyLabel(), *params.txtBody);
    if (params.rewardImg) replacePicture(rewardImage_, "rewardImg", *params.rewardImg, rewardImageScale);
    if (params.facebookImg) replacePicture(picture_, "facebookProfilePicture", *params.facebookImg, 1);
    if (params.txt) {
        small::ViewTextWithBorder::Text text{.txt = params.txt->txt};
        // A null colour is not passed on, so callers can give an amount without choosing one.
        if (!params.txt->txtColor.is_null()) text.txtColor = params.txt->txtColor;
        if (const auto shown = amount()) shown->update({.text = text});
    }
    // An absent state compares unequal to "pending" and leaves the button alone. Hiding goes one
    // way: no other state makes it visible again here.
    if (params.state == pendingState)
        if (const auto button = acceptButton())
            if (const auto object = button->getViewObject()) object->isVisible = false;
}

// False as well when the button or its view has gone, so callers need no null check.
bool ViewFacebookRequestListEntry::showsAcceptButton() const {
    const auto button = acceptButton();
    const auto object = button ? button->getViewObject() : nullptr;
    return object && object->isVisible;
}

// `rewardId_` is read at the press and sent as it was given to `create`, null included. Entering
// twice replaces the callback, so a press still raises one event.
void ViewFacebookRequestListEntry::enter() {
    if (const auto button = acceptButton())
        button->setCallback(lifetime_.guard(
            [this](WidgetOptions&) { emit(acceptEvent, {{"name", acceptEvent}, {"data", {{"rewardId", rewardId_}}}}); }));
}

void ViewFacebookRequestListEntry::exit() {
    if (const auto button = acceptButton()) button->setCallback([](WidgetOptions&) {});
}

}  // namespace ui::components::facebook

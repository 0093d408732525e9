/*
 * Puts a reward image and a text on a plate into the left container of a `ViewFacebookPopup`, and
 * fills in default colours, sizes and callbacks before passing the caller's fields on. `create`
 * builds the left side first, then the popup, and last gives this object to the popup's view,
 * which both share. The remaining methods forward to the inner popup and give null or do nothing
 * once it has gone. The colour helpers are also for other popups of this namespace.
 */
#include "ui/components/facebook/view_facebook_with_reward_text_popup.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "util/util.h"

namespace ui::components::facebook {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

constexpr double rewardFontSize = 18;
constexpr double rightFontSize = 15;
// Used when the caller gives no size; it then replaces the 15 that `ViewFacebookPopup` sets for
// itself.
constexpr double headerFontSize = 18;
constexpr double plateWidth = 96;
constexpr double plateHeight = 36;

// The reward image at its own size, its centre at `y`.
void placeRewardImage(const WidgetPtr& left, const std::string& name, double y) {
    if (name.empty()) return;
    auto& remote = server::RemoteAssetManager::getInstance();
    // A name the remote manager knows is served from there alone. The return below stands outside
    // the load check, so a failed load leaves the place empty and does not look for a skin picture
    // of that name.
    if (remote.describe(name)) {
        if (const auto image = remote.loadImage(name)) {
            left->insert(image);
            image->x = 0;
            image->y = y;
        }
        return;
    }
    WidgetOptions options;
    options.parent = left;
    options.data = {{"layout", {{"x", 0}, {"y", y}, {"alignment", "center"}}}, {"img", name}};
    factory::uifactory2::createImage(options);
}

}  // namespace

// Only an object with an "r" field counts as a colour: {"r": 255} is kept as it is, while null, a
// string or {"g": 10} gives the fallback. The other channels are not checked.
Value colourOr(const Value& colour, const Value& fallback) {
    return colour.is_object() && colour.contains("r") ? colour : fallback;
}

// Gives null for a name missing from the palette; as a fallback of `colourOr` that null would be
// passed on.
Value paletteColour(const char* name) { return pellux::common::Styles::getInstance().colors().value(name, Value()); }

// "textColor" wins over "color" when both are there; a null "textColor" counts as absent. The
// result may itself be null, which `colourOr` can turn into a default.
Value rewardTextColour(const Value& rewardInfo) {
    const Value& textColor = qvlib::member(rewardInfo, "textColor");
    return textColor.is_null() ? qvlib::member(rewardInfo, "color") : textColor;
}

std::shared_ptr<ViewFacebookWithRewardTextPopup> ViewFacebookWithRewardTextPopup::create(const Create& create) {
    // Created before the popup because `buildLeft` stores the reward text's handle in it. Until
    // the view takes it over below, this local pointer is its only owner.
    auto made = std::make_shared<ViewFacebookWithRewardTextPopup>();
    const WidgetPtr left = made->buildLeft(create);
    // Copied so that the button's lambda does not refer to `create`. The lambda tests it at the
    // press, so a missing callback makes the press do nothing; likewise an empty function stands
    // in for a missing backdrop callback.
    const auto callback = create.faceBookBtn.callback;
    const auto popup = ViewFacebookPopup::create(
        {.layout = create.layout,
         .parent = create.parent,
         .transparentClickCatcher = true,
         .params = {.leftContainer = left,
                    .headerTxt = create.header.txt,
                    .headerTxtColor = colourOr(create.header.txtColor, paletteColour("facebook")),
                    .headerFontSize = create.header.fontSize.value_or(headerFontSize),
                    .closeXBtnCallback = create.closeXBtnCallback,
                    .clickCatcherCallback = create.clickCatcherCallback ? create.clickCatcherCallback : [] {},
                    .textRight = ViewFacebookPopup::Text{.txt = create.textRight.txt,
                                                         .txtColor = colourOr(create.textRight.txtColor, paletteColour("white")),
                                                         .fontSize = create.textRight.fontSize.value_or(rightFontSize)},
                    .faceBookBtn = ViewFacebookPopup::Button{.txt = create.faceBookBtn.txt, .callback = [callback] {
                                                                 if (callback) callback();
                                                             }}}});
    const auto view = popup ? popup->getViewObject() : nullptr;
    if (!view) {
        // The left container was made before the popup, so on failure it is detached here from any
        // parent it has been given.
        if (left) left->removeSelf();
        return nullptr;
    }
    made->popup_ = popup;
    // `made` is moved from here on; use `handle`. The view must own the object before its removal
    // is tied to the object's destruction.
    const auto handle = view->own(std::move(made));
    util::destroyOnRemoval(*view, handle);
    return handle;
}

WidgetPtr ViewFacebookWithRewardTextPopup::buildLeft(const Create& create) {
    auto holder = std::make_shared<WidgetOptions>();
    holder->data = {{"layout", "default.center"}};
    const auto left = pellux::widgets::createContainer(holder);
    // The popup is still created then, with no left container and no reward text.
    if (!left) return nullptr;
    placeRewardImage(left, create.rewardImg, rewardImageY);
    // The skin's reward frame is a tall card frame: drawn as a plate of the size that keeps it
    // inside the left box, below the image.
    WidgetOptions plate;
    plate.data = {{"layout", {{"x", 0}, {"y", 0}, {"width", plateWidth}, {"height", plateHeight}, {"alignment", "center"}}},
                  {"img", rewardPlate}};
    // The plate has no parent of its own, as it is handed over as the background widget. If it
    // cannot be created, the picture's name is passed instead and the text still gets a
    // background.
    const WidgetPtr plateImage = factory::uifactory2::createImage(plate);
    rewardText_ = small::ViewTextWithBorder::create(
        {.layout = {{"x", 0}, {"y", rewardTextY}, {"alignment", "center"}},
         .parent = left,
         .options = {.text = {.txt = create.rewardTxt.txt,
                              .txtColor = colourOr(create.rewardTxt.txtColor, paletteColour("white")),
                              .fontSize = create.rewardTxt.fontSize.value_or(rewardFontSize)},
                     .backgroundImg = plateImage ? small::Background(plateImage) : small::Background(std::string(rewardPlate))}});
    return left;
}

void ViewFacebookWithRewardTextPopup::enter() {
    if (const auto inner = popup()) inner->enter();
}

void ViewFacebookWithRewardTextPopup::exit() {
    if (const auto inner = popup()) inner->exit();
}

WidgetPtr ViewFacebookWithRewardTextPopup::getViewObject() const {
    const auto inner = popup();
    return inner ? inner->getViewObject() : nullptr;
}

// Goes down two levels, from the inner popup to its two-container popup to the self-sizing frame,
// and gives null if either of the first two has gone.
std::shared_ptr<components::popups::CompDynamicDefaultPopup> ViewFacebookWithRewardTextPopup::frame() const {
    const auto inner = popup();
    const auto twoBoxes = inner ? inner->popup() : nullptr;
    return twoBoxes ? twoBoxes->frame() : nullptr;
}

std::shared_ptr<widgets::DefaultButton> ViewFacebookWithRewardTextPopup::button() const {
    const auto inner = popup();
    return inner ? inner->button() : nullptr;
}

}  // namespace ui::components::facebook

/*
 * Builds the popup's content, a reward text above a progress bar above a framed list, sets it on
 * the self-sizing frame and keeps it up to date. Texts, items, progress and button live in fields
 * from which the content is built, so create() fills them first and update() merges what it is
 * given before it rebuilds. Only a new reward text or new items cause a rebuild; progress goes
 * straight to the bar. The frame's view owns the popup.
 */
#include "ui/components/facebook/popups/view_invite_facebook_friends_popup.h"

#include <algorithm>
#include <cmath>

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "ui/components/facebook/iron_frame.h"
#include "ui/components/facebook/view_facebook_with_reward_text_popup.h"
#include "util/util.h"

namespace ui::components::facebook::popups {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

constexpr double rewardLabelHeight = 80;
// The width of the reward text, which the popup's content keeps to.
constexpr double contentWidth = 230;

// Whole values lose their decimals: 15.0 reads "15", while 12.5 reads "12.500000".
std::string numberText(double value) {
    const double whole = std::round(value);
    return whole == value ? std::to_string(static_cast<long long>(whole)) : std::to_string(value);
}

}  // namespace

std::string ViewInviteFacebookFriendsPopup::progressLabel(const std::string& progressText, double current) {
    std::string text = progressText;
    const std::string placeholder = "#count#";
    const std::string value = numberText(current);
    // The search goes on behind the inserted value, so a replaced spot is not looked at again.
    // With 15, "#count# of 20" becomes "15 of 20".
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::shared_ptr<ViewInviteFacebookFriendsPopup> ViewInviteFacebookFriendsPopup::create(const Create& create) {
    auto made = std::make_shared<ViewInviteFacebookFriendsPopup>();
    made->updateProgressFields(create.progressBar);
    made->rewardTxt_ = create.rewardTxt;
    made->items_ = create.friendItems;
    made->button_.callback = create.inviteCallback;
    // Reads the fields set above. This pointer keeps the content alive until the frame has it,
    // because content_ is weak.
    const WidgetPtr content = made->buildContent();
    components::popups::CompDynamicDefaultPopup::Options options;
    options.headerTxt = create.header.txt;
    options.headerTxtColor = colourOr(create.header.txtColor, paletteColour("facebook"));
    options.headerFontSize = create.header.fontSize;
    // The header stands on an iron plate of the layout entry's size; it has no parent of its own:
    // the frame's header adopts it.
    const WidgetPtr plate = createIronFrame(nullptr, "viewInviteFacebookFriendsPopup.header");
    if (plate) options.headerBackground = small::Background(plate);
    options.content = content;
    // The frame's standard oval button: the factory offers no long social-network button.
    options.buttons = {made->buttonEntry()};
    options.backgroundImgSrc = backgroundImage;
    options.enableFullBackground = true;
    options.borderOffset = 0;
    options.headerBorderOffset = 0;
    options.paddingHeader = {.top = 7, .bottom = 0};
    options.paddingContent = {.top = 0, .bottom = 0, .left = 5, .right = 5};
    options.paddingButtons = {.top = 8, .bottom = 8};
    options.showCloseXBtn = true;
    options.closeXBtnCallback = create.closeXBtnCallback;
    // Without a callback the frame gets one that does nothing, not an empty one.
    options.clickCatcherCallback = create.clickCatcherCallback ? create.clickCatcherCallback : [] {};
    const auto frame = components::popups::CompDynamicDefaultPopup::create(
        {.layout = create.layout, .parent = create.parent, .transparentClickCatcher = true, .options = options});
    if (!frame || !frame->getViewObject()) return nullptr;
    made->frame_ = frame;
    // Adopted, the plate kept its place on the stage (the entry's place is the list frame's): it
    // moves under the header's text, and the frame measures the header again.
    if (plate && plate->parent()) {
        plate->x = 0;
        plate->y = 0;
        frame->update({});
    }
    const auto view = frame->getViewObject();
    const auto handle = view->own(std::move(made));
    util::destroyOnRemoval(*view, handle);
    // The content starts with a blank text on its bar; this puts in the first one. `made` was
    // emptied by the hand-over, hence the handle.
    handle->showProgress();
    return handle;
}

// The entry carries a copy of the callback, so a later change of button_ does not reach a button
// already shown: update() has to send a new entry.
small::ButtonEntry ViewInviteFacebookFriendsPopup::buttonEntry() const {
    return {.txt = button_.txt, .callback = [callback = button_.callback] {
                if (const auto call = callback) call();
            }};
}

WidgetPtr ViewInviteFacebookFriendsPopup::buildContent() {
    auto holder = std::make_shared<WidgetOptions>();
    holder->data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 0}, {"height", 0}, {"alignment", "center"}}}};
    const auto content = pellux::widgets::createContainer(holder);
    if (!content) return nullptr;
    content_ = content;
    WidgetOptions reward;
    reward.parent = content;
    reward.data = {{"layout", "viewInviteFacebookFriendsPopup.rewardTextLbl"},
                   {"txt", rewardTxt_},
                   {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                   {"fontSize", 15},
                   {"txtColor", paletteColour("white")},
                   {"fitText", true}};
    const auto label = factory::uifactory2::createLabel(reward);
    // Positions are centres, so the label's lower edge lies half its height below its y: at 40 for
    // a label at 0. `bottom` carries the lower edge on from piece to piece.
    double bottom = label ? label->y + rewardLabelHeight / 2 : rewardLabelHeight / 2;

    WidgetOptions bar;
    bar.parent = content;
    bar.data = {{"layout", "default.center"},
                {"img", "assets/gfx/hud/progressbar/hud_progressbarviolet02.png"},
                {"leftImg", "assets/gfx/hud/progressbar/hud_progressbar_3sliceleft.png"},
                {"rightImg", "assets/gfx/hud/progressbar/hud_progressbar_3sliceright.png"},
                {"min", 0},
                {"max", progress_.max.value_or(1)},
                {"current", progress_.current.value_or(0)},
                {"fontSize", 12}};
    if (const auto made = CompProgressBar::create(bar)) {
        made->setLabelVisible(true);
        made->setTextColor({254, 208, 15});
        made->setCustomText(std::string());
        if (const auto barView = made->getViewObject()) {
            // With a lower edge of 40, an overlap of 10 and a bar 30 high, the bar's centre lands
            // at 45 and the new lower edge at 60. Without a bar, `bottom` stays at the label's
            // edge and the list moves up.
            barView->y = bottom - overlap + barView->height() / 2;
            bottom = barView->y + barView->height() / 2;
        }
        bar_ = made;
    }

    // The framed list in a group of its own, narrowed to the popup's content width when the
    // skin's check boxes make it wider.
    auto framedOptions = std::make_shared<WidgetOptions>();
    framedOptions->parent = content;
    framedOptions->data = {{"layout", "default.center"}};
    const auto framed = pellux::widgets::createContainer(framedOptions);
    const auto list = framed ? small::ViewTwoRowFixedlist::create({.parent = framed,
                                                                    .items = items_,
                                                                    .itemProperties = {.height = itemHeight, .width = itemWidth}})
                             : nullptr;
    if (const auto listView = list ? list->getViewObject() : nullptr) {
        const double width = std::max(frameMinWidth, listView->width()) + frameWidthOffset;
        const double height = std::max(frameMinHeight, listView->height()) + frameHeightOffset;
        // Made after the list because it needs the list's size, which is why the list has to be
        // brought to the front afterwards.
        createIronFrame(framed, Value{{"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"alignment", "center"}});
        // The list's items stand on their left ends: the list is centred by what it shows.
        listView->toFront();
        const auto shown = listView->localBounds();
        listView->x = -(shown.xMin + shown.xMax) / 2;
        listView->y = -(shown.yMin + shown.yMax) / 2;
        // The group is shrunk but never enlarged: a width of 460 gives 0.5, one of 200 stays at 1.
        // Border and list shrink together, so the height is scaled too when the group is placed
        // under the bar.
        const double scale = std::min(1.0, contentWidth / width);
        framed->xScale = framed->yScale = scale;
        framed->x = 0;
        framed->y = bottom - overlap + height * scale / 2;
        list_ = list;
    }
    return content;
}

// A field left unset keeps its earlier value, so a caller can send the current value alone.
void ViewInviteFacebookFriendsPopup::updateProgressFields(const Progress& progress) {
    if (progress.current) progress_.current = progress.current;
    if (progress.max) progress_.max = progress.max;
    if (progress.progressText) progress_.progressText = progress.progressText;
}

WidgetPtr ViewInviteFacebookFriendsPopup::rebuildContent() {
    // Taken before buildContent() puts the new content into content_; otherwise the old one could
    // not be removed below.
    const auto old = content_.lock();
    // The old list lets go of its items first, so that its removal leaves them as they are.
    if (const auto shown = list()) shown->exit();
    // Cleared so that a bar or list that cannot be made this time reads as missing, not as the old
    // one.
    list_.reset();
    bar_.reset();
    const auto content = buildContent();
    if (old) old->removeSelf();
    // The popup's own enter() has already run when entered_ is set and would not reach the new
    // list.
    if (const auto shown = list(); shown && entered_) shown->enter();
    return content;
}

void ViewInviteFacebookFriendsPopup::update(const Update& params) {
    updateProgressFields(params.progressBar);
    if (params.button.txt) button_.txt = *params.button.txt;
    if (params.button.callback) button_.callback = *params.button.callback;
    // Stays null when neither the text nor the items are given, as when a tick changes the
    // progress.
    WidgetPtr content;
    if (params.rewardTxt || params.friendItems) {
        if (params.rewardTxt) rewardTxt_ = *params.rewardTxt;
        if (params.friendItems) items_ = *params.friendItems;
        content = rebuildContent();
    }
    // Follows the rebuild, since a new bar starts with a blank text.
    showProgress();
    const auto shown = frame();
    if (!shown) return;
    components::popups::CompDynamicDefaultPopup::Options options;
    options.headerTxt = params.header.txt;
    if (params.header.txtColor) {
        // A colour that cannot be read is not passed on, whereas create() falls back to a default
        // one.
        if (const Value colour = colourOr(*params.header.txtColor, Value()); !colour.is_null()) options.headerTxtColor = colour;
    }
    options.headerFontSize = params.header.fontSize;
    options.content = content;
    // The bar keeps the button it shows unless the record changed.
    if (params.button.txt || params.button.callback) options.buttons = {buttonEntry()};
    options.closeXBtnCallback = params.closeXBtnCallback;
    options.clickCatcherCallback = params.clickCatcherCallback;
    shown->update(options);
}

void ViewInviteFacebookFriendsPopup::showProgress() {
    const auto bar = progressBar();
    if (!bar) return;
    // The range goes first, so that the value is set against the new maximum. The text needs both
    // a wording and a value; lacking either, the bar keeps the text it has.
    if (progress_.max) bar->setRange(0, *progress_.max);
    bar->setCurrentValue(progress_.current);
    if (progress_.progressText && progress_.current)
        bar->setCustomText(progressLabel(*progress_.progressText, *progress_.current));
}

WidgetPtr ViewInviteFacebookFriendsPopup::getViewObject() const {
    const auto shown = frame();
    return shown ? shown->getViewObject() : nullptr;
}

// entered_ makes a second call do nothing and also tells rebuildContent() whether a new list has
// to be entered.
void ViewInviteFacebookFriendsPopup::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto shown = frame()) shown->enter();
    if (const auto shown = list()) shown->enter();
}

void ViewInviteFacebookFriendsPopup::exit() {
    if (!entered_) return;
    entered_ = false;
    // Leaves in the reverse order of enter(): the list before the frame it stands on.
    if (const auto shown = list()) shown->exit();
    if (const auto shown = frame()) shown->exit();
}

}  // namespace ui::components::facebook::popups

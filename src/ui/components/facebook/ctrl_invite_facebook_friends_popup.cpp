/*
 * Turns a list of friends into tickable boxes and keeps those boxes, the select-all box and the
 * progress bar in step. Creation filters the friends into rows, builds the list items and hands
 * them to the view, whose frame then owns the controller. No selection is stored: ids, count,
 * progress and request are read from the boxes' ticks when they are needed. A tap runs one of two
 * handlers, which first settle the other boxes and then push the new progress into the view.
 */
#include "ui/components/facebook/ctrl_invite_facebook_friends_popup.h"

#include <algorithm>

#include "factory/uifactory2.h"
#include "game/facebookmanager.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/components/facebook/view_facebook_with_reward_text_popup.h"
#include "ui/components/small/view_facebook_picture.h"
#include "util/util.h"

namespace ui::components::facebook {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using small::ViewCheckbox;
using small::ViewTwoRowFixedlist;

// Takes ids sent as text or as whole numbers: 42 becomes "42". Anything else, such as null or 4.5,
// gives an empty text, which for an id means that the entry is left out.
std::string textOf(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return "";
}

WidgetPtr container() {
    auto options = std::make_shared<WidgetOptions>();
    options->data = {{"layout", "default.center"}};
    return pellux::widgets::createContainer(options);
}

WidgetPtr nameLabel(const WidgetPtr& parent, const std::string& name, const Value& layout) {
    WidgetOptions label;
    label.parent = parent;
    label.data = {{"layout", layout},
                  {"txt", name},
                  {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                  {"fontSize", 14},
                  {"txtColor", paletteColour("playerGold")},
                  {"txtAlignHorizontal", "left"},
                  {"txtAlignVertical", "center"}};
    return factory::uifactory2::createLabel(label);
}

// A box holding the content, scaled down and standing on its left centre, as an item of the
// two-column list (which moves it in).
std::shared_ptr<ViewCheckbox> box(const WidgetPtr& content, std::function<void()> callback) {
    const auto made = ViewCheckbox::create({.callback = std::move(callback), .rightContentContainer = content});
    const auto view = made ? made->getViewObject() : nullptr;
    if (!view) return made;
    // Measured once, before the first child moves. With bounds of -20 to 100 across and -10 to 30
    // down, each child moves by 20 and -10, which puts the left end and the vertical middle on the
    // view's origin; the scaling below then leaves that point in place.
    const auto bounds = view->localBounds();
    for (const auto& child : view->children()) {
        child->x -= bounds.xMin;
        child->y -= (bounds.yMin + bounds.yMax) / 2;
    }
    view->xScale = view->yScale = CtrlInviteFacebookFriendsPopup::boxScale;
    return made;
}

// The box must exist. The callbacks hold it weakly and do nothing once it is gone.
ViewTwoRowFixedlist::Item itemOf(const std::shared_ptr<ViewCheckbox>& made) {
    const std::weak_ptr<ViewCheckbox> weak = made;
    return {.view = made->getViewObject(),
            .enter = [weak] {
                if (const auto alive = weak.lock()) alive->enter();
            },
            .exit = [weak] {
                if (const auto alive = weak.lock()) alive->exit();
            }};
}

}  // namespace

std::shared_ptr<CtrlInviteFacebookFriendsPopup> CtrlInviteFacebookFriendsPopup::create(const Create& create) {
    auto made = std::make_shared<CtrlInviteFacebookFriendsPopup>();
    made->maxAmount_ = create.maxAmount;
    made->amountPerFriend_ = create.amountPerFriend;
    made->id_ = create.id;
    if (create.friendList.is_array()) {
        for (const auto& entry : create.friendList) {
            const std::string id = textOf(qvlib::member(entry, "id"));
            if (!id.empty()) made->rows_.push_back({id, textOf(qvlib::member(entry, "name")), {}});
        }
    }
    // The rows must be complete by now, since a box is built for each of them, and the view needs
    // the items at its own creation.
    const auto items = made->buildItems();
    auto* self = made.get();
    const auto view = popups::ViewInviteFacebookFriendsPopup::create(
        {.layout = create.layout,
         .parent = create.parent,
         .rewardTxt = create.rewardTxt,
         .header = create.header,
         .friendItems = items,
         .progressBar = {.current = create.progressBar.current,
                         .max = create.progressBar.max,
                         .progressText = create.progressBar.progressText},
         .inviteCallback = [callback = create.inviteBtnCallback] {
             // The copy keeps the function alive through its own call, even if that call closes
             // the popup. An empty callback is passed over.
             if (const auto call = callback) call();
         },
         .closeXBtnCallback = create.closeXBtnCallback,
         .clickCatcherCallback = create.clickCatcherCallback});
    const auto frameView = view ? view->getViewObject() : nullptr;
    if (!frameView) return nullptr;
    self->view_ = view;
    // Has to come before the hand-over below, which empties `made`.
    made->lifetime_.bindTo(*frameView);
    const auto handle = frameView->own(std::move(made));
    util::destroyOnRemoval(*frameView, handle);
    return handle;
}

std::vector<ViewTwoRowFixedlist::Item> CtrlInviteFacebookFriendsPopup::buildItems() {
    std::vector<ViewTwoRowFixedlist::Item> items;
    const auto allContent = container();
    nameLabel(allContent, selectAllText, {{"x", 0}, {"y", 0}, {"width", 80}, {"height", 30}, {"alignment", "center"}});
    const auto all = box(allContent, lifetime_.guard([this] { onSelectAll(); }));
    if (all) {
        // Kept outside rows_, so that it never counts as a friend.
        all_ = all;
        items.push_back(itemOf(all));
    }
    for (auto& row : rows_) {
        const auto content = container();
        nameLabel(content, row.name, "ctrlInviteFacebookFriendsPopup.nameLbl");
        small::ViewFacebookPicture::create(
            {.parent = content,
             .portraitUrl = game::FacebookManager::getInstance().getProfilePictureRemoteAssetForId(row.id)});
        const auto friendBox = box(content, lifetime_.guard([this] { onFriendBox(); }));
        // A row without a box keeps its place, so the row numbers of friendBox() do not shift, and
        // it counts as not selected.
        if (!friendBox) continue;
        row.box = friendBox;
        items.push_back(itemOf(friendBox));
    }
    return items;
}

// Gives the friend boxes the state the select-all box has at this moment; a select-all box that is
// gone counts as unticked.
void CtrlInviteFacebookFriendsPopup::onSelectAll() {
    const auto all = selectAllBox();
    const bool checked = all && all->isChecked();
    for (const auto& row : rows_)
        if (const auto shown = row.box.lock()) shown->setChecked(checked);
    showProgress();
}

void CtrlInviteFacebookFriendsPopup::onFriendBox() {
    // With three rows, two ticks clear the select-all box and the third sets it. Without the check
    // for rows, none out of none would count as all.
    if (const auto all = selectAllBox()) all->setChecked(!rows_.empty() && getSelectedFriendCount() == rows_.size());
    showProgress();
}

std::vector<std::string> CtrlInviteFacebookFriendsPopup::selectedIds() const {
    std::vector<std::string> ids;
    for (const auto& row : rows_) {
        const auto shown = row.box.lock();
        if (shown && shown->isChecked()) ids.push_back(row.id);
    }
    return ids;
}

std::size_t CtrlInviteFacebookFriendsPopup::getSelectedFriendCount() const { return selectedIds().size(); }

double CtrlInviteFacebookFriendsPopup::progress() const {
    // With 5 per friend and a maximum of 20, three friends give 15 and five give 20 instead of 25.
    // The cap limits the progress alone, not the number of friends invited.
    return std::min(static_cast<double>(getSelectedFriendCount()) * amountPerFriend_, maxAmount_);
}

void CtrlInviteFacebookFriendsPopup::showProgress() {
    // Sends the current value alone. What is left out keeps its value in the view, so a tap does
    // not rebuild the list.
    if (const auto shown = view()) shown->update({.progressBar = {.current = progress()}});
}

Value CtrlInviteFacebookFriendsPopup::appRequest(const std::string& message) const {
    std::string to;
    // The comma depends on the text built so far: ids 12 and 34 give "12,34".
    for (const auto& id : selectedIds()) to += (to.empty() ? "" : ",") + id;
    return {{"message", message}, {"to", to}, {"data", Value({{"type", id_}}).dump()}, {"title", _T(inviteTitle)}};
}

// The invite button does not lead here by itself: it runs the callback given at creation, so that
// callback has to bring about this call.
void CtrlInviteFacebookFriendsPopup::sendInviteToSelectedFriends(const std::string& message) {
    const std::size_t count = getSelectedFriendCount();
    if (count == 0) {
        qvlib::logging::log().msg("No Friends selected, will not send an invitation");
        return;
    }
    qvlib::logging::log().msg("ctrl_invite_facebook_friends_popup: inviting", count, "friends");
    // The manager itself reports the sent invitation to the backend.
    game::FacebookManager::getInstance().sendInvite([](const Value&) {}, appRequest(message));
}

pellux::widgets::WidgetPtr CtrlInviteFacebookFriendsPopup::getViewObject() const {
    const auto shown = view();
    return shown ? shown->getViewObject() : nullptr;
}

std::shared_ptr<components::popups::CompDynamicDefaultPopup> CtrlInviteFacebookFriendsPopup::frame() const {
    const auto shown = view();
    return shown ? shown->frame() : nullptr;
}

pellux::widgets::WidgetPtr CtrlInviteFacebookFriendsPopup::inviteButton() const {
    const auto shown = frame();
    const auto bar = shown ? shown->buttonBar() : nullptr;
    const auto buttons = bar ? bar->buttons() : std::vector<pellux::widgets::WidgetPtr>{};
    return buttons.empty() ? nullptr : buttons.front();
}

// Rows count from 0 over the friends with an id, without the select-all box. A number past the end
// gives null.
std::shared_ptr<small::ViewCheckbox> CtrlInviteFacebookFriendsPopup::friendBox(std::size_t row) const {
    return row < rows_.size() ? rows_[row].box.lock() : nullptr;
}

std::shared_ptr<widgets::DefaultButton> CtrlInviteFacebookFriendsPopup::rowButton(std::size_t row) const {
    const auto shown = friendBox(row);
    return shown ? shown->button() : nullptr;
}

void CtrlInviteFacebookFriendsPopup::enter() {
    if (const auto shown = view()) shown->enter();
}

void CtrlInviteFacebookFriendsPopup::exit() {
    if (const auto shown = view()) shown->exit();
}

}  // namespace ui::components::facebook

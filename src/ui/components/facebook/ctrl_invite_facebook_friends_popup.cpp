#include "ui/components/facebook/ctrl_invite_facebook_friends_popup.h"

#include <algorithm>

#include "factory/uifactory2.h"
#include "game/facebookmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/components/facebook/view_facebook_with_reward_text_popup.h"
#include "util/util.h"

namespace ui::components::facebook {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

constexpr double rowHeight = 34;
constexpr double firstRowY = -40;
constexpr double selectedAlpha = 1;
constexpr double clearedAlpha = 0.5;

Value box(double x, double y, double width, double height) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"alignment", "center"}};
}

std::string textOf(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return "";
}

std::string amountText(double amount) { return std::to_string(static_cast<long long>(amount)); }

void setAlpha(const std::shared_ptr<widgets::DefaultButton>& button, bool selected) {
    if (const auto view = button ? button->getViewObject() : nullptr) view->alpha = selected ? selectedAlpha : clearedAlpha;
}

}  // namespace

std::shared_ptr<CtrlInviteFacebookFriendsPopup> CtrlInviteFacebookFriendsPopup::create(const Create& create) {
    auto made = std::make_shared<CtrlInviteFacebookFriendsPopup>();
    made->progressBar_ = create.progressBar;
    made->maxAmount_ = create.maxAmount;
    made->amountPerFriend_ = create.amountPerFriend;
    made->id_ = create.id;
    if (create.friendList.is_array()) {
        for (const auto& entry : create.friendList) {
            const std::string id = textOf(qvlib::member(entry, "id"));
            if (!id.empty()) made->rows_.push_back({id, textOf(qvlib::member(entry, "name")), false, {}});
        }
    }
    const WidgetPtr content = made->buildContent(create);
    popups::CompDynamicDefaultPopup::Options options;
    options.headerTxt = create.header.txt;
    options.headerTxtColor = colourOr(create.header.txtColor, paletteColour("facebook"));
    options.headerFontSize = create.header.fontSize;
    options.content = content;
    options.showCloseXBtn = true;
    options.closeXBtnCallback = create.closeXBtnCallback;
    options.clickCatcherCallback = create.clickCatcherCallback ? create.clickCatcherCallback : [] {};
    const auto frame = popups::CompDynamicDefaultPopup::create(
        {.layout = create.layout, .parent = create.parent, .transparentClickCatcher = true, .options = options});
    if (!frame || !frame->getViewObject()) return nullptr;
    made->frame_ = frame;
    const auto view = frame->getViewObject();
    made->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(made));
    util::destroyOnRemoval(*view, handle);
    handle->showSelection();
    return handle;
}

WidgetPtr CtrlInviteFacebookFriendsPopup::buildContent(const Create& create) {
    auto holder = std::make_shared<WidgetOptions>();
    holder->data = {{"layout", box(0, 0, 0, 0)}};
    const auto content = pellux::widgets::createContainer(holder);
    if (!content) return nullptr;
    WidgetOptions reward;
    reward.parent = content;
    reward.data = {{"layout", box(0, firstRowY - 50, 230, 50)}, {"txt", create.rewardTxt}, {"fontSize", 14}, {"fitText", true}};
    factory::uifactory2::createLabel(reward);

    const auto button = [&](double y, const std::string& txt, std::function<void()> onTap) {
        WidgetOptions options;
        options.parent = content;
        options.data = {{"layout", box(0, y, 0, 0)}, {"txt", txt}};
        options.cb = lifetime_.guard([onTap = std::move(onTap)](WidgetOptions&) { onTap(); });
        return factory::uifactory2::createLongOvalButton(options).get<widgets::DefaultButton>();
    };
    const std::size_t shown = std::min(rows_.size(), shownRows);
    for (std::size_t i = 0; i < shown; ++i)
        rows_[i].button = button(firstRowY + rowHeight * static_cast<double>(i), rows_[i].name,
                                 [this, i] { toggle(i); });
    const double below = firstRowY + rowHeight * static_cast<double>(shown);
    all_ = button(below, "All", [this] { selectAll(getSelectedFriendCount() < rows_.size()); });

    WidgetOptions progress;
    progress.parent = content;
    progress.data = {{"layout", box(0, below + rowHeight, 230, 24)}, {"txt", ""}, {"fontSize", 13}};
    progressLabel_ = factory::uifactory2::createLabel(progress);
    invite_ = button(below + 2 * rowHeight, inviteTitle, [callback = create.inviteBtnCallback] {
        if (const auto call = callback) call();
    });
    return content;
}

std::shared_ptr<widgets::DefaultButton> CtrlInviteFacebookFriendsPopup::rowButton(std::size_t row) const {
    return row < rows_.size() ? rows_[row].button.lock() : nullptr;
}

pellux::widgets::WidgetPtr CtrlInviteFacebookFriendsPopup::getViewObject() const {
    const auto shown = frame();
    return shown ? shown->getViewObject() : nullptr;
}

std::size_t CtrlInviteFacebookFriendsPopup::getSelectedFriendCount() const {
    return static_cast<std::size_t>(std::count_if(rows_.begin(), rows_.end(), [](const Row& row) { return row.selected; }));
}

double CtrlInviteFacebookFriendsPopup::progress() const {
    return std::min(static_cast<double>(getSelectedFriendCount()) * amountPerFriend_, maxAmount_);
}

void CtrlInviteFacebookFriendsPopup::setSelected(std::size_t row, bool selected) {
    if (row >= rows_.size()) return;
    rows_[row].selected = selected;
    showSelection();
}

void CtrlInviteFacebookFriendsPopup::toggle(std::size_t row) {
    if (row < rows_.size()) setSelected(row, !rows_[row].selected);
}

void CtrlInviteFacebookFriendsPopup::selectAll(bool selected) {
    for (auto& row : rows_) row.selected = selected;
    showSelection();
}

void CtrlInviteFacebookFriendsPopup::showSelection() {
    for (const auto& row : rows_) setAlpha(row.button.lock(), row.selected);
    setAlpha(all_.lock(), !rows_.empty() && getSelectedFriendCount() == rows_.size());
    if (const auto label = progressLabel_.lock()) {
        WidgetOptions call;
        call.data = {{"txt", amountText(progress()) + "/" + amountText(progressBar_.max) + " " + progressBar_.progressText}};
        label->update(call);
    }
}

void CtrlInviteFacebookFriendsPopup::sendInviteToSelectedFriends(const std::string& message) {
    std::string to;
    for (const auto& row : rows_) {
        if (!row.selected) continue;
        if (!to.empty()) to += ",";
        to += row.id;
    }
    if (to.empty()) return;
    qvlib::logging::log().msg("ctrl_invite_facebook_friends_popup: inviting", getSelectedFriendCount(), "friends");
    game::FacebookManager::getInstance().sendInvite(
        {}, {{"to", to}, {"message", message}, {"title", inviteTitle}, {"data", {{"type", id_}}}});
}

void CtrlInviteFacebookFriendsPopup::enter() {
    if (const auto shown = frame()) shown->enter();
}

void CtrlInviteFacebookFriendsPopup::exit() {
    if (const auto shown = frame()) shown->exit();
}

}  // namespace ui::components::facebook

// The friend picker of the social-network invite offer: the offer text, a progress bar of the
// reward the selection would bring (selected friends × amount per friend, at most the maximum),
// and every friend in a two-column list of check boxes after a "Select All" box, on the
// self-sizing frame with the "Invite Friends!" button. The select-all box and the friend boxes
// agree after every tap. Owned by its view (the frame's).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/facebook/popups/view_invite_facebook_friends_popup.h"
#include "ui/components/small/view_checkbox.h"

namespace ui::components::facebook {

class CtrlInviteFacebookFriendsPopup {
public:
    static constexpr const char* inviteTitle = "Invite";
    static constexpr const char* selectAllText = "Select All";
    static constexpr double boxScale = 0.8;

    using Header = popups::ViewInviteFacebookFriendsPopup::Header;
    struct ProgressBar {
        double current = 0;
        double max = 1;
        std::string progressText;
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        std::string rewardTxt;
        Header header;
        Value friendList = Value::array();  // [{id, name}]; entries without an id are skipped
        ProgressBar progressBar;
        double maxAmount = 1;
        double amountPerFriend = 0;
        std::function<void()> closeXBtnCallback;
        std::function<void()> clickCatcherCallback;
        std::function<void()> inviteBtnCallback;
        Value id;  // the offer's id, sent with the invitations
    };
    static std::shared_ptr<CtrlInviteFacebookFriendsPopup> create(const Create& create);

    std::size_t getSelectedFriendCount() const;
    // The selected friends' ids in list order.
    std::vector<std::string> selectedIds() const;
    // The app request for the selected friends: `to` their ids joined by "," in list order,
    // `data` the JSON text of {type: the offer's id}, `title` "Invite".
    Value appRequest(const std::string& message) const;
    // Sends the social network's app request to the selected friends; only a log line when none is selected.
    void sendInviteToSelectedFriends(const std::string& message);
    // The progress the selection brings.
    double progress() const;

    void update() {}
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<popups::ViewInviteFacebookFriendsPopup> view() const { return view_.lock(); }
    std::shared_ptr<components::popups::CompDynamicDefaultPopup> frame() const;
    // The invite button's view.
    pellux::widgets::WidgetPtr inviteButton() const;
    std::shared_ptr<small::ViewCheckbox> selectAllBox() const { return all_.lock(); }
    std::shared_ptr<small::ViewCheckbox> friendBox(std::size_t row) const;
    // The round button of a friend's box.
    std::shared_ptr<widgets::DefaultButton> rowButton(std::size_t row) const;

private:
    struct Row {
        std::string id;
        std::string name;
        std::weak_ptr<small::ViewCheckbox> box;
    };
    std::vector<small::ViewTwoRowFixedlist::Item> buildItems();
    void onSelectAll();
    void onFriendBox();
    void showProgress();

    std::weak_ptr<popups::ViewInviteFacebookFriendsPopup> view_;
    std::weak_ptr<small::ViewCheckbox> all_;
    std::vector<Row> rows_;
    double maxAmount_ = 1;
    double amountPerFriend_ = 0;
    Value id_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::facebook

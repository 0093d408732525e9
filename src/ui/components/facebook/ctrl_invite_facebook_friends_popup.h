// The friend picker of the social-network invite offer, on the self-sizing frame: the offer text,
// one row per friend that a tap selects or clears, a select-all row, the progress the selection
// would bring (selected friends × amount per friend, at most the maximum) and the invite button.
// A plain picker: rows show the friend's name only. Owned by its view (the frame's).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"

namespace ui::components::facebook {

class CtrlInviteFacebookFriendsPopup {
public:
    static constexpr const char* inviteTitle = "Invite";
    static constexpr std::size_t shownRows = 5;

    struct Header {
        std::string txt;
        Value txtColor;
        double fontSize = 18;
    };
    struct ProgressBar {
        double current = 0;
        double max = 0;
        std::string progressText;
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        std::string rewardTxt;
        Header header;
        Value friendList = Value::array();  // [{id, name}]; entries without an id are skipped
        ProgressBar progressBar;
        double maxAmount = 0;
        double amountPerFriend = 0;
        std::function<void()> closeXBtnCallback;
        std::function<void()> clickCatcherCallback;
        std::function<void()> inviteBtnCallback;
        Value id;  // the offer's id, sent with the invitations
    };
    static std::shared_ptr<CtrlInviteFacebookFriendsPopup> create(const Create& create);

    std::size_t getSelectedFriendCount() const;
    // Sends the social network's app request to the selected friends; nothing when none is selected.
    void sendInviteToSelectedFriends(const std::string& message);
    void setSelected(std::size_t row, bool selected);
    void selectAll(bool selected);
    // The progress the selection brings.
    double progress() const;

    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<popups::CompDynamicDefaultPopup> frame() const { return frame_.lock(); }
    std::shared_ptr<widgets::DefaultButton> inviteButton() const { return invite_.lock(); }
    std::shared_ptr<widgets::DefaultButton> rowButton(std::size_t row) const;

private:
    struct Row {
        std::string id;
        std::string name;
        bool selected = false;
        std::weak_ptr<widgets::DefaultButton> button;
    };
    pellux::widgets::WidgetPtr buildContent(const Create& create);
    void toggle(std::size_t row);
    void showSelection();

    std::weak_ptr<popups::CompDynamicDefaultPopup> frame_;
    std::weak_ptr<widgets::DefaultButton> invite_, all_;
    std::weak_ptr<pellux::widgets::Widget> progressLabel_;
    std::vector<Row> rows_;
    ProgressBar progressBar_;
    double maxAmount_ = 0;
    double amountPerFriend_ = 0;
    Value id_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::facebook

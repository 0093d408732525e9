// One row of the social screen's request list, on the iron frame: the friend's picture in a small
// white frame, the friend's name and the request's text, a "Take Reward" button, and a reward
// column (its picture in an iron frame and the amount on the reward plate, "+5" until a text is
// given). A request still "pending" never shows the button. Between `enter()` and `exit()` a press
// raises "acceptBtnClicked" on the view with `data` {rewardId} (the view is the sender). Owned by
// its view.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"
#include "ui/components/small/view_text_with_border.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::facebook {

class ViewFacebookRequestListEntry : public qvlib::EventDispatcher {
public:
    static constexpr const char* acceptEvent = "acceptBtnClicked";
    static constexpr const char* pendingState = "pending";
    static constexpr const char* amountPlaceholder = "+5";
    static constexpr double amountFontSize = 20;
    static constexpr double amountScale = 0.7;
    static constexpr double rewardImageScale = 0.5;

    struct Amount {
        std::string txt;
        Value txtColor;
    };
    // Absent fields keep what is shown.
    struct Params {
        std::optional<std::string> facebookName{};
        std::optional<std::string> txtBody{};
        std::optional<std::string> rewardImg{};    // a skin picture or a remote image name
        std::optional<std::string> facebookImg{};  // the friend's picture, usually a remote profile picture
        std::optional<Amount> txt{};
        std::optional<std::string> state{};
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        Params params{};
        Value rewardId{};  // sent with the press; taken here only
    };
    static std::shared_ptr<ViewFacebookRequestListEntry> create(const Create& create);

    void update(const Params& params);
    // Wires the button to the press; `exit()` gives it a callback that does nothing.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<widgets::DefaultButton> acceptButton() const { return accept_.lock(); }
    bool showsAcceptButton() const;
    std::shared_ptr<small::ViewTextWithBorder> amount() const { return amount_.lock(); }
    pellux::widgets::WidgetPtr nameLabel() const { return name_.lock(); }
    pellux::widgets::WidgetPtr bodyLabel() const { return body_.lock(); }
    pellux::widgets::WidgetPtr friendPicture() const { return picture_.lock(); }
    pellux::widgets::WidgetPtr rewardPicture() const { return rewardImage_.lock(); }
    const Value& rewardId() const { return rewardId_; }

private:
    void build();
    void replacePicture(std::weak_ptr<pellux::widgets::Widget>& slot, const char* layout, const std::string& name,
                        double scale);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> picture_, name_, body_, rewardImage_;
    std::weak_ptr<widgets::DefaultButton> accept_;
    std::weak_ptr<small::ViewTextWithBorder> amount_;
    Value rewardId_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::facebook

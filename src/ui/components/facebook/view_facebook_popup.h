// The social-network offer popup with a free left side: the caller's left container beside a
// right one that holds a text and one long button, under the header "Buy Mana Potion!" in the
// palette's mana colour, on the two-container popup with a close X and a clear backdrop that
// reports taps outside. Owned by its view (the popup's).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "qvlib/value.h"
#include "ui/components/popups/view_two_container_default_popup.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::facebook {

class ViewFacebookPopup {
public:
    static constexpr const char* headerText = "Buy Mana Potion!";
    static constexpr const char* backgroundImage = "assets/gfx/nosheet_backgrounds/top_background.jpg";
    static constexpr double headerFontSize = 15;

    struct Text {
        std::string txt;
        std::optional<Value> txtColor{};
        std::optional<double> fontSize{};
    };
    struct Button {
        std::string txt;
        std::function<void()> callback{};  // the button keeps its callback when none is given
    };
    // Absent fields change nothing.
    struct Update {
        pellux::widgets::WidgetPtr leftContainer{}, rightContainer{};
        std::optional<std::string> backgroundImgSrc{};
        std::optional<std::string> headerTxt{};
        std::optional<Value> headerTxtColor{};
        std::optional<double> headerFontSize{};
        std::optional<std::function<void()>> closeXBtnCallback{};
        std::optional<std::function<void()>> clickCatcherCallback{};
        std::optional<Text> textRight{};
        std::optional<Button> faceBookBtn{};
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        bool transparentClickCatcher = false;  // for a host that dims the screen itself
        Update params;
    };
    static std::shared_ptr<ViewFacebookPopup> create(const Create& create);

    void update(const Update& params);
    // Enters the popup, then applies an empty update.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<components::popups::ViewTwoContainerDefaultPopup> popup() const { return popup_.lock(); }
    pellux::widgets::WidgetPtr textRight() const { return label_.lock(); }
    std::shared_ptr<widgets::DefaultButton> button() const { return button_.lock(); }

private:
    std::weak_ptr<components::popups::ViewTwoContainerDefaultPopup> popup_;
    std::weak_ptr<pellux::widgets::Widget> label_;
    std::weak_ptr<widgets::DefaultButton> button_;
};

}  // namespace ui::components::facebook

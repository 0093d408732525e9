// The social screen's login panel on the iron frame: the Facebook logo, one long button and a
// text that says whether the account is linked. `update` with `loggedIn` true shows the linked
// form ("Log out"), false the unlinked one ("Log in"); a press turns the button's text into
// "Logging out..." or "Logging in..." and raises "facebookLogoutBtnClicked" or
// "facebookLoginBtnClicked" on the view (the view is the sender), again on every press. The form
// changes only through `update`: the host decides it once the log-in or log-out has ended. Owned
// by its view.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"
#include "ui/controls/control_on_view.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::facebook {

class ViewFacebookLogin : public qvlib::EventDispatcher {
public:
    static constexpr const char* loginEvent = "facebookLoginBtnClicked";
    static constexpr const char* logoutEvent = "facebookLogoutBtnClicked";
    static constexpr const char* linkedText = "You are signed in with Facebook";
    static constexpr const char* unlinkedText = "Sign in with Facebook to play with your friends and get great rewards";
    static constexpr const char* logInText = "Log in";
    static constexpr const char* logOutText = "Log out";
    static constexpr const char* loggingInText = "Logging in...";
    static constexpr const char* loggingOutText = "Logging out...";
    static constexpr const char* logoImage = "assets/gfx/hud/facebook/FB-f-Logo__blue_144.png";

    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        Value loggedIn{};  // true or false; anything else shows no form until an update gives one
    };
    static std::shared_ptr<ViewFacebookLogin> create(const Options& options);

    // Shows the form of `loggedIn` and wires the button to its press; any other value than true
    // or false changes nothing.
    void update(const Value& params);
    void enter() {}
    // Takes the button's callback away; the next update with a form sets it again.
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<widgets::DefaultButton> button() const { return button_.lock(); }
    pellux::widgets::WidgetPtr bodyLabel() const { return body_.lock(); }

private:
    template <class C, class O>
    friend std::shared_ptr<C> controls::mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build(const Options& options);
    void press(const char* pressedText, const char* event);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<widgets::DefaultButton> button_;
    std::weak_ptr<pellux::widgets::Widget> body_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::facebook

// The Google view: the sign-in and sign-out buttons on one spot (one of them shown), a text that
// says whether the player is signed in, the leaderboard and achievements buttons (locked, with
// their grey icons, while signed out) and a small white frame. Between `enter()` and `exit()`
// its buttons raise the display events "googleLoginBtnClicked", "googleLogoutBtnClicked",
// "googleLeaderBoardBtnClicked" and "googleAchievementsBtnClicked" on the view, each with its
// `name` (the view is the event's sender). Owned by its view.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"
#include "ui/controls/control_on_view.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components {

class CompGoogle : public qvlib::EventDispatcher {
public:
    static constexpr const char* loginEvent = "googleLoginBtnClicked";
    static constexpr const char* logoutEvent = "googleLogoutBtnClicked";
    static constexpr const char* leaderBoardEvent = "googleLeaderBoardBtnClicked";
    static constexpr const char* achievementsEvent = "googleAchievementsBtnClicked";
    static constexpr const char* signedInText = "You are signed in with Google";
    static constexpr const char* signedOutText =
        "Sign in with Google to share your scores and archivements with your firends";

    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        Value loggedIn{};  // true or false; null keeps the view signed out
    };
    static std::shared_ptr<CompGoogle> create(const Options& options);

    // Takes `loggedIn` when the params carry it, then shows the state; a value that is neither
    // true nor false changes nothing.
    void update(const Value& params);
    // Connects the four buttons to their events; once until `exit()`.
    void enter();
    // Disconnects them; they keep their look.
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<widgets::DefaultButton> loginButton() const { return login_.lock(); }
    std::shared_ptr<widgets::DefaultButton> logoutButton() const { return logout_.lock(); }
    std::shared_ptr<widgets::DefaultButton> leaderBoardButton() const { return leaderBoard_.lock(); }
    std::shared_ptr<widgets::DefaultButton> achievementsButton() const { return achievements_.lock(); }
    pellux::widgets::WidgetPtr bodyLabel() const { return body_.lock(); }

private:
    template <class C, class O>
    friend std::shared_ptr<C> controls::mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build(const Options& options);
    void show();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<widgets::DefaultButton> login_, logout_, leaderBoard_, achievements_;
    std::weak_ptr<pellux::widgets::Widget> body_;
    Value loggedIn_ = false;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components

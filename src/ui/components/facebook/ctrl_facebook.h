// The social screen's controller: the login panel above the list of the backend's friend requests.
// All traffic goes through the social manager. While entered it asks for the request list (the
// waiting banner after 200 ms), shows each request as a row once its pictures are in, claims a
// finished request's reward on its row's press (granting and playing the rewards, then asking for
// the list again), and logs in or out on the panel's press. A touch blocker above every child
// swallows the screen's touches while an answer is awaited (the list, a reward, a log-in or a
// log-out); between a log-in or log-out press and its end the back key does nothing, otherwise it
// pops the screen. The request list kept is the last one the backend sent; an answer without one
// keeps it. Owned by its view.
#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/components/comp_scrolllist.h"
#include "ui/components/facebook/view_facebook_login.h"
#include "ui/components/facebook/view_facebook_request_list_entry.h"
#include "ui/controls/control_on_view.h"

namespace ui::components::facebook {

class CtrlFacebook {
public:
    static constexpr const char* backgroundImage = "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg";
    static constexpr const char* topBackgroundImage = "assets/gfx/nosheet_backgrounds/tab_background.jpg";
    static constexpr const char* separatorImage = "assets/gfx/hud/popupframe/mediumframe/ironframe_02.png";
    static constexpr double backgroundScale = 1.25;
    static constexpr double listMargin = 255;
    static constexpr double waitingDelayMs = 200;

    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
    };
    static std::shared_ptr<CtrlFacebook> create(const Options& options);

    // Shows the manager's log-in state and rebuilds the rows from the kept list; the params are
    // not read.
    void update(const Value& params = Value());
    // Starts and stops the controller, once each.
    void enter();
    void exit();
    void destroy() { exit(); }
    // Lets touches through again.
    void unlock();

    bool isBusy() const;
    const Value& requests() const { return requests_; }
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<ViewFacebookLogin> loginView() const { return login_.lock(); }
    std::shared_ptr<CompScrollList> requestList() const { return list_.lock(); }
    std::vector<std::shared_ptr<ViewFacebookRequestListEntry>> entries() const;

private:
    template <class C, class O>
    friend std::shared_ptr<C> controls::mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build();
    void setBlocked(bool blocked);
    void refresh();
    void clearList();
    void fillRequestListWithEntries();
    void requestRequestList();
    void onRequestList(const Value& message);
    void onReward(const Value& message);
    void onAccept(const Value& event);
    void logIn();
    void logOut();
    void onLoggedIn(const Value& event);
    void onLoggedOut(const Value& event);
    void blockBack();
    void unblockBack();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<ViewFacebookLogin> login_;
    std::weak_ptr<CompScrollList> list_;
    std::weak_ptr<CompClickCatcher> blocker_;
    std::vector<std::weak_ptr<ViewFacebookRequestListEntry>> entries_;
    qvlib::EventListener listener_;
    qvlib::EventListener entryListener_;
    Value requests_ = Value::array();
    bool entered_ = false;
    bool backBlocked_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::facebook

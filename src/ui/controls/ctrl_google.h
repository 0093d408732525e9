// The Google control: the full-screen background, the large frame and the Google view, whose
// state follows the device cloud's sign-in. Sign-in and sign-out block the screen with the HUD's
// waiting indicator until the cloud answers, then report the attribute `cloud_enabled` to
// analytics, store the choice in the client settings and show the new state; leaderboards and
// achievements open through the game network. While entered it holds a back-key handler that
// pops the screen; an answer that comes after `exit()` is dropped, and the blocker with it. A debug build adds the cheat buttons. Owned by its view.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "ui/components/comp_google.h"

namespace ui::controls {

class CtrlGoogle {
public:
    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
    };
    static std::shared_ptr<CtrlGoogle> create(const Options& options);

    // Shows the cloud's sign-in state again; the params are not read.
    void update(const Value& params = Value());
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<components::CompGoogle> googleView() const { return google_.lock(); }

private:
    template <class C, class O>
    friend std::shared_ptr<C> mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build();
    void refresh();
    void signIn();
    void signOut();
    void signedInOrOut(bool success);
    void showWaiting();
    void hideWaiting();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<components::CompGoogle> google_;
    qvlib::EventListener listener_;
    bool entered_ = false;
    bool waiting_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls

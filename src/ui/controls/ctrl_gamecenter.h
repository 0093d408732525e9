// The Game Center control: the full-screen background, the large frame, and the leaderboard and
// achievements buttons under their labels, which open Game Center's own screens through the game
// network. Its buttons work from creation on and are never locked; a debug build adds the cheat
// buttons. Owned by its view.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::controls {

class CtrlGameCenter {
public:
    static constexpr const char* leaderBoardText = "Leaderboards";
    static constexpr const char* achievementsText = "Achievements";

    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
    };
    static std::shared_ptr<CtrlGameCenter> create(const Options& options);

    void update(const Value&) {}
    void enter() { entered_ = true; }
    void exit() { entered_ = false; }
    void destroy() { exit(); }
    bool isEntered() const { return entered_; }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<widgets::DefaultButton> leaderBoardButton() const { return leaderBoard_.lock(); }
    std::shared_ptr<widgets::DefaultButton> achievementsButton() const { return achievements_.lock(); }

private:
    template <class C, class O>
    friend std::shared_ptr<C> mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<widgets::DefaultButton> leaderBoard_, achievements_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls

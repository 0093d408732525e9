// The stats box under the fullscreen card: a framed box with attack, health and mana, the
// ability text, and the zoom, complete and sell buttons. Dispatches "zoomCard", "completeCard"
// and "sellCard". While card pieces are locked neither the complete nor the sell button shows.
// Owned by its view.
#pragma once

#include <memory>

#include "game/deck.h"
#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "ui/controls/control_on_view.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components {

class CompCardStatsBig : public qvlib::EventDispatcher {
public:
    struct Options {
        Value layout;
        platform::display::GroupPtr parent;
        bool cardPiece = false;
        bool onlyZoomButton = false;
    };
    static std::shared_ptr<CompCardStatsBig> create(const Options& options);

    // Attack, health, mana, the assembly price on the complete button and the ability text.
    void update(const game::CardPtr& cardData);
    // Hides the complete button and shows the sell button while card pieces are unlocked.
    void completeBtnOff();
    void enter() {}
    void exit() {}

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    pellux::widgets::ButtonPtr zoomButton() const { return zoom_.lock(); }
    std::shared_ptr<widgets::DefaultButton> completeButton() const { return complete_.lock(); }
    pellux::widgets::ButtonPtr sellButton() const { return sell_.lock(); }
    pellux::widgets::WidgetPtr attackLabel() const { return attack_.lock(); }
    pellux::widgets::WidgetPtr hpLabel() const { return hp_.lock(); }
    pellux::widgets::WidgetPtr manaLabel() const { return mana_.lock(); }
    pellux::widgets::WidgetPtr skillLabel() const { return skill_.lock(); }

private:
    template <class C, class O>
    friend std::shared_ptr<C> controls::mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build(const Options& options);
    pellux::widgets::ButtonPtr iconButton(const Value& layout, const char* icon, const char* event);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> attack_, hp_, mana_, skill_;
    std::weak_ptr<pellux::widgets::Button> zoom_, sell_;
    std::weak_ptr<widgets::DefaultButton> complete_;
    bool piecesUnlocked_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components

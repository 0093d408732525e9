// The card level-up presentation a result screen shows for a card that gained a level: a dark
// veil fading in over 500 ms under the presentation (comp_levelup_card) of the card before and
// after. While entered it owns the back key; a tap on the card, a tap on the veil and the back
// key each dispatch "cardClicked" {sender}, on which the host fades it out and removes it. A host
// shows one presentation at a time and removes it before the next. Owned by its view.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/components/comp_levelup_card.h"

namespace ui::controls {

class CtrlCardlevelup : public qvlib::EventDispatcher {
public:
    static constexpr double veilFadeMs = 500;

    struct Options {
        platform::display::GroupPtr parent;
        Value layout = "default.center";
        Value oldCardData;
        Value newCardData;
    };
    static std::shared_ptr<CtrlCardlevelup> create(const Options& options);

    void update(const Value&) {}
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::shared_ptr<components::CompLevelupCard>& presentation() const { return card_; }
    const std::shared_ptr<components::CompClickCatcher>& veil() const { return veil_; }
    bool isEntered() const { return entered_; }

private:
    void build(const Options& options);
    void clicked();

    std::weak_ptr<CtrlCardlevelup> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::shared_ptr<components::CompClickCatcher> veil_;
    std::shared_ptr<components::CompLevelupCard> card_;
    Value old_, new_;
    bool entered_ = false;
    qvlib::EventListener listener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls

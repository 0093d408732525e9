// A developer screen of the sacrifice stack: the player's first owned cards (cards of the game
// data's first templates when the player owns none) piled on a stack at the centre, scaled by 1.2
// as training shows it. The top card can be dragged off and dropped back; every change is logged
// as "cardstack screen: <n> cards, top <card id>".
#pragma once

#include <memory>

#include "qvlib/eventdispatcher.h"
#include "ui/common/dragndrop.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_cardstackslot.h"

namespace ui::screens::dev {

class CardStackScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.cardstack_screen";
    static constexpr std::size_t shownCards = 5;

    static std::shared_ptr<CardStackScreen> create();
    void enter() override;
    void exit() override;

private:
    void fill();
    void logStack() const;

    std::shared_ptr<components::CompCardstackslot> stack_;
    common::DragNDropPtr dragndrop_;
    qvlib::EventListener listener_;
};

}  // namespace ui::screens::dev

// A developer test screen of the enemy info popup as the card-piece hunt opens it: a sample enemy
// whose strongest card is the first card template of the game data the backend sent, with the
// fight and reroll buttons. Each choice is logged; closing reopens the popup.
#pragma once

#include <memory>

#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/controls/ctrl_enemyinfo_popup.h"

namespace ui::screens::dev {

class EnemyinfoPopupScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.enemyinfo_popup_screen";

    static std::shared_ptr<EnemyinfoPopupScreen> create();

    void enter() override;
    void exit() override;

private:
    void open();

    std::weak_ptr<controls::CtrlEnemyinfoPopup> popup_;
    qvlib::EventListener listener_;
};

}  // namespace ui::screens::dev

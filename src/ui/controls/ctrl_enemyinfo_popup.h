// The enemy info popup: shows an enemy record on the enemy info view and reports the player's
// choice as the events "closeBtnPressed" (close X, a tap beside the frame or the back key),
// "fightBtnPressed" and "newEnemyBtnPressed", each with `name`; listeners get the popup as the
// dispatcher. The caller removes the popup on them, which runs `destroy()` (= `exit()`). While
// entered the HUD's help button is locked and the back key closes. Owned by its view.
#pragma once

#include <memory>

#include "qvlib/eventdispatcher.h"
#include "ui/components/pvp/comp_enemyinfo_popup.h"

namespace ui::controls {

class CtrlEnemyinfoPopup : public qvlib::EventDispatcher {
public:
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        Value userData;  // the enemy record
        bool showNextEnemyBtn = false;
        bool showFightBtn = false;
    };

    // The view's data for an enemy record; a record without `pvp` counts as an empty one.
    static components::pvp::CompEnemyinfoPopup::Data convert(const Value& enemy);

    // nullptr when the view cannot be made.
    static std::shared_ptr<CtrlEnemyinfoPopup> create(const Create& create);
    // Shows the record again.
    void update();
    // Each once in turn.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<components::pvp::CompEnemyinfoPopup> view() const { return view_.lock(); }

private:
    void dispatch(const char* name);

    Value enemy_;
    std::weak_ptr<components::pvp::CompEnemyinfoPopup> view_;
    std::weak_ptr<CtrlEnemyinfoPopup> self_;
    bool entered_ = false;
};

}  // namespace ui::controls

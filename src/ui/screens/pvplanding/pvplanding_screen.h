// The arena's landing screen, in its first form: it hosts the arena tab (the opponents in range
// with the promotion banners above them, ctrl_pvpenemy_list), created when the screen is first
// entered and asked again on every refresh. It shows the HUD with the menu bar's arena button
// highlighted, lets queued overlays show, and the back key leaves it.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/utils/threadmanager.h"
#include "ui/common/screenhelper.h"
#include "ui/controls/ctrl_pvpenemy_list.h"

namespace ui::screens::pvplanding {

constexpr const char* screenPath = "ui.screens.pvplanding.pvplanding_screen";
// The older name under which promotion banners open it.
constexpr const char* promotionAlias = "scenes.pvplanding";

class PvplandingScreen : public common::screenhelper::Screen {
public:
    static constexpr double threadBudgetMs = 25;
    static constexpr double threadTickMs = 5;

    static std::shared_ptr<PvplandingScreen> create();
    void enter() override;
    void exit() override;
    void refresh() override;

    // The arena tab; null until the screen is first entered.
    std::shared_ptr<controls::CtrlPvpenemyList> enemyList() const { return enemyList_.lock(); }

private:
    void build();

    std::shared_ptr<qvlib::utils::ThreadManager> threads_;
    std::weak_ptr<controls::CtrlPvpenemyList> enemyList_;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path and the promotion alias with the screen registry.
void registerScreen();

}  // namespace ui::screens::pvplanding

// The arena's landing screen, in its first form: it asks the backend for the opponents in range
// and lists each by name and level as a button that opens the fight preparation against it (the
// second one under the help id "pvplanding_slot0_attack"). It
// shows the HUD with the menu bar's arena button highlighted, lets queued overlays show, and the
// back key leaves it.
#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::pvplanding {

constexpr const char* screenPath = "ui.screens.pvplanding.pvplanding_screen";
// The older name under which promotion banners open it.
constexpr const char* promotionAlias = "scenes.pvplanding";

class PvplandingScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* preparePath = "ui.screens.pvpprepare.pvpprepare_screen";
    static constexpr double rowHeight = 56;
    // The row whose button the help (and a script) finds under `attackHelpId`.
    static constexpr std::size_t helpRow = 1;
    static constexpr const char* attackHelpId = "pvplanding_slot0_attack";

    static std::shared_ptr<PvplandingScreen> create();
    void enter() override;
    void exit() override;
    void refresh() override;

    // The opponents' buttons, in the backend's order.
    const std::vector<std::shared_ptr<widgets::DefaultButton>>& enemyButtons() const { return buttons_; }
    // Opens the preparation against the opponent of that row.
    void attack(std::size_t row);

private:
    void build();
    void showEnemies(const Value& message);

    Value enemies_ = Value::array();
    platform::display::GroupPtr list_;
    std::vector<std::shared_ptr<widgets::DefaultButton>> buttons_;
    qvlib::EventListener listener_;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path and the promotion alias with the screen registry.
void registerScreen();

}  // namespace ui::screens::pvplanding

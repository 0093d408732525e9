#include "ui/screens/pvpcardresult/pvpcardresult_screen.h"

#include "qvlib/valuefields.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::pvpcardresult {

std::shared_ptr<PvpcardresultScreen> PvpcardresultScreen::create(const Value& params) {
    auto screen = std::make_shared<PvpcardresultScreen>();
    screen->build(params, nullptr,
                  {.background = "assets/gfx/nosheet_backgrounds/pvp_arena/arena.jpg",
                   .buttonText = "Proceed",
                   .buttonFrame = "assets/gfx/hud/commons/hud_bigbutton03_frame.png",
                   .buttonFill = "assets/gfx/hud/commons/hud_bigbutton03_fill.png",
                   .tutorialId = "button_pvp_finish"});
    return screen;
}

bool PvpcardresultScreen::isRevealed(const Value& reward) {
    if (!reward.is_object()) return false;
    const std::string type = qvlib::stringField(reward, "type");
    if (type != "Money" && type != "Gems") return true;
    return qvlib::numberField(reward, "amount").value_or(0) > 0;
}

void PvpcardresultScreen::finish() {
    const bool league = qvlib::member(data(), "isLeagueFight") == true;
    common::NavControllerV3::getInstance().popToScreen(league ? leaguePath : landingPath);
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        PvpcardresultScreen::path,
        [](const Value& params, const common::ScreenCallbacks&) { return PvpcardresultScreen::create(params); });
}

}  // namespace ui::screens::pvpcardresult

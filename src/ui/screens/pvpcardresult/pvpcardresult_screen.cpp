/*
 * Sets up the inherited boss result flow with the arena's picture, button and tutorial id, and
 * decides what differs after a player fight: which rewards are revealed, whether a card is sold at
 * once and where the screen leads. The registry builds it through create.
 */
#include "ui/screens/pvpcardresult/pvpcardresult_screen.h"

#include "game/cardmanager.h"
#include "game/usermanager.h"
#include "qvlib/valuefields.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::pvpcardresult {

std::shared_ptr<PvpcardresultScreen> PvpcardresultScreen::create(const Value& params) {
    auto screen = std::make_shared<PvpcardresultScreen>();
    screen->build(params, nullptr,
                  {.background = "assets/gfx/nosheet_backgrounds/pvp_arena/arena.jpg",
                   .coverBackground = false,
                   .unlocksHudOnExit = false,
                   .buttonText = "Proceed",
                   .buttonFrame = "assets/gfx/hud/commons/hud_bigbutton03_frame.png",
                   .buttonFill = "assets/gfx/hud/commons/hud_bigbutton03_fill.png",
                   .tutorialId = "button_pvp_finish"});
    return screen;
}

// With a cardpoolSize of 50, 50 owned cards give true and 49 give false. Without a user record or
// a size the answer is false.
bool PvpcardresultScreen::soldAtOnce(const Value& reward) const {
    if (qvlib::stringField(reward, "type") != "Card") return false;
    const auto user = game::UserManager::getInstance().getUserData();
    const auto poolSize = user ? qvlib::numberField(*user, "cardpoolSize") : std::nullopt;
    return poolSize && *poolSize <= static_cast<double>(game::CardManager::getInstance().getAllUserCardsCount());
}

bool PvpcardresultScreen::isRevealed(const Value& reward) {
    if (!reward.is_object()) return false;
    const std::string type = qvlib::stringField(reward, "type");
    // Types other than these two are revealed without a look at the amount; for Money or Gems a
    // missing amount counts as 0 and is skipped.
    if (type != "Money" && type != "Gems") return true;
    return qvlib::numberField(reward, "amount").value_or(0) > 0;
}

void PvpcardresultScreen::finish() {
    // Anything but a true flag leads to the landing screen.
    const bool league = qvlib::member(data(), "isLeagueFight") == true;
    common::NavControllerV3::getInstance().popToScreen(league ? leaguePath : landingPath);
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        PvpcardresultScreen::path,
        [](const Value& params, const common::ScreenCallbacks&) { return PvpcardresultScreen::create(params); });
}

}  // namespace ui::screens::pvpcardresult

/*
 * Builds a fixed screen in one pass: background, frame, two captions with their icon buttons, and
 * the cheat buttons, all placed under the control's view. Small local helpers in `build` fill in
 * the options the pieces share. A press goes straight to the game network, so the buttons do not
 * depend on `enter` having run.
 */
#include "ui/controls/ctrl_gamecenter.h"

#include "ui/controls/control_on_view.h"
#include "appversion.h"
#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "qvlib/gameservices/gamenetworkv3.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/components/popups/frame_pieces.h"
#include "ui/controls/gameservice_cheats.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using pellux::widgets::WidgetOptions;
using qvlib::gameservices::GameNetworkV3;

constexpr const char* backgroundImage = "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg";

}  // namespace

std::shared_ptr<CtrlGameCenter> CtrlGameCenter::create(const Options& options) {
    return createOnContainer<CtrlGameCenter>(options);
}

void CtrlGameCenter::build() {
    const auto view = getViewObject();
    // `data` is taken by value so that the layout key can be added to it. The short name gets the
    // control's prefix: "border" becomes "ctrlGameCenter.border".
    const auto options = [&view](const char* layout, Value data) {
        WidgetOptions made;
        made.parent = view;
        data["layout"] = std::string("ctrlGameCenter.") + layout;
        made.data = std::move(data);
        return made;
    };
    // The enlargement by a quarter in both directions is skipped when no image is returned.
    if (const auto image = factory::uifactory2::createImage(options("background", {{"img", backgroundImage}}))) {
        image->xScale = 1.25;
        image->yScale = 1.25;
    }
    const auto& frame = components::popups::largeFrame();
    factory::uifactory2::createSlicedBorder(options("border", {{"border", frame.border}, {"corner", frame.corner}}));
    const auto label = [&](const char* layout, const char* text) {
        factory::uifactory2::createLabel(options(layout, {{"txt", _T(text)},
                                                          {"fontSize", 12},
                                                          {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                                                          {"txtAlignHorizontal", "center"},
                                                          {"txtAlignVertical", "center"},
                                                          {"fitText", true},
                                                          {"lineSpacing", 0}}));
    };
    // The action comes in as a pointer to a member function, so one helper serves both buttons.
    const auto button = [&](const char* layout, const char* icon, void (GameNetworkV3::*show)()) {
        const auto made = factory::uifactory2::createDefaultButton(
                              options(layout, {{"activeIcn", std::string("assets/gfx/hud/home/") + icon}}))
                              .get<widgets::DefaultButton>();
        // `show` is captured by value because the callback outlives `build`; the game network
        // instance is looked up at each press. Without a button there is nothing to attach to, and
        // the null result is passed on.
        if (made) made->setCallback([show](WidgetOptions&) { (GameNetworkV3::getInstance().*show)(); });
        return made;
    };
    label("leaderBoardLbl", leaderBoardText);
    // Kept only as a weak reference, so `leaderBoardButton` returns null once the button is gone.
    leaderBoard_ = button("leaderBoardBtn", "gamecenter_leaderboard.png", &GameNetworkV3::showLeaderboard);
    label("achievementsLbl", achievementsText);
    achievements_ = button("achievementsBtn", "gamecenter_archievements.png", &GameNetworkV3::showAchievements);

    const auto& app = appversion::get();
    // The ids go in the order leaderboard, then achievement.
    gameservice_cheats::addButtons(view, lifetime_, {app.gameCenterCheatLeaderboardId, app.gameCenterCheatAchievementId},
                                   false);
}

}  // namespace ui::controls

#include "ui/screens/pvplanding/pvplanding_screen.h"

#include "game/hudmanager.h"
#include "qvlib/display/autohd.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::pvplanding {

namespace {

using qvlib::member;

server::ServerInterface& backend() { return server::ServerInterface::getInstance(); }

}  // namespace

std::shared_ptr<PvplandingScreen> PvplandingScreen::create() {
    auto screen = std::make_shared<PvplandingScreen>();
    screen->build();
    return screen;
}

void PvplandingScreen::build() {
    lifetime_.bindTo(*this);
    qvlib::display::newImage(getView().get(), "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg");
    list_ = platform::display::Group::create(getView().get());
    listener_.setHandler("enemiesReceivedHandler", [this](qvlib::EventDispatcher&, const Value& data) { showEnemies(data); });
}

void PvplandingScreen::enter() {
    auto& backKey = common::BackButtonManager::getInstance();
    backKey.clear();
    backKey.pushCustomFn(lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
    common::NavControllerV3::getInstance().allowOverlays();
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.unlockHud();
    hud.setHighlightButton({"arena"});
    listener_.subscribeTo(backend(), "enemiesReceived");
    backend().requestEnemies();
}

void PvplandingScreen::refresh() { game::HudManager::getInstance().setHighlightButton({"arena"}); }

void PvplandingScreen::showEnemies(const Value& message) {
    const Value& enemies = member(message, "enemies");
    if (!enemies.is_array()) {
        qvlib::logging::getLogger("PVPLANDING").warn("the opponent list is not a list; none is shown");
        return;
    }
    for (const auto& button : buttons_)
        if (const auto view = button->getViewObject()) view->removeSelf();
    buttons_.clear();
    enemies_ = enemies;
    const double top = -rowHeight * static_cast<double>(enemies.size() - 1) / 2;
    for (std::size_t row = 0; row < enemies.size(); ++row) {
        const Value& enemy = enemies[row];
        pellux::widgets::WidgetOptions options;
        options.parent = list_;
        options.data = {{"layout", "default.center"},
                        {"borderImg", "assets/gfx/hud/commons/hud_bigbutton03_frame.png"},
                        {"fillImg", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"},
                        {"style", "defaultCenterBold"},
                        {"eventid", "scene_pvplanding_enemy_button"},
                        {"beganSound", "ui_button_attack"},
                        {"txt", _T("#name# (Level #level#)", {{"name", qvlib::utils::valueText(member(enemy, "name"))},
                                                             {"level", qvlib::utils::valueText(member(enemy, "level"))}})}};
        // The second opponent's button carries the help id of the entry that explains the list.
        if (row == helpRow) options.data["helpId"] = attackHelpId;
        const auto button = widgets::DefaultButton::create(options);
        if (!button) continue;
        if (const auto view = button->getViewObject()) view->y = top + rowHeight * static_cast<double>(row);
        button->setCallback(lifetime_.guard([this, row](pellux::widgets::WidgetOptions&) { attack(row); }));
        buttons_.push_back(button);
    }
}

void PvplandingScreen::attack(std::size_t row) {
    if (row >= enemies_.size()) return;
    common::NavControllerV3::getInstance().pushScreen(preparePath, {{"notStackableScreen", true}, {"data", enemies_[row]}});
}

void PvplandingScreen::exit() {
    listener_.unsubscribeFrom(backend(), "enemiesReceived");
    common::BackButtonManager::getInstance().popFn();
}

void registerScreen() {
    for (const char* path : {screenPath, promotionAlias}) {
        common::ScreenRegistry::getInstance().add(
            path, [](const Value&, const common::ScreenCallbacks&) { return PvplandingScreen::create(); });
    }
}

}  // namespace ui::screens::pvplanding

/*
 * Shows the enemy info popup with a fixed sample enemy and replaces it whenever it is closed.
 * Entering calls open(), which creates a popup, subscribes to its three button events and then
 * enters it. A press on close removes that popup through exit() and runs open() again. The screen
 * holds the popup by a weak pointer, so exit() has to check that it still exists.
 */
#include "ui/screens/dev/enemyinfo_popup_screen.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "util/util.h"

namespace ui::screens::dev {

namespace {

// The first card template of the game data, or null without one.
Value firstTemplateId() {
    const auto& templates = server::MetadataManager::getInstance().getAllCardTemplates();
    if (templates.empty() || !templates.begin()->second) return Value();
    return qvlib::member(*templates.begin()->second, "id");
}

Value sampleEnemy() {
    return {{"id", "u4711"},
            {"name", "Brann Ironfist"},
            {"level", 14},
            {"hp", 250},
            {"maxMana", 40},
            {"maxStamina", 30},
            {"questsCompleted", 37},
            {"pvp", {{"strength", 120}, {"strongestCard", {{"template", firstTemplateId()}}}, {"matchesWon", 21}}}};
}

}  // namespace

// The view's origin is the centre of the design area.
std::shared_ptr<EnemyinfoPopupScreen> EnemyinfoPopupScreen::create() {
    using platform::display::Stage;
    auto screen = std::make_shared<EnemyinfoPopupScreen>();
    const auto& view = screen->getView();
    auto background = platform::display::newRect(view.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.06f, 0.06f, 0.1f);
    return screen;
}

void EnemyinfoPopupScreen::enter() { open(); }

// Runs when the screen is left and also from the close handler, before the next popup is opened.
void EnemyinfoPopupScreen::exit() {
    if (const auto popup = popup_.lock()) util::safeRemoveObject(popup->getViewObject());
}

void EnemyinfoPopupScreen::open() {
    const auto popup = controls::CtrlEnemyinfoPopup::create(
        {.parent = getView(), .userData = sampleEnemy(), .showNextEnemyBtn = true, .showFightBtn = true});
    if (!popup) return;
    popup_ = popup;
    // The name is a std::string held by value, so each handler captures its own copy and can still
    // read it long after the loop has ended.
    for (const std::string name : {"closeBtnPressed", "fightBtnPressed", "newEnemyBtnPressed"}) {
        listener_.setHandler(name + "Handler", [this, name](qvlib::EventDispatcher&, const Value&) {
            qvlib::logging::log().msg("enemyinfo_popup_screen: " + name);
            // The fight and new enemy buttons stop here: their press is logged and the popup
            // stays.
            if (name != "closeBtnPressed") return;
            exit();
            open();
        });
        listener_.subscribeTo(*popup, name);
    }
    popup->enter();
}

}  // namespace ui::screens::dev

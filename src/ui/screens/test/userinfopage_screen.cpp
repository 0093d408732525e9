/*
 * Builds the debug page from a table of entries, each a text, a layout, a button width and an
 * action, and adds a label naming the current server. The actions push other debug screens, send
 * cheat commands to the backend or reset the game. The memory readout is the one thing that
 * outlives the page: it is kept in a slot shared by all instances, so any of them can switch it
 * off.
 */
#include "ui/screens/test/userinfopage_screen.h"

#include "factory/uifactory2.h"
#include "game/gamefeaturemanager.h"
#include "game/hudmanager.h"
#include "game/lifecyclemanager.h"
#include "game/questmanager.h"
#include "platform/display/stage.h"
#include "platform/singleton.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/screens/test/loa_screen.h"
#include "ui/screens/test/serverselection_screen.h"
#include "ui/screens/test/testlist_screen.h"
#include "ui/screens/test/testscreens/cheat/cheatmenu_screen.h"
#include "ui/widgets/defaultbutton.h"
#include "ui/screens/test/userinfo_content.h"
#include "util/debug/stagingserver.h"

namespace ui::screens::test {

namespace {

using pellux::widgets::WidgetOptions;

Value fixedAt(double x, double y) {
    return {{"x", x}, {"y", y}, {"width", 0}, {"height", 0}, {"alignment", "center"}};
}

void push(const char* path) { common::NavControllerV3::getInstance().pushScreen(path); }

void unlockLeagues() {
    // Cheat mode goes on first; then the feature manager's handler is called directly with a
    // payload made here, whose list holds one name.
    game::QuestManager::getInstance().setCheatMode(true);
    game::GameFeatureManager::getInstance().unlockGameFeatureHandler({{"features", Value::array({"leagues"})}});
}

}  // namespace

std::string serverLine(const std::string& url) {
    // A URL without a known name is shown as it is.
    return "Server: " + util::debug::stagingserver::getServerNameFromURL(url).value_or(url);
}

std::shared_ptr<UserInfoPageScreen> UserInfoPageScreen::create() {
    auto screen = std::make_shared<UserInfoPageScreen>();
    screen->build();
    return screen;
}

void UserInfoPageScreen::build() {
    const auto content = createUserInfoContent(getView());

    struct Entry {
        const char* text;
        // Holds either the name of a layout, as "userinfo.serverBtn", or a layout object from
        // fixedAt().
        Value layout;
        bool wide;
        std::function<void()> action;
    };
    const Entry entries[] = {
        {"CHEAT", fixedAt(-60, -130), false, &unlockLeagues},
        {"CHEAT MENU", fixedAt(60, -130), false, [] { push(testscreens::cheat::cheatMenuPath); }},
        {"SERVER", "userinfo.serverBtn", false, [] { push(serverSelectionPath); }},
        {"LevelUp", "userinfo.enhanceBtn", false,
         lifetime_.guard([this] {
             server::ServerInterface::getInstance().cheatXp();
             // The reset follows levelUpResetMs after the xp command, where "Delete Debug User"
             // below resets right after its call.
             lifetime_.performWithDelay(levelUpResetMs, [] { game::LifecycleManager::getInstance().reset(); });
         })},
        {"Activate Memory Logging", "userinfo.performanceBtn", true, lifetime_.guard([] { togglePerformance(); })},
        {"Delete Debug User", "userinfo.testBtn2", true,
         [] {
             server::ServerInterface::getInstance().deleteUser();
             game::LifecycleManager::getInstance().reset();
         }},
        {"SCREENS", fixedAt(-60, 65), false, [] { push(testListPath); }},
        {"LoA", fixedAt(60, 65), false, [] { push(loaScreenPath); }},
        {"Clear This Account's Cloud", "userinfo.testAccBtn", true, nullptr},
    };
    for (const Entry& entry : entries) {
        WidgetOptions options;
        options.parent = content;
        options.data = {{"layout", entry.layout}, {"txt", entry.text}, {"fitText", true}};
        // The action is copied into the callback, because the table is local and gone once build()
        // returns.
        if (entry.action) options.cb = [action = entry.action](WidgetOptions&) { action(); };
        const auto made = entry.wide ? factory::uifactory2::createLongOvalButton(options)
                                     : factory::uifactory2::createOvalButton(options);
        // An entry without an action gets no callback, and its button is locked.
        if (const auto button = made.get<widgets::DefaultButton>(); button && !entry.action) button->lock();
    }

    WidgetOptions label;
    label.parent = content;
    label.data = {{"layout", "userinfo.serverLbl"},
                  {"fontSize", 14},
                  {"txtAlignHorizontal", "left"},
                  {"txt", serverLine(server::ServerInterface::getInstance().getUrl())}};
    factory::uifactory2::createLabel(label);
}

namespace {
// The readout the button shows, one for the module: a later page switches the same one off.
struct PerformanceSlot {
    // Held weakly, so the slot does not keep the readout alive; once nothing else holds it, lock()
    // gives null and the next press makes a new one.
    std::weak_ptr<pellux::components::CompPerformance> shown;
};
PerformanceSlot& performanceSlot() { return platform::Singleton<PerformanceSlot>::get(); }
}  // namespace

std::shared_ptr<pellux::components::CompPerformance> UserInfoPageScreen::performance() {
    return performanceSlot().shown.lock();
}

// Made without a parent, the readout's layout is resolved on the screen; it then goes on top of
// the stage, and stays there after the page until the button is pressed again.
void UserInfoPageScreen::togglePerformance() {
    if (const auto shown = performance()) {
        shown->disable();
        if (const auto view = shown->container()) view->removeSelf();
        // Cleared by hand, since the weak pointer would still lock while anything holds the old
        // readout, and the next press would then switch it off again instead of making a new one.
        performanceSlot().shown.reset();
        return;
    }
    const auto readout = pellux::components::CompPerformance::create({});
    if (!readout) return;
    // The readout is inserted only when it has no parent yet, so one that already sits somewhere
    // is not moved by this line.
    if (const auto view = readout->container(); !view->parent()) platform::display::Stage::getInstance().root().insert(view);
    readout->enable();
    readout->toFront();
    // Stored last, so a readout that could not be made leaves the slot as it was and the next
    // press tries again.
    performanceSlot().shown = readout;
}

void UserInfoPageScreen::enter() {
    BaseScreen::enter();
    game::HudManager::getInstance().setHighlightButton({"options"});
}

// Sets the same highlight as enter() but without running the base class's enter() a second time.
void UserInfoPageScreen::refresh() { game::HudManager::getInstance().setHighlightButton({"options"}); }

void UserInfoPageScreen::exit() {
    game::HudManager::getInstance().updateBackBtn();
    common::BackButtonManager::getInstance().popFn();
}

}  // namespace ui::screens::test

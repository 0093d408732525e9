/*
 * Shows the player's record as six lines of text with a portrait and buttons. playerLines() turns
 * a record into strings without touching a widget, build() makes the widgets once with empty
 * labels, and showRecord() puts the strings into them. That happens when the screen is built, when
 * it is entered and on each user data update while it is subscribed. Widgets are found by name in
 * elements_, so the names in build() and showRecord() must match.
 */
#include "ui/screens/playerinfo/playerinfo_screen.h"

#include <cmath>

#include "build_flags.h"
#include "factory/uifactory2.h"
#include "game/usermanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/comp_button_badge.h"
#include "ui/layouts/layout_box.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::playerinfo {

namespace {

using pellux::widgets::WidgetOptions;

// Rounds to a whole number before making text, since std::to_string on a double would print six
// decimals: 12.6 gives "13". A missing field gives "0".
std::string count(const Value& user, const char* key) {
    return std::to_string(static_cast<long long>(std::llround(qvlib::numberField(user, key).value_or(0))));
}

// The same for a field of the nested pvp record.
std::string pvpCount(const Value& user, const char* key) {
    return std::to_string(
        static_cast<long long>(std::llround(qvlib::numberField(qvlib::member(user, "pvp"), key).value_or(0))));
}

using ui::layouts::centred;

}  // namespace

// Also takes a null value, which showRecord() passes when there is no user data: the name is then
// empty and the counts are 0.
PlayerLines playerLines(const Value& user) {
    const Value& name = qvlib::member(user, "name");
    return {.name = name.is_string() ? name.get<std::string>() : "",
            .level = _T("Level #level#", {{"level", count(user, "level")}}),
            .resources = _T("Coins: #coins#  Gems: #gems#", {{"coins", count(user, "coins")}, {"gems", count(user, "gems")}}),
            .quests = _T("Quests: #quests#", {{"quests", count(user, "questsCompleted")}}),
            .cardPool = _T("Card pool: #size#", {{"size", count(user, "cardpoolSize")}}),
            .pvpRatio = _T("PvP: #won# won / #lost# lost",
                           {{"won", pvpCount(user, "matchesWon")}, {"lost", pvpCount(user, "matchesLost")}})};
}

std::shared_ptr<PlayerInfoScreen> PlayerInfoScreen::create() {
    auto screen = std::make_shared<PlayerInfoScreen>();
    screen->build();
    return screen;
}

void PlayerInfoScreen::build() {
    const auto& view = getView();
    auto background = platform::display::newRect(view.get(), -platform::display::Stage::contentWidth / 2,
                                                 -platform::display::Stage::contentHeight / 2,
                                                 platform::display::Stage::contentWidth,
                                                 platform::display::Stage::contentHeight);
    background->setFillColor(0.16f, 0.13f, 0.22f);

    WidgetOptions portrait;
    portrait.parent = view;
    // The portrait is read once, here; showRecord() refreshes only the texts and the rename
    // button.
    portrait.data = {{"layout", "playerInfo.imageContainer"}, {"img", game::UserManager::getInstance().getPortrait()}};
    factory::uifactory2::createImage(portrait);

    // Makes a label without text and files it under its name for showRecord() to fill.
    const auto label = [&](const char* name, const Value& layout, double fontSize) {
        WidgetOptions options;
        options.parent = view;
        options.data = {{"layout", layout}, {"fontSize", fontSize}, {"txtAlignHorizontal", "left"}};
        elements_[name] = factory::uifactory2::createLabel(options);
    };
    label("name", centred(0, -55, 260, 28), 20);
    label("level", centred(0, -30, 260, 22), 14);
    // The four lines from here on are 24 apart and 22 high, which leaves 2 units between them.
    label("resources", centred(20, -6, 200, 22), 13);
    label("quests", centred(20, 18, 200, 22), 13);
    label("cardPool", centred(20, 42, 200, 22), 13);
    label("pvpRatio", centred(20, 66, 200, 22), 13);

    // Files the button's view under its name and returns the button, or null if it was not made.
    // The name also forms the tutorial id: "albumBtn" gives "playerinfo_albumBtn".
    const auto button = [&](const char* name, const Value& layout, const std::string& text,
                            std::function<void()> pressed) {
        WidgetOptions options;
        options.parent = view;
        options.data = {{"layout", layout},
                        {"borderImg", "assets/gfx/hud/commons/hud_bigbutton03_frame.png"},
                        {"fillImg", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"},
                        {"txt", text},
                        {"tutorialId", std::string("playerinfo_") + name}};
        // Wraps the plain function in the signature buttons call and ties it to the screen's
        // lifetime.
        options.cb = lifetime_.guard([pressed = std::move(pressed)](WidgetOptions&) { pressed(); });
        const auto made = widgets::DefaultButton::create(options);
        if (made) elements_[name] = made->getViewObject();
        return made;
    };
    button("albumBtn", centred(-105, 119), _T("Album"),
           [] { common::NavControllerV3::getInstance().pushScreen(albumPath); });
    button("settingsBtn", centred(105, 119), _T("Settings"),
           [] { common::NavControllerV3::getInstance().pushScreen(settingsPath); });
    if (const auto rename = button("changeNameBtn", "playerinfo.changeNameBadge", _T("Rename"),
                                   [] { common::NavControllerV3::getInstance().pushOverlay(changeNamePath); })) {
        // The badge is a child of the rename button's view, so it disappears with the button when
        // showRecord() hides it.
        components::CompButtonBadge::create({.layout = centred(40, -18), .parent = rename->getViewObject(), .txt = "!"});
    }

    // A developer's door, shown only in debug builds: its text is not translated.
    if constexpr (!build_flags::release) {
        button("optionsBtn", centred(0, 160), "Options",
               [] { common::NavControllerV3::getInstance().pushScreen(debugPagePath); });
    }

    // Only the handler is set here; updates arrive between enter() and exit().
    userListener_.setHandler("userDataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) { showRecord(); });
    showRecord();
}

void PlayerInfoScreen::enter() {
    BaseScreen::enter();
    userListener_.subscribeTo(game::UserManager::getInstance(), "userDataUpdated");
    // Updates sent while the screen was not subscribed were missed, so the texts are read afresh.
    showRecord();
}

void PlayerInfoScreen::exit() { userListener_.unsubscribeFrom(game::UserManager::getInstance()); }

void PlayerInfoScreen::showRecord() {
    auto& users = game::UserManager::getInstance();
    const auto record = users.getUserData();
    const PlayerLines lines = playerLines(record ? *record : Value());
    // These point into lines, which must therefore live until the loop is done.
    const std::pair<const char*, const std::string*> texts[] = {
        {"name", &lines.name},         {"level", &lines.level},       {"resources", &lines.resources},
        {"quests", &lines.quests},     {"cardPool", &lines.cardPool}, {"pvpRatio", &lines.pvpRatio}};
    for (const auto& [name, text] : texts) {
        // A label that was not made or no longer exists is skipped, and the others are still
        // updated.
        if (const auto shown = element(name)) {
            WidgetOptions call;
            call.data = {{"txt", *text}};
            shown->update(call);
        }
    }
    // Set on each refresh, because a user data update can change whether renaming is allowed.
    if (const auto rename = element("changeNameBtn")) rename->isVisible = users.isUserRenamable();
}

// An unknown name and a widget that is already gone both give null, so callers need just one
// check.
pellux::widgets::WidgetPtr PlayerInfoScreen::element(const std::string& name) const {
    const auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : it->second.lock();
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(screenPath, [](const Value&, const common::ScreenCallbacks&) {
        return PlayerInfoScreen::create();
    });
}

}  // namespace ui::screens::playerinfo
